// Talking to the leaderboard service: reading a track's table and uploading a lap time,
// each request blocking for at most kLeaderboardTimeout seconds; and the list of tracks the
// leaderboard screen browses.
#pragma once

#include <string>
#include <vector>

#include "progress/leaderboard_answer.h"

inline constexpr int kLeaderboardTimeout = 5;

// Engine.ini's "leaderboardurl", or the reference service on this machine; an address given
// to UseLeaderboardAddress comes first (tests point the game at a service of their own).
std::string LeaderboardAddress();
void UseLeaderboardAddress(const std::string& address);

struct TLeaderboardFetch {
  // false: the service could not be reached; error holds libcurl's text.
  bool connected = false;
  // The HTTP status of the answer.
  int status = 0;
  std::string error;
  TLeaderboardTable table;
  // The service answered with a table, perhaps an empty one: HTTP 200 and a text that reads
  // as a table. Anything else is an error of the service, not an empty board.
  bool answered() const { return connected && status == 200 && !table.refused; }
};
// Asks address for the table of track, selecting the row named highlight.
TLeaderboardFetch FetchLeaderboard(const std::string& address, const std::string& track,
                                   const std::string& highlight);

// The weekly challenge: this week's track and its table.
struct TWeeklyFetch {
  bool connected = false;
  int status = 0;
  std::string error;
  // Empty when the service names no weekly track (HTTP 404) or did not answer with one.
  std::string track;
  TLeaderboardTable table;
  bool answered() const { return connected && status == 200 && !track.empty() && !table.refused; }
};
// Asks address for this week's track and table, selecting the row named highlight.
TWeeklyFetch FetchWeekly(const std::string& address, const std::string& highlight);

struct TLeaderboardReply {
  bool connected = false;
  int status = 0;
  // The service's text, empty when it could not be reached.
  std::string text;
};
// The service runs the race again before it answers an upload with its replay.
inline constexpr int kVerifiedUploadTimeout = 30;
// Uploads player 1's best lap of a race with the race's replay (its file's bytes), which the
// service runs again to verify the lap; it blocks for at most kVerifiedUploadTimeout seconds.
TLeaderboardReply SubmitVerifiedLap(const std::string& address, const std::string& name, const std::string& track,
                                    int laptime, const std::string& replay);
// Uploads a bare lap time, which only a service that still takes unverified times keeps (the
// name as typed, already cut to its 12 characters).
TLeaderboardReply SubmitLapTime(const std::string& address, const std::string& name, const std::string& track,
                                int laptime);
// The service took the time: HTTP 200 and "Time submitted!".
bool TimeSubmitted(const TLeaderboardReply& reply);
// The first line of an answer, short enough for a log line.
std::string AnswerForLog(const std::string& text);

// Every track of every tournament, tournament by tournament in race order (a track raced in
// two tournaments comes twice).
std::vector<std::string> BrowseTrackNames();

// The 1-based place in the browse list, kept for the whole run (0 before the first step).
class TLeaderboardBrowser {
 public:
  // Moves by step, wrapping round at both ends; answers the track there ("" for no tracks).
  std::string Step(int step, const std::vector<std::string>& names);
  int index = 0;
};
