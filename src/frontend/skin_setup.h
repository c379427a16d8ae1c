// Loading the interface skin for the current window: the language's fonts, the skin's files,
// the colours of Engine.ini and the window's size.
#pragma once

#include <string>

// Reads the language file for language, then the skin with the fonts that language needs.
// The settings window keeps the skin's own layout; every other window is laid out for the
// window's size.
void LoadInterface(const std::string& language, bool settingsWindow);
