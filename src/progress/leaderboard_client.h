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
  std::string error;
  TLeaderboardTable table;
};
// Asks address for the table of track, selecting the row named highlight.
TLeaderboardFetch FetchLeaderboard(const std::string& address, const std::string& track,
                                   const std::string& highlight);

// Uploads a lap time (the name as typed, already cut to its 12 characters); answers the
// service's reply, empty when it could not be reached.
std::string SubmitLapTime(const std::string& address, const std::string& name, const std::string& track,
                          int laptime);
// The service took the time.
bool TimeSubmitted(const std::string& reply);
// A name the service would refuse for its characters: a comma or a control character.
bool NameHasBadCharacter(const std::string& name);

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
