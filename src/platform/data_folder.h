// Where the files beside the program lie (Media/, Skin/, Languages/, Settings/): in a build
// they are beside the program; an installed program finds them in the share folder of its
// prefix, through its own path, so that any prefix (and a staged copy of one) works.
#pragma once

#include <string>

struct DataFolder {
  std::string root;            // "" for the working folder, else a folder ending in "/"
  bool besideProgram = false;  // the program's own folder holds data (a build, not an install)
};

// The installed data, relative to the folder that holds the program.
inline constexpr const char* kInstalledDataFolder = "../share/quorvex";

// programPath is the running program (ProgramPath()), workingFolder the current folder. A
// working folder that holds the data wins, as a build started in its folder always has; then
// the program's own folder; then the installed share folder; else the working folder.
DataFolder FindDataFolder(const std::string& programPath, const std::string& workingFolder);
// The current folder, or the empty text when it cannot be told.
std::string CurrentFolder();
