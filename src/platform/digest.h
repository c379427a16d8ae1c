// Fingerprints of bytes, to tell whether a file is the one something was made with.
#pragma once

#include <string>
#include <string_view>

// SHA-256 as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
