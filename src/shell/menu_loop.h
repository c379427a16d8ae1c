// The game as a player starts it: the game window, the start screen and the menus, until
// the start screen's quit button or the window's close button ends it.
#pragma once

struct CommandLineOptions;

// The whole session; returns the program's exit status.
int RunMenus(const CommandLineOptions& options);
// The message the start-up left for the player (a broken database), once.
void TellStartUpNotice();
// The start screen, the title music, the start-up's message, then one menu frame after another until the interface
// or the window ends the game.
void RunMenuLoop();
