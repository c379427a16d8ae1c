// The rules that keep the players' bindings usable: Escape stays player 1's pause key, one
// input drives one control, and bindings that cannot work fall back to the keyboard.
#pragma once

// After player 1's or 2's control got a new code: Escape is refused for every control but
// player 1's pause, every other control of either player with the same code is unbound (a
// gamepad code only within the player: each player reads a pad of their own), and player 1's
// pause, unbound, gets Escape back.
void ResolveBinding(int control, int player = 1);
// The keyboard defaults: player 1 the cursor keys, X to shoot, Escape to pause; player 2
// W A S D, Left Shift to shoot, P to pause (information unchanged).
void ResetControls(int player = 1);
// With no joystick found (joystickCount 0), a control that is unbound or bound to the
// joystick cannot work: all of that player's go back to the keyboard defaults. Player 1's
// codes are logged.
void CheckControls(int joystickCount);
