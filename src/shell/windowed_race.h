// --race without --headless: the game window with one full race, the player's ship driven
// from the keyboard or a joystick against the computer's, with music, voices, effects, the
// HUD, the race map, the pause screen and the results screen. The results are also printed.
#pragma once

struct CommandLineOptions;

// Runs the whole session; returns the program's exit status (2 for a track that does not
// load or a window that does not open).
int RunWindowedRace(const CommandLineOptions& options);
