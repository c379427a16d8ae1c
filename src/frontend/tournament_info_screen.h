// The tournament standings "screen_tournamentinfo": the ships by points after a race.
#pragma once

#include <string>

// Shows the standings of the tournament named name and returns the player's standing
// (1 for the leader).
int ShowTournamentStandings(const std::string& name);
