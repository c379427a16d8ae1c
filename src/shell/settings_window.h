// The small window before the game: language (by its own name, with the flag), window or
// full screen, resolution, detail, and whether a joystick is there. Confirmed with Enter or
// OK; Escape or the close button ends the program; a new language restarts the program in it.
#pragma once

#include <string>

// 1 when the player confirmed (Settings.ini is written); 0 when the program must end. The
// window shows the requested language (--lang), else the saved one.
int RunSettingsWindow(const std::string& requestedLanguage);
