// Starting the program afresh, as a language change asks: the same program with the same
// arguments replaces the running one.
#pragma once

#include <string>

// Kept by main before anything else runs.
void SetProgramArguments(int argc, char** argv);
// Adds an option without a value to the arguments a restart passes on, once.
void AddProgramOption(const std::string& option);
// Replaces the running program by a fresh start of itself; returns only when that failed.
void RestartProgram();
// Leaves an option with its value ("--lang de" or "--lang=de") out of the arguments a
// restart passes on.
void DropProgramOption(const std::string& option);
