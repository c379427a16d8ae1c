// What the end of a tournament's last race changes: the medal message, the best standing on
// this difficulty, the next tournament and ship group opened, and the achievements it earns.
#pragma once

#include "progress/tournament.h"
#include "progress/tournament_calls.h"

// standing: the player's final place; points: the player's points over every race. Works on
// the difficulty being played (Difficulty).
void ApplyTournamentResult(const TTournament& t, int standing, int points, const TTournamentCalls& calls);
