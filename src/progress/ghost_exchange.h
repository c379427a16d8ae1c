// Ghost laps on the leaderboard service: the ghost of a submitted time sent along, and the
// ghost of any row fetched to race against. Each request blocks for at most the leaderboard's
// time-out, as the others do.
#pragma once

#include <string>

#include "progress/leaderboard_client.h"
#include "race/ghost_lap.h"

// Sends the ghost of the time just submitted (its lap time must be that time).
TLeaderboardReply SubmitGhost(const std::string& address, const std::string& name, const TGhostLap& ghost);
// The service kept it: HTTP 200 and "Ghost submitted!".
bool GhostSubmitted(const TLeaderboardReply& reply);

struct TGhostFetch {
  bool connected = false;
  int status = 0;
  // The ghost when the service handed out one this game can read.
  bool found = false;
  TGhostLap ghost;
  // Why there is none, for the log: the service's line, or the reader's reason.
  std::string problem;
};
// The ghost of name's time on track.
TGhostFetch FetchGhost(const std::string& address, const std::string& name, const std::string& track);
