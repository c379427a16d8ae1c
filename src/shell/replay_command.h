// --replay FILE: a recorded race watched in a window, or with --headless run again and its
// results table printed as the race printed it.
#pragma once

struct CommandLineOptions;

// 0 when the replay was run; 2, with one line on the standard error, for a file that is not a
// replay this game can run (unreadable, broken, another version, a changed track).
int RunReplayCommand(const CommandLineOptions& options);
