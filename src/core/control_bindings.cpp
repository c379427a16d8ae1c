/*
 * Keeps the players' bindings consistent after one changes, and falls back to the keyboard
 * defaults when no joystick is found. All three functions work on the arrays that BindingsOf gives
 * for player 1 and player 2.
 */
#include "core/control_bindings.h"

#include <string>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/log.h"

namespace {
constexpr int kEscape = 27;

// Every code at or below 0 counts here: unbound, joystick buttons and axes, and gamepad codes.
bool UnusableWithoutJoystick(int code) { return code <= 0; }

void CheckPlayer(int player, bool log) {
  int* codes = BindingsOf(player);
  for (int control = 0; control < kControlCount; ++control) {
    if (log) Log(std::to_string(codes[control]));
    // Player 2's pause may stay unbound: Escape pauses for both.
    if (player == 2 && control == kControlPause && codes[control] == 0) continue;
    if (player == 2 && control == kControlInformation) continue;
    // One bad code resets all of that player's controls and ends the check, so the codes after it
    // are not logged.
    if (UnusableWithoutJoystick(codes[control])) {
      ResetControls(player);
      return;
    }
  }
}
}  // namespace

void ResolveBinding(int control, int player) {
  int* own = BindingsOf(player);
  const bool pause = player == 1 && control == kControlPause;
  if (!pause && own[control] == kEscape) own[control] = 0;
  const int code = own[control];
  for (int p = 1; p <= 2; ++p) {
    // The same pad input on two players' pads is two inputs.
    if (p != player && IsPadCode(code)) continue;
    int* codes = BindingsOf(p);
    for (int other = 0; other < kControlCount; ++other) {
      // Example: player 2's shoot set to key 88 while player 1's shoot is 88 makes player 1's
      // shoot 0. The changed control itself keeps its code, and code 0 never unbinds anything.
      if ((p != player || other != control) && codes[other] == code && code != 0) codes[other] = 0;
    }
  }
  if (Controls[kControlPause] == 0) Controls[kControlPause] = kEscape;
}

void ResetControls(int player) {
  int* codes = BindingsOf(player);
  const int* defaults = player == 2 ? kDefaultControls2 : kDefaultControls;
  for (int control = 0; control < kControlCount; ++control) {
    if (control != kControlInformation) codes[control] = defaults[control];
  }
}

void CheckControls(int joystickCount) {
  if (joystickCount != 0) return;
  CheckPlayer(1, true);
  CheckPlayer(2, false);
}
