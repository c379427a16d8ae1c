// One frame of the menus: the star field, the particle effects (fireworks on the start
// screen), the interface, and the optional instructions and blinking prompt.
#pragma once

#include <string>

// effects: a burst of explosions over the screen (the tournament celebration); gui: draw and
// update the interface; instructions: the controls picture and the bindings; blinkText: a
// line blinking at the bottom.
void MenuFrame(int effects, int gui, int instructions, const std::string& blinkText);
