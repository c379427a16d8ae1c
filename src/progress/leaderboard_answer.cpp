#include "progress/leaderboard_answer.h"

#include <charconv>

namespace {

// The integer at the start of text, as a lenient reader takes it: digits after an optional
// sign, 0 when there are none or they overflow. A field that is not one whole integer makes
// the answer no table.
int IntegerValue(const std::string& text, TLeaderboardTable& table) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) {
    if (table.problem.empty()) table.problem = "time field is not a whole number: \"" + text.substr(0, 40) + "\"";
    table.refused = true;
    if (error != std::errc()) value = 0;
  }
  return value;
}

}  // namespace

TLeaderboardTable ParseLeaderboard(std::string answer, const std::string& highlight) {
  TLeaderboardTable table;
  // A track nobody has raced yet.
  if (answer.empty()) {
    table.complete = true;
    return table;
  }
  // A message or an error page, not a table.
  if (answer.find(',') == std::string::npos) {
    table.refused = true;
    table.problem = "answer holds no table: \"" + answer.substr(0, 80) + "\"";
    return table;
  }
  int rank = 1;
  int selected = -1;
  do {
    const std::size_t nameEnd = answer.find(',');
    if (nameEnd == std::string::npos) {
      if (table.problem.empty()) table.problem = "answer ends without a comma";
      return table;
    }
    std::string name = answer.substr(0, nameEnd);
    answer.erase(0, nameEnd + 1);
    const std::size_t timeEnd = answer.find(',');
    const bool whole = timeEnd == std::string::npos || timeEnd == 0;
    const int laptime = IntegerValue(whole ? answer : answer.substr(0, timeEnd), table);
    if (timeEnd != std::string::npos) answer.erase(0, timeEnd + 1);
    if (!name.empty()) {
      if (name == highlight) selected = rank - 1;
      table.rows.push_back({rank++, std::move(name), laptime});
    }
  } while (answer.size() >= 2);
  table.selected = selected;
  table.complete = true;
  return table;
}
