// The toolkit's module-wide state (one instance), shared by the files of kui_GUI.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/gui/gadget.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "frontend/gui/screen.h"
#include "platform/image.h"
#include "platform/image_font.h"

struct kui_TLink {
  kui_TGadget* gadget = nullptr;
  std::string screen;
};

struct kui_TGUIState {
  std::string skinPath;
  std::vector<std::unique_ptr<kui_TGadget>> gadgets;  // owner of every gadget
  std::vector<std::unique_ptr<kui_TScreen>> ownedScreens;
  std::vector<kui_TGadget*> panels;
  std::vector<kui_TScreen*> screens;
  kui_TScreen* currentScreen = nullptr;
  std::vector<kui_TGadget*> popUps;
  std::vector<kui_TGadget*> extras;
  std::vector<kui_TFont> fonts;
  std::vector<ImageFontPtr> ownedFonts;
  std::vector<kui_TLink> links;
  std::map<std::string, ImagePtr> skinImages;
  kui_TGadget* activeGadget = nullptr;
  kui_TGadget* mouseOverGadget = nullptr;
  kui_TGadget* mousePanel = nullptr;
  int cursorIndex = 0;
  int systemCursor = 0;
  int screenWidth = 800;
  int screenHeight = 600;
  // How far the panels were moved to centre the 800 x 600 layout in the screen.
  int layoutX = 0, layoutY = 0;
  std::array<TImage*, 4> cursors{};
  kui_RGB tint{255, 255, 255};
  kui_TInput* input = nullptr;
  int mouseWasDown = 0;
  int mousePressed = 0;
  int pressSpent = 0;
  // Playing without a mouse (focus.cpp).
  bool keyNavigation = true;
  kui_TGadget* backGadget = nullptr;
  kui_TGadget* focused = nullptr;
  // The ring shows while the keys are in use: from the start until the mouse moves, and again
  // from the next key.
  bool ringShown = true;
  // Where the ring was on each screen (or pop-up) left, so that coming back finds it there.
  const void* focusLayer = nullptr;
  std::map<const void*, kui_TGadget*> focusByLayer;
  static constexpr int kMouseUnknown = -1000000;
  int lastMouseX = kMouseUnknown, lastMouseY = kMouseUnknown;
  kui_TGadget* keyboardField = nullptr;  // the text field the on-screen keyboard types into
  int keyboardRow = 0, keyboardKey = 0;
  bool keyboardCapitals = true;
};

// The frame's part of playing without a mouse: read the moves, then draw the ring.
void kui_FocusFrame();
void kui_DrawFocus();
// Puts the ring on the gadget Tab would go to after this one (the on-screen keyboard's Done
// goes on from its field).
void kui_FocusAfter(kui_TGadget* gadget);
// The ring around a rectangle of the screen (a gadget, a key of the on-screen keyboard).
void kui_DrawFocusRing(float x, float y, float w, float h);

kui_TGUIState& kui_State();
