/*
 * Turns the display modes the driver reports into the settings list, and moves display choices
 * between that list and Settings.ini. ListModes filters and labels the modes and finds the saved
 * one. The Saved functions read the file through LoadVariable, SaveSettingsFromWindow rewrites it
 * whole, and SaveDisplaySettings changes keys in place. FindListedMode and IncludeMode map the
 * mode in use onto a list index.
 */
#include "core/settings_modes.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/settings.h"
#include "platform/debug_output.h"

namespace {

bool Offered(const TGraphicsMode& m) {
  // A rate of 0 passes as "none reported". For example, 1024 x 768 at 32 bits and 75 Hz is
  // offered, while 640 x 480, or any 24-bit mode, is not.
  return (m.hertz >= 60 || m.hertz == 0) && (m.depth == 16 || m.depth == 32) && m.width >= 800 && m.height >= 600;
}

bool Same(const TGraphicsMode& a, const TGraphicsMode& b) { return a == b; }

std::string ModeText(const TGraphicsMode& m) {
  std::string text = std::to_string(m.width) + " x " + std::to_string(m.height) + ", " + std::to_string(m.depth) + "-bit";
  if (m.hertz != 0) text += ", " + std::to_string(m.hertz) + " Hz";
  return text;
}

}  // namespace

TModeList ListModes(const std::vector<TGraphicsMode>& reported, const TGraphicsMode& saved) {
  TModeList list;
  for (const TGraphicsMode& mode : reported) {
    DebugLog(std::to_string(mode.width) + " x " + std::to_string(mode.height) + " BitDepth:" +
             std::to_string(mode.depth) + " htz:" + std::to_string(mode.hertz));
    // Only the entry just before is compared, so a repeat that is not adjacent in the driver's
    // order is listed twice.
    if (Offered(mode) && (list.modes.empty() || !Same(mode, list.modes.back().mode))) {
      list.modes.push_back({mode, ModeText(mode)});
    }
    // This also runs for a mode that was not listed, so a saved mode that was filtered out selects
    // the entry listed before it.
    if (Same(mode, saved) && !list.modes.empty()) list.selected = int(list.modes.size()) - 1;
  }
  return list;
}

TGraphicsMode SavedMode() {
  TGraphicsMode mode;
  mode.width = static_cast<int>(LoadVariable(SettingsPath(), "screenw", 800, 12000));
  mode.height = static_cast<int>(LoadVariable(SettingsPath(), "screenh", 600, 12000));
  mode.depth = static_cast<int>(LoadVariable(SettingsPath(), "bitdepth", 16, 32));
  mode.hertz = static_cast<int>(LoadVariable(SettingsPath(), "hertz", 0, 1000));
  return mode;
}

int SaveSettingsFromWindow(const TModeList& modes, const std::vector<std::string>& languages,
                           const TSettingsChoice& choice) {
  std::vector<std::string> lines;
  // An out-of-range resolution writes no mode lines, so SavedMode then reads its minima: 800 x
  // 600, 16-bit, hertz 0.
  if (choice.resolution >= 0 && choice.resolution < int(modes.modes.size())) {
    const TGraphicsMode& m = modes.modes[size_t(choice.resolution)].mode;
    lines.push_back("screenw=" + std::to_string(m.width));
    lines.push_back("screenh=" + std::to_string(m.height));
    lines.push_back("bitdepth=" + std::to_string(m.depth));
    lines.push_back("hertz=" + std::to_string(m.hertz));
  }
  lines.push_back("fullscreen=" + std::to_string(choice.screen));
  if (!languages.empty()) {
    // An index past the end picks the last language: 7 with three codes gives the third.
    const int index = std::clamp(choice.language, 0, int(languages.size()) - 1);
    lines.push_back("language=" + languages[size_t(index)]);
  }
  lines.push_back("detail=" + std::to_string(choice.detail));
  // The file is rewritten whole, so vsync is read back from it first to keep it; any key not
  // written here is lost.
  lines.push_back("vsync=" + std::to_string(SavedDisplaySettings().vsync));
  lines.push_back("debug=" + std::to_string(DebugMode));
  return WriteLinesSafely(SettingsPath(), lines);
}

TDisplaySettings SavedDisplaySettings() {
  TDisplaySettings display;
  display.mode = SavedMode();
  display.fullscreen = static_cast<int>(LoadVariable(SettingsPath(), "fullscreen", 0, 1));
  // An empty text, from a missing key or a bare "vsync=", means on; otherwise the number is
  // clamped to 0 or 1.
  display.vsync = LoadTextVariable(SettingsPath(), "vsync").empty()
                      ? 1
                      : static_cast<int>(LoadVariable(SettingsPath(), "vsync", 0, 1));
  display.detail = static_cast<int>(LoadVariable(SettingsPath(), "detail", 0, 1));
  return display;
}

int SaveDisplaySettings(const TDisplaySettings& display) {
  return WriteSettingsValues(SettingsPath(), {{"screenw", std::to_string(display.mode.width)},
                                              {"screenh", std::to_string(display.mode.height)},
                                              {"bitdepth", std::to_string(display.mode.depth)},
                                              {"hertz", std::to_string(display.mode.hertz)},
                                              {"fullscreen", std::to_string(display.fullscreen)},
                                              {"vsync", std::to_string(display.vsync)},
                                              {"detail", std::to_string(display.detail)}});
}

int FindListedMode(const TModeList& list, const TGraphicsMode& mode) {
  for (size_t i = 0; i < list.modes.size(); ++i) {
    if (list.modes[i].mode == mode) return int(i);
  }
  for (size_t i = 0; i < list.modes.size(); ++i) {
    const TGraphicsMode& listed = list.modes[i].mode;
    // A second pass by size alone: 1280 x 720 at 60 Hz in use finds a listed 1280 x 720 at 75 Hz.
    if (listed.width == mode.width && listed.height == mode.height) return int(i);
  }
  return -1;
}

int IncludeMode(TModeList& list, const TGraphicsMode& mode) {
  const int found = FindListedMode(list, mode);
  if (found >= 0) return found;
  // The new mode goes first, so entries already listed move up one place; list.selected is left as
  // it was.
  list.modes.insert(list.modes.begin(), {mode, ModeText(mode)});
  return 0;
}
