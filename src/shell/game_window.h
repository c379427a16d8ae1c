// The game window: the size and mode of Settings.ini (or of the command line), titled.
#pragma once

#include <string>

// Opens the window at ScreenW x ScreenH, full screen unless FullScreen is 0, and takes the
// size the system gave back into ScreenW, ScreenH and the 800 x 600 offsets. False when no
// window could be opened.
bool OpenGameWindow(const std::string& title);
