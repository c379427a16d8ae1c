// The screens' shared pieces: the corner exit button, the start screen, finding a gadget of a
// known kind by its path, and playing the interface sounds.
#pragma once

#include <functional>
#include <string>

#include "frontend/gui/gui.h"

class kui_TButton;

// The small corner button on "pan_exitgame": quit on the start screen, back elsewhere.
extern kui_TButton* ExitButton;

// A gadget by path ("pan_start/btn_quickrace") when it is of kind T; null otherwise.
template <class T>
T* FindGadget(const std::string& path) {
  return dynamic_cast<T*>(kui_FindGadget(path));
}

// Makes ExitButton on "pan_exitgame" (once the skin is loaded); null without that panel.
kui_TButton* CreateExitButton();
// The quit picture on the start screen, the back picture everywhere else.
void SetExitPicture(bool back);
// Whether a press of the exit button goes ahead. A click on the quit picture ends the game at
// once, as it always has; a key's or a pad's press on it (the ring can rest there) asks
// "CMESSAGE_QUITGAME" first. The back picture never asks.
bool ExitPressGoesAhead(bool byKey);
// The quit picture, then "screen_start".
void ShowStartScreen();
// Clears the screen messages and puts the back picture on the exit button, as every button
// that leaves the start screen does.
void LeaveStartScreen();

// The interface sounds on Channel5, unless it is playing already.
void PlayClick();
void PlayOpen();
// Shows or hides a gadget found by path.
void ShowGadget(const std::string& path, bool show);
// Drops every pending key, mouse and joystick hit: a screen that opens must not take the
// presses of the race behind it.
void DiscardHits();

// What the screens ask of the loops above them: one whole menu frame drawn and shown (the
// message box and key capture run their own loops of them), and the music's volume.
struct TScreenHooks {
  std::function<void()> frame;
  std::function<void(float volume)> musicVolume;
};
extern TScreenHooks ScreenHooks;
// One frame through ScreenHooks.frame (nothing when it is not set).
void ScreenFrame();
