/*
 * Converts between UTF-8 text and UTF-32 characters so that caret positions count characters.
 * Decoding is done by DecodeText, while encoding picks the 1 to 4 byte form by code point range.
 * The joiner turns UTF-16 surrogate pairs from typing into single characters.
 */
#include "frontend/gui/text_chars.h"

#include "platform/utf8.h"

std::u32string kui_Chars(const std::string& text) { return DecodeText(text); }

// U+00E9 becomes 0xC3 then 0x29 | 0x80 = 0xA9.
std::string kui_Utf8(const std::u32string& chars) {
  std::string out;
  for (const char32_t c : chars) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {
bool IsHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

// The waiting high unit is cleared on every call, so a high unit followed by anything but a low
// one is lost. 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
char32_t kui_TUtf16Joiner::Add(int unit) {
  const char32_t high = high_;
  high_ = 0;
  if (IsHighSurrogate(unit)) {
    high_ = char32_t(unit);
    return 0;
  }
  if (IsLowSurrogate(unit)) {
    return high ? 0x10000 + ((high - 0xD800) << 10) + (char32_t(unit) - 0xDC00) : 0;
  }
  return char32_t(unit);
}
