// --tournament: every race of one tournament, run by the same code as a played tournament.
#pragma once

struct CommandLineOptions;

// With --headless the computer drives the player's ship (--ship, ship 1 unless given) through
// every race on the virtual clock; the standings after each race, the messages shown and what
// was unlocked are printed, and the outcome is stored as a played tournament stores it.
// 0 when the tournament was run; 2 for an unknown or locked tournament, a locked ship, a track
// that does not load, or no --headless.
int RunTournamentCommand(const CommandLineOptions& options);
