// SDL's keys as the Windows virtual-key codes the game binds: cursor keys 37 to 40, left
// and right Shift, Control and Alt as 160 to 165. 0 for keys the game has no code for.
#pragma once

#include <SDL.h>

int VirtualKeyCode(SDL_Scancode scancode, SDL_Keycode keycode);
// Notes what the layout prints on the key a key event named by its code: the punctuation
// keys are coded by their place on the keyboard, which tells nothing of their print.
void NotePrintedKey(int code, SDL_Keycode keycode);
