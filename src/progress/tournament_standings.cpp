/*
 * Builds the standings by switching Race().compareMode to points and sorting the ship list, then
 * numbering the sorted ships from 1. Both of these remain changed afterwards. The player's place
 * is read from those rows, and the player's points from the player's car.
 */
#include "progress/tournament_standings.h"

#include "race/car.h"
#include "race/race.h"

namespace {

constexpr int kCompareByPoints = 3;

}  // namespace

std::vector<StandingRow> TournamentStandings() {
  Race().compareMode = kCompareByPoints;
  TCar::SortList();
  std::vector<StandingRow> rows;
  int place = 1;
  for (const TCar* ship : TCar::list()) {
    rows.push_back({place++, ship->name, ship->pts, ship->IsHuman() ? 1 : 0, ship->img2.get()});
  }
  return rows;
}

int PlayerStanding(const std::vector<StandingRow>& rows) {
  for (const StandingRow& row : rows) {
    if (row.human) return row.place;
  }
  return static_cast<int>(rows.size());
}

int PlayerPoints() {
  const TCar* player = TCar::SelectPlayerCar();
  return player ? player->pts : 0;
}
