// The tournament standings "screen_tournamentinfo": the ships by points after a race.
#pragma once

#include <string>

// The standings' title for the tournament named name, in the player's language's word order.
std::string TournamentTitle(const std::string& name);
// Shows the standings of the tournament named name and returns the player's standing
// (1 for the leader).
int ShowTournamentStandings(const std::string& name);
