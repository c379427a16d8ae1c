// A whole tournament: its races one after another, the standings after each, and the result
// after the last. Leaving a race from the pause menu (RaceType back to 0) ends it early.
#pragma once

#include "progress/tournament.h"
#include "progress/tournament_calls.h"
#include "race/race.h"

// Runs t on the current Difficulty; RaceType must be kRaceTournament. While it runs,
// Race().hooks.tournamentRaceNumber answers the number of the race (1 for the first track).
void RunTournament(const TTournament& t, const TTournamentCalls& calls);
