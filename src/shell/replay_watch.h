// Watching a replay in the race view: the race run again from its grid with the HUD and the
// sound, the camera on any ship, paused or at x0.25 to x4.
#pragma once

#include "race/replay.h"

// Runs the replay in the game window until Escape (or the window's close button). The
// ships and the track are left idle; false when the race could not be set up.
bool WatchReplay(const TReplay& replay);

// From the pause or results screen: the race so far watched from its grid, then the race put
// back exactly where it was (run again quietly up to that update, as deterministic as the
// first time) with the same screen over it.
void WatchRaceSoFar();
