// Texts as characters for caret arithmetic: the game keeps UTF-8, the caret counts characters.
#pragma once

#include <string>

std::u32string kui_Chars(const std::string& text);
std::string kui_Utf8(const std::u32string& chars);

// Typed characters arrive as UTF-16 units: a character beyond U+FFFF comes as a high then a
// low surrogate, which must become one character before it is stored as UTF-8.
class kui_TUtf16Joiner {
 public:
  // The character the unit completes; 0 while a high surrogate waits for its partner, and
  // for a surrogate without one (dropped: it is no character).
  char32_t Add(int unit);
  void Clear() { high_ = 0; }

 private:
  char32_t high_ = 0;
};
