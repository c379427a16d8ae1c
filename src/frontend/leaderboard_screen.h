// The leaderboard screen: the lap-time table of a track from the leaderboard service, either
// browsed track by track from the start screen or, after a race, with the player's best lap
// ready to upload.
#pragma once

#include <functional>
#include <string>

#include "race/ghost_lap.h"

// The screen's two modes.
inline constexpr int kLeaderboardAfterRace = 0;
inline constexpr int kLeaderboardBrowse = 1;

// Shows the screen for track, or after a race (track empty) for the current track.
int SetUpLeaderboardScreen(const std::string& track);
// Fills the table with track's times, selecting the row named highlight; 1 when the whole
// answer was read.
int RetrieveLeaderboard(const std::string& track, const std::string& highlight);
// Asks the player's name and uploads the player's best lap on the current track, with the
// replay of the race from source (the file's bytes) for the service to verify it; a bare time
// when there is none. A refusal is shown with the service's reason.
int SubmitTime();
// Where the upload after a race takes the race's replay (empty: none); set by the layer that
// records races.
void SetRaceReplaySource(std::function<std::string()> source);
// The next (+1) or previous (-1) tournament track, wrapping round.
int BrowseStep(int step);
// The start screen's leaderboards button: the back picture, then the next track.
int ShowLeaderboardsFromStart();
// The screen's two buttons, by mode: "<<" and ">>" while browsing, refresh and upload after
// a race.
int LeaderboardRefresh();
int LeaderboardUpload();

// The ghost of the browsed table's selected row, from the service, for a time trial against
// it; false, with the player told why (no connection, no ghost, another version of the
// track), when there is none to race.
bool FetchSelectedGhost(TGhostLap& ghost);

// The place in the browse list (1-based, 0 before the first step).
int LeaderboardBrowseIndex();
