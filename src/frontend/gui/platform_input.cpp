/*
 * Adapts kui_TInput to the game's global input functions, mostly by plain forwarding; PadHit maps
 * the KUI_PAD_ indices onto TPadMenu moves, and ShowPointer passes on only changes.
 * kui_DefaultInput hands out one function-local instance.
 */
#include "frontend/gui/platform_input.h"

#include <iterator>

#include "platform/gamepads.h"
#include "platform/input.h"

int kui_TPlatformInput::MouseX() { return ::MouseX(); }
int kui_TPlatformInput::MouseY() { return ::MouseY(); }
int kui_TPlatformInput::MouseZ() { return ::MouseZ(); }
int kui_TPlatformInput::MouseDown(int button) { return ::MouseDown(button); }
int kui_TPlatformInput::KeyHit(int code) { return ::KeyHit(code); }
int kui_TPlatformInput::GetChar() { return ::GetChar(); }
void kui_TPlatformInput::FlushKeys() { ::FlushKeys(); }
int kui_TPlatformInput::KeyDown(int code) { return ::KeyDown(code); }

int kui_TPlatformInput::PadHit(int action) {
  static constexpr TPadMenu kMoves[] = {TPadMenu::kUp,     TPadMenu::kDown, TPadMenu::kLeft,
                                        TPadMenu::kRight,  TPadMenu::kAccept, TPadMenu::kBack,
                                        TPadMenu::kPageBack, TPadMenu::kPageOn};
  // The table's order matches KUI_PAD_UP through KUI_PAD_PAGEON (0 to 7); any other index gives 0.
  return action >= 0 && action < int(std::size(kMoves)) ? PadMenuHit(kMoves[action]) : 0;
}

void kui_TPlatformInput::ShowPointer(bool visible) {
  // Only changes reach the system: the pointer is asked about every frame.
  if (shown_ == int(visible)) return;
  shown_ = int(visible);
  if (visible) {
    ShowMouse();
  } else {
    HideMouse();
  }
}

kui_TInput& kui_DefaultInput() {
  static kui_TPlatformInput input;
  return input;
}
