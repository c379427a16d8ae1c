// --check-track NAME: the track check from the command line, its report printed.
#pragma once

struct CommandLineOptions;

// Loads the built-in or saved track, checks it and prints the report (English unless --lang
// asks otherwise). Status 0 for a sound track, 1 for one with a problem, 2 when no track of
// that name loads (as --race).
int RunTrackCheckCommand(const CommandLineOptions& options);
