// The on-screen keyboard: a name typed with a gamepad. It opens under the text field being
// typed into when a pad is used on it; the d-pad or stick moves between the keys, A types the
// key, B deletes the character before the caret, and Done ends the typing as Enter does.
#pragma once

class kui_TTextField;

void kui_OpenKeyboard(kui_TTextField* field);
void kui_CloseKeyboard();
// One frame of the open keyboard's moves; false when it is not open (or has just closed).
bool kui_KeyboardFrame();
void kui_DrawKeyboard();
