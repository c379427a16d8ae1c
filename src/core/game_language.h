// Which language the player reads, and making it current.
#pragma once

#include <string>

// The requested code (--lang) when given, else the one saved in Settings.ini, else English.
std::string ChooseLanguage(const std::string& requested);
// Reads the language file and makes code the current language. 1 when the file was read; 0
// when it is missing or unreadable (TLocale::LastError says which), every text then showing
// as its marked key. Start-up checks the file first and ends the run without it.
int LoadLanguage(const std::string& code);
