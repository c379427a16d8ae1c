// The tournament's standings: every ship by the points of the races run so far.
#pragma once

#include <string>
#include <vector>

class TImage;

struct StandingRow {
  int place = 0;
  std::string name;
  int points = 0;
  // 1 for the player's ship.
  int human = 0;
  // The ship's small picture; may be null.
  TImage* picture = nullptr;
};

// Sorts the ships by points, most first, and describes each row with its place from 1.
std::vector<StandingRow> TournamentStandings();
// The place of the player's row; the last place when no ship is the player's.
int PlayerStanding(const std::vector<StandingRow>& rows);
// The points of the player's ship so far; 0 when no ship is the player's.
int PlayerPoints();
