// How much memory the program holds, for the debug overlay.
#pragma once

#include <cstddef>

// The resident set in bytes; 0 where the system does not say.
size_t MemoryInUse();
