// Numbers read from text the same way whatever the user's locale: a comma-decimal locale
// must not change what a settings line, a skin file or a database column means.
#pragma once

#include <string_view>

// The number at the start of text: leading blanks and a plus sign are allowed, anything after
// the number is ignored, and a text that does not start with a finite number gives 0.
float ParseFloatText(std::string_view text);
// The same for a whole number, clamped into the range of int.
int ParseIntText(std::string_view text);
