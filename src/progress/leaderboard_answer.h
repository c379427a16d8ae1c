// The lap-time table as the leaderboard service sends it: name and time in milliseconds,
// again and again, each field followed by a comma ("ann,61000,bob,62500,").
#pragma once

#include <string>
#include <vector>

struct TLeaderboardRow {
  int rank = 0;
  std::string name;
  int laptime = 0;

  bool operator==(const TLeaderboardRow&) const = default;
};

struct TLeaderboardTable {
  std::vector<TLeaderboardRow> rows;
  // Index of the row whose name equals the highlight, -1 for none.
  int selected = -1;
  // The answer was read to its end; an answer without its last comma keeps the rows read
  // so far but is not complete, and then selects nothing. An empty answer is an empty table.
  bool complete = false;
  // The answer is no table at all: text without a comma, or a time that is not a whole
  // number (an error page, a message). The rows read are not to be shown.
  bool refused = false;
  // What was odd about the answer, for the log; empty when nothing was.
  std::string problem;
};

// Reads the answer; rows with an empty name are skipped and do not take a rank.
TLeaderboardTable ParseLeaderboard(std::string answer, const std::string& highlight);
