// Gamepads through SDL's game controller layer: every pad SDL has a mapping for (its own
// database, SDL_GAMECONTROLLERCONFIG and the file SDL_GAMECONTROLLERCONFIG_FILE names) is read
// by its standard buttons and sticks. Pads come and go while the game runs; each arrival and
// departure leaves a notice for the game to show. A joystick without a mapping is only
// announced here: it is read as a raw joystick (joystick.h), as before.
#pragma once

#include <string>

#include <SDL.h>

// Buttons are SDL_GameControllerButton values, axes SDL_GameControllerAxis values.
inline constexpr int kPadButtons = SDL_CONTROLLER_BUTTON_MAX;
inline constexpr int kPadAxes = SDL_CONTROLLER_AXIS_MAX;

// What the menus take from any pad: the d-pad or left stick, A and B.
// kPageBack and kPageOn are the shoulders: a replay's jumps, a page of a list.
enum class TPadMenu { kUp, kDown, kLeft, kRight, kAccept, kBack, kPageBack, kPageOn, kCount };

struct TPadNotice {
  bool connected = false;
  std::string name;
};

// Starts the game controller layer (once) and reads the mappings file SDL names; the text
// says what was read, for the log. Pads present now arrive as notices on the next poll.
std::string OpenGamepads();
bool GamepadsOpen();
// Closes every pad and the layer (tests; the program ends with it open).
void CloseGamepads();
// Called by PollSystem for each SDL event: arrivals, departures, presses.
void NoteGamepadEvent(const SDL_Event& event);

// Mapped pads connected now, in the order they arrived (pad 0 is the first).
int PadCount();
std::string PadName(int pad);
int PadButtonDown(int pad, int button);
// Presses of the button since last asked; resets the count.
int PadButtonHit(int pad, int button);
// Sticks -1 .. 1 (down and right positive), triggers 0 .. 1; 0 for a pad that is not there.
float PadAxis(int pad, int axis);
// Presses of a menu action on any pad since last asked; resets the count.
int PadMenuHit(TPadMenu action);
// Drops every counted press of every pad, menu actions included.
void FlushPads();
// Shakes the pad (where it can) at strength 0 .. 1 for ms milliseconds; false when it cannot.
bool RumblePad(int pad, float strength, int ms);
// The oldest arrival or departure not yet taken; false when there is none.
bool TakePadNotice(TPadNotice& out);
// The first input held now on any pad, as a button (0 ..) or an axis pushed past limit
// (kPadAxisHeld + axis * 2, + 1 for the positive side); -1 when none. pad receives its pad.
inline constexpr int kPadAxisHeld = 100;
int PadInputHeld(float limit, int* pad = nullptr);
