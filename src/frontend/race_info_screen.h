// The results screen "screen_raceinfo": the title and one table row per ship.
#pragma once

#include <string>
#include <vector>

#include "race/race_control.h"

// Shows the results screen and fills its table: place, ship with its picture, time, best lap,
// and the laps (the points in a tournament). The player's row is selected, and brought into
// view as the screen opens; the keys scroll the rows, and a refresh keeps them where they are.
void ShowRaceInfo(const std::string& title, const std::vector<RaceResultRow>& rows);
// Online, each person's row carries their name, and the row of here (the person playing on
// this machine) is the one selected; none (the default) marks rows "P1" and "P2" in a race of two.
void SetRaceInfoPeople(std::vector<std::string> names, int here);
