// Gamepads coming and going while the game runs: a short message on the screen for each, and
// a race under way pauses when a pad is pulled out.
#pragma once

// Shows "Gamepad connected: NAME" or "Gamepad disconnected" for every change since last
// asked (each also logged); true when a pad or joystick went.
bool TellGamepadNotices();
