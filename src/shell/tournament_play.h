// A tournament from the menus: its races one after another in the game window, the standings
// after each, the celebration and the result.
#pragma once

// Runs the tournament selected on "screen_choosetournament" with the ships as chosen.
void PlayChosenTournament();
