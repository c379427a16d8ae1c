// The game window: the size and mode of Settings.ini (or of the command line), titled.
#pragma once

#include <functional>
#include <string>

struct CommandLineOptions;

// Opens the window at ScreenW x ScreenH, full screen unless FullScreen is 0, and takes the
// size the system gave back into ScreenW, ScreenH and the 800 x 600 offsets. False when no
// window could be opened.
bool OpenGameWindow(const std::string& title);

// The window of a command-line race or replay: the command line's size and --windowed, titled
// with the subject, the game set up in it on the start screen, body run, then the window
// closed. body's status, or 2 (said on standard error) when no window opens.
int RunInCommandLineWindow(const CommandLineOptions& options, const std::string& subject,
                           const std::function<int()>& body);
