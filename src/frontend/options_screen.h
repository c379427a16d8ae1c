// The options screen "screen_options": laps, view size, map, bomb zoom, rumble, the two
// volumes heard at once, the language (outside a race), and the six controls of each of the two players bound by pressing a
// key, a gamepad's button or stick, or a joystick input. Stored in row 1 of the options
// table; reached from the start screen and from a paused race.
#pragma once

#include <string>

class kui_TGadget;

// Reads row 1 of the options table into the globals, then checks the controls.
void LoadOptions();
// Writes the globals to row 1 in one transaction; 1 when kept, 0 when the database refused
// them (it then keeps the options saved before).
int SaveOptions();
// Shows the screen with every gadget up to date.
void OpenOptions();
// Brings every gadget up to date; applies the volumes, and a new view size to a paused race.
void RefreshOptionsPanel();
// A check box, slider or list box of the panel changed (GadgetAction; GadgetSelect from a
// list box).
void OptionsAction(const kui_TGadget& source);
// Fills the panel's language list: every language of the language file by its own name, the
// current one chosen.
void FillOptionsLanguages();
// The language code chosen in the panel's language list; empty when none is.
std::string OptionsLanguage();
// A control button was pressed: capture the new binding for that control (0 .. 6) of player
// 1 or 2.
void CaptureControl(int control, int player = 1);
// "Reset progress": asks twice, then starts the progress afresh and says how it went.
void AskResetProgress();
// OK: store the options and go back to the pause screen or the start screen.
void ConfirmOptions();
// One binding from the keyboard, a gamepad or a joystick: a key code, a gamepad code or a
// joystick code (see controls.h), or 0 after five seconds without input.
int GetKey();
