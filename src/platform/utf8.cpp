/*
 * Decodes UTF-8 leniently and counts or cuts text by its lead bytes. DecodeText falls back to one
 * Latin-1 character per byte for any malformed sequence, while the counting helpers only look at
 * whether a byte is a continuation byte. They agree on valid UTF-8 but can differ on malformed
 * bytes: a stray continuation byte is kept by DecodeText and not counted by CountCharacters.
 */
#include "platform/utf8.h"

std::u32string DecodeText(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4; a continuation
    // byte or 0xF8 to 0xFF gives 0 and is kept as one byte.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    // E.g. C3 A9: lead 0xC3 gives length 2 and 0x03, then (0x03 << 6) | 0x29 = 0xE9, é.
    bool valid = length > 0 && i + size_t(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      // The lead byte alone becomes the character, and decoding resumes at the next byte, so a
      // sequence cut short loses none of the following bytes.
      out.push_back(lead);
      ++i;
      continue;
    }
    out.push_back(code);
    i += size_t(length);
  }
  return out;
}

namespace {

// A continuation byte belongs to the character before it.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

size_t CountCharacters(const std::string& text) {
  size_t characters = 0;
  for (const char c : text) characters += StartsCharacter(c) ? 1 : 0;
  return characters;
}

std::string FirstCharacters(const std::string& text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Cuts at the lead byte of character count + 1, e.g. count 0 gives the empty string; text with
    // fewer characters comes back whole.
    if (StartsCharacter(text[i]) && ++characters > count) return text.substr(0, i);
  }
  return text;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  // The length runs from the first to the last non-blank, both kept.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
