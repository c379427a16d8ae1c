// The results screen "screen_raceinfo": the title and one table row per ship.
#pragma once

#include <string>
#include <vector>

#include "race/race_control.h"

// Shows the results screen and fills its table: place, ship with its picture, time, best lap,
// and the laps (the points in a tournament). The player's row is selected, and brought into
// view as the screen opens; the keys scroll the rows, and a refresh keeps them where they are.
void ShowRaceInfo(const std::string& title, const std::vector<RaceResultRow>& rows);
