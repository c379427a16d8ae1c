/*
 * Checks driver and track names against rules from name_rules_data.h. Each name is first decoded
 * strictly from UTF-8 into code points, and any decode failure is reported as a bad character.
 * Driver names are measured in characters after blanks are trimmed; track names are measured in
 * bytes and checked against reserved names. NormalDriverName turns valid names into NFC through
 * utf8proc when kNamesInNfc is set.
 */
#include "core/name_rules.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "name_rules_data.h"

namespace {

// The characters of text, or nothing when it is not valid UTF-8 (overlong forms and
// surrogates included: the service refuses those as well).
std::optional<std::u32string> StrictUtf8(const std::string& text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
    // 11110xxx is 4. A stray continuation byte or a lead of 0xF8 or above gives 0. For é (C3 A9),
    // C3 gives 2 and the decoded code is 0x03 << 6 | 0x29 = 0xE9.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + size_t(length) > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code each length may carry. C0 80 decodes to 0, which is below 0x80, so that
    // overlong form is refused.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    out.push_back(code);
    i += size_t(length);
  }
  return out;
}

bool InRanges(char32_t code, std::span<const TCodeRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [code](const TCodeRange& r) { return code >= r.first && code <= r.last; });
}

bool AnyIn(const std::u32string& text, std::span<const TCodeRange> ranges) {
  return std::any_of(text.begin(), text.end(), [ranges](char32_t c) { return InRanges(c, ranges); });
}

}  // namespace

TNameProblem DriverNameProblem(const std::string& name) {
  const std::optional<std::u32string> characters = StrictUtf8(name);
  if (!characters) return TNameProblem::kBadCharacter;
  // Length counts characters, not bytes, and is checked before the refused ranges.
  if (characters->size() > size_t(kDriverLongest)) return TNameProblem::kTooLong;
  if (AnyIn(*characters, kDriverRefused)) return TNameProblem::kBadCharacter;
  auto first = characters->begin();
  auto last = characters->end();
  while (first != last && InRanges(*first, kBlanks)) ++first;
  while (last != first && InRanges(*std::prev(last), kBlanks)) --last;
  return std::distance(first, last) < kDriverShortest ? TNameProblem::kTooShort : TNameProblem::kNone;
}

TNameProblem TrackNameProblem(const std::string& name) {
  if (name.empty()) return TNameProblem::kTooShort;
  // The byte limit is checked before decoding, so an overlong name reports kTooLong even when its
  // bytes are invalid.
  if (name.size() > size_t(kTrackLongestBytes)) return TNameProblem::kTooLong;
  const std::optional<std::u32string> characters = StrictUtf8(name);
  if (!characters || AnyIn(*characters, kTrackRefused)) return TNameProblem::kBadCharacter;
  // Reserved names must match byte for byte and are reported as kBadCharacter.
  for (const std::string_view reserved : kTrackReserved) {
    if (name == reserved) return TNameProblem::kBadCharacter;
  }
  return TNameProblem::kNone;
}

std::string NormalDriverName(const std::string& name) {
  // Invalid UTF-8, or NFC switched off, returns the name unchanged.
  if (!kNamesInNfc || !StrictUtf8(name)) return name;
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> normal(
      utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(name.c_str())), std::free);
  // utf8proc_NFC returns a malloc'd string, which the unique_ptr frees with std::free. A null
  // result keeps the original name.
  return normal ? std::string(reinterpret_cast<const char*>(normal.get())) : name;
}

int DriverNameLongest() { return kDriverLongest; }
