// libFuzzer target for the leaderboard answer reader: any text must read without a fault,
// and the rows must hold together (ranks 1, 2, 3 ..., no empty names, the selected row one
// whose name is the highlight).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "progress/leaderboard_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first line, when there is one, is the highlight.
  const std::size_t line = text.find('\n');
  const std::string highlight = line == std::string::npos ? std::string("bob") : text.substr(0, line);
  const std::string answer = line == std::string::npos ? text : text.substr(line + 1);
  const TLeaderboardTable table = ParseLeaderboard(answer, highlight);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (table.rows[i].rank != static_cast<int>(i) + 1 || table.rows[i].name.empty()) std::abort();
  }
  if (table.selected >= static_cast<int>(table.rows.size()) || table.selected < -1) std::abort();
  if (table.selected >= 0 && (!table.complete || table.rows[static_cast<std::size_t>(table.selected)].name != highlight)) {
    std::abort();
  }
  return 0;
}
