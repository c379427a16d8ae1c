#include "core/control_bindings.h"

#include <string>

#include "core/game_state.h"
#include "core/log.h"

namespace {
constexpr int kEscape = 27;
}  // namespace

void ResolveBinding(int control) {
  if (control != kControlPause && Controls[control] == kEscape) Controls[control] = 0;
  for (int other = 0; other < kControlCount; ++other) {
    if (other != control && Controls[other] == Controls[control]) Controls[other] = 0;
  }
  if (Controls[kControlPause] == 0) Controls[kControlPause] = kEscape;
}

void ResetControls() {
  Controls[kControlLeft] = 37;
  Controls[kControlRight] = 39;
  Controls[kControlAccelerate] = 38;
  Controls[kControlBrake] = 40;
  Controls[kControlShoot] = 88;
  Controls[kControlPause] = kEscape;
}

void CheckControls(int joystickCount) {
  if (joystickCount != 0) return;
  for (int control = 0; control < kControlCount; ++control) {
    Log(std::to_string(Controls[control]));
    if (Controls[control] <= 0) {
      ResetControls();
      return;
    }
  }
}
