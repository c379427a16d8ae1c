/*
 * Skips leading blanks and a plus sign, then lets std::from_chars read the number, which does not
 * depend on the locale and stops at the first character it cannot use.
 */
#include "platform/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

std::string_view NumberStart(std::string_view text) {
  const size_t at = text.find_first_not_of(" \t");
  // Text that is empty or all blanks gives an empty view, which from_chars refuses, so the result
  // is 0.
  if (at == std::string_view::npos) return {};
  text.remove_prefix(at);
  // A minus sign is the number's own; a plus sign from_chars does not take.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

float ParseFloatText(std::string_view text) {
  text = NumberStart(text);
  float value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text such as "inf" or "nan" parses but is refused here, and a float overflow reports out of
  // range; both give 0.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

int ParseIntText(std::string_view text) {
  text = NumberStart(text);
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // On overflow from_chars leaves value untouched, so the sign decides the clamp; text is not
  // empty here, because an empty range gives invalid_argument rather than out of range.
  if (result.ec == std::errc::result_out_of_range) return text.front() == '-' ? INT_MIN : INT_MAX;
  if (result.ec != std::errc()) return 0;
  // long long holds values past int, e.g. 3000000000 becomes INT_MAX.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}
