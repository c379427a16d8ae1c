// The start-up sequence: embedded files, the save folder and its first-run files, the
// settings, the log and the tunables the loops need.
#pragma once

#include <string>

struct CommandLineOptions;

// The save folder: saveloc from Engine.ini when it has at least 4 characters (blanks
// trimmed), else $XDG_DATA_HOME (or ~/.local/share) + "/Quorvex/".
std::string ChooseSaveFolder();
// Where the log goes: beside the program in a build; an installed program writes it into the
// save folder, named after the program.
void PlaceLogFile();
// Creates the save folder and its sub-folders and copies the first-run files into it.
// Returns 0 when Settings.ini cannot be created (the caller shows "Error 1").
int PrepareSaveFolder();
// The first place in the save folder this run cannot write to; empty when it can write them all.
std::string UnwritableSavePlace();
// Logs (and prints) what is wrong with the save folder and its database, and leaves the
// message the player reads once in StartUpNotice.
void ReportSaveFolderState();
// The simulation rate from Engine.ini; the window's size and mode and the detail from
// Settings.ini. Read again after the settings window, so that its choices count at once.
void ReadTimingAndScreen();
// The whole sequence; returns 1 when the game may run, 0 when it must end.
int StartUp(const CommandLineOptions& options);

// The text of the error box shown when the save folder cannot be written.
std::string SaveFolderErrorText();
