// The grid as a race's set-up left it, taken for a replay and put back when it is run.
#pragma once

#include <vector>

#include "race/replay.h"

// Every ship in the list's order (the grid's order).
std::vector<TReplayShip> TakeGridSnapshot();
// The ships' set-up as recorded: the fields set-up draws or depends on, and the race's list
// made of exactly the recorded ships in the recorded order. False, with nothing changed, when a recorded ship does not exist.
bool ApplyGridSnapshot(const std::vector<TReplayShip>& ships);
