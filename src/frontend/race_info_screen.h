// The results screen "screen_raceinfo": the title and one table row per ship.
#pragma once

#include <string>
#include <vector>

#include "race/race_control.h"

// Shows the results screen and fills its table: place, ship with its picture, time, and the
// laps (the points in a tournament). The player's row is selected.
void ShowRaceInfo(const std::string& title, const std::vector<RaceResultRow>& rows);
