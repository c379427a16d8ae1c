// The resolution list of the settings window and the options: which display modes are
// offered, how they read, which one is preselected, and Settings.ini written from the choices.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics_modes.h"

// The refresh rate a window is paced to; full screen asks for the mode's own.
inline constexpr int kWindowHertz = 60;

struct TListedMode {
  TGraphicsMode mode;
  // "1024 x 768, 32-bit, 60 Hz", or without the rate when the driver gives none.
  std::string text;
};

struct TModeList {
  std::vector<TListedMode> modes;
  // The item to preselect: the last one listed when a reported mode equalled the saved one.
  int selected = 0;
};

// Walks the modes in the driver's order: listed when the rate is 60 or more (or 0), the
// depth 16 or 32, at least 800 x 600, and not the same as the mode listed just before.
// Each mode is also printed to the debug output.
TModeList ListModes(const std::vector<TGraphicsMode>& reported, const TGraphicsMode& saved);
// The saved mode of Settings.ini: screenw, screenh, bitdepth and hertz.
TGraphicsMode SavedMode();

struct TSettingsChoice {
  int resolution = -1;  // index into the listed modes; -1 writes no mode lines
  int screen = 0;       // 0 windowed, 1 full screen
  int language = 0;     // index into the language codes
  int detail = 1;
};
// Settings.ini from the window: the chosen mode's four lines, then fullscreen, language,
// detail and debug. Returns 1 when written; 0 leaves the previous file whole.
int SaveSettingsFromWindow(const TModeList& modes, const std::vector<std::string>& languages,
                           const TSettingsChoice& choice);

// The display as Settings.ini keeps it, which the options change while the game runs.
struct TDisplaySettings {
  TGraphicsMode mode;  // the size, and the depth and rate full screen asks for
  int fullscreen = 0;
  int vsync = 1;
  int detail = 1;
  bool operator==(const TDisplaySettings&) const = default;
};
// Settings.ini's screenw, screenh, bitdepth, hertz, fullscreen, vsync (on when missing) and detail.
TDisplaySettings SavedDisplaySettings();
// Writes those seven keys and keeps the other lines; 1 when written, 0 leaves the file whole.
int SaveDisplaySettings(const TDisplaySettings& display);
// The listed mode that is the given one, else the first of its size; -1 when none is.
int FindListedMode(const TModeList& list, const TGraphicsMode& mode);
// The index of the mode in use in the list, which first gains it when no mode of its size is
// listed (a window of a size the display has no mode of).
int IncludeMode(TModeList& list, const TGraphicsMode& mode);
