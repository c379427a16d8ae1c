// Changing the language from the options screen: the game starts afresh in the new one.
#pragma once

#include <string>

// Keeps the options, writes code to Settings.ini and starts the program again in that
// language, straight to its start screen. Does nothing for the current language. Returns only
// when the game carries on in the old language: Settings.ini could not be written (the
// player is told) or the fresh start failed.
int RestartInLanguage(const std::string& code);
