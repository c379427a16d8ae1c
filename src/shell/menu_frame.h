// One frame of the menus: the star field, the particle effects (fireworks on the start
// screen), the interface, and the optional instructions and blinking prompt.
#pragma once

#include <functional>
#include <string>

// effects: a burst of explosions over the screen (the tournament celebration); gui: draw and
// update the interface; instructions: the controls picture and the bindings; blinkText: a
// line blinking at the bottom.
void MenuFrame(int effects, int gui, int instructions, const std::string& blinkText);

// What the menu frames draw behind the interface in place of the star field (the race or the
// track a question is asked over); it answers false when it drew nothing, and the stars show.
// Answers what was set before, to be put back.
std::function<bool()> SetMenuBackdrop(std::function<bool()> backdrop);
