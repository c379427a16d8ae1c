// Text as characters: UTF-8 where it is valid, single bytes as Latin-1 where not, so that
// no text is ever refused.
#pragma once

#include <string>

std::u32string DecodeText(const std::string& text);

// Characters of UTF-8 text: every byte that does not continue a character counts as one.
size_t CountCharacters(const std::string& text);
// The first count characters of UTF-8 text, never splitting one.
std::string FirstCharacters(const std::string& text, size_t count);
// The text without blanks, tabs and line ends at either end.
std::string TrimBlanks(const std::string& text);
