// Fuzz target: Settings.ini and Engine.ini lines through LoadVariable, LoadTextVariable and
// the Engine.ini helpers, with keys and ranges the game reads. A number must come back
// inside its range and finite; a text never holds a line break.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/game_state.h"
#include "core/settings.h"
#include "support/fuzz_support.h"

namespace {

struct NumberKey {
  const char* key;
  float min, max;
};

const NumberKey kNumbers[] = {
    {"screenw", 800, 12000}, {"hertz", 0, 1000},        {"fullscreen", 0, 1},
    {"debug", 0, 1},         {"updatespersecond", 10, 120}, {"topspeed_standard", 5, 100},
    {"damage_cars", 0.1f, 10}, {"maxparticles", 100, 10000}, {"padlife_boost", 0, 10000},
};

void CheckText(const std::string& text) {
  if (text.find('\n') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataRoot = FuzzFolder();
  const std::string path = WriteFuzzFile("Settings/Engine.ini", data, size);
  for (const NumberKey& number : kNumbers) {
    const float value = LoadVariable(path, number.key, number.min, number.max);
    if (!std::isfinite(value) || value < number.min || value > number.max) std::abort();
    const int whole = LoadEngineInt(number.key, number.min, number.max);
    if (whole < static_cast<int>(number.min) || whole > static_cast<int>(number.max)) std::abort();
  }
  CheckText(LoadTextVariable(path, "language"));
  CheckText(LoadTextVariableKeepCase(path, "saveloc"));
  CheckText(LoadEngineText("leaderboardurl"));
  // A key that is the start of another, and an empty key, read as the game would.
  CheckText(LoadTextVariable(path, "screen"));
  CheckText(LoadTextVariable(path, ""));
  return 0;
}
