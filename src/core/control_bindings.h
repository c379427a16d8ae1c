// The rules that keep the player's bindings usable: Escape stays the pause key, one input
// drives one control, and bindings that cannot work fall back to the keyboard.
#pragma once

// After control c got a new code: Escape is refused for every control but pause, every other
// control with the same code is unbound, and an unbound pause control gets Escape back.
void ResolveBinding(int control);
// The keyboard defaults: cursor keys, X to shoot, Escape to pause (information unchanged).
void ResetControls();
// With no joystick found (joystickCount 0), a control that is unbound or bound to the
// joystick cannot work: all go back to the keyboard defaults. Each code is logged.
void CheckControls(int joystickCount);
