/*
 * Implements kui_GUI's static interface over one shared kui_TGUIState reached through kui_State(),
 * so every function here reads or writes the same lists of screens, panels, pop-ups and extras and
 * the same per-frame mouse state. Refresh drives a frame. It clears the per-frame mouse-over and
 * focus-panel records and samples the button edge. It then draws the current screen, pop-ups and
 * extras, and updates extras, pop-ups and finally the screen. MouseDown, MousePressed and
 * SpendPress combine Input() with that edge state, so a spent press stays hidden until release.
 * Reset wipes everything but the input and the key-navigation setting.
 */
#include "frontend/gui/gui.h"

#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/gui_state.h"
#include "frontend/gui/skin_images.h"
#include "platform/debug_output.h"

kui_TGUIState& kui_State() {
  // Created on the first call and never deleted, so the references handed out stay valid for the
  // rest of the program.
  static kui_TGUIState* state = new kui_TGUIState;
  return *state;
}

const std::string& kui_GUI::SkinPath() { return kui_State().skinPath; }

void kui_GUI::SetRes(int width, int height, int systemCursor) {
  kui_State().screenWidth = width;
  kui_State().screenHeight = height;
  kui_State().systemCursor = systemCursor;
}

int kui_GUI::ScreenWidth() { return kui_State().screenWidth; }
int kui_GUI::ScreenHeight() { return kui_State().screenHeight; }

void kui_GUI::SetScreen(kui_TScreen* screen) {
  // A null screen is logged and refused; the current screen stays as it was.
  if (!screen) {
    DebugLog("Null Screen when attempting to set screen");
    return;
  }
  kui_State().currentScreen = screen;
}

kui_TScreen* kui_GUI::CurrentScreen() { return kui_State().currentScreen; }

kui_TScreen* kui_GUI::GetScreen(const std::string& name) {
  for (kui_TScreen* screen : kui_State().screens) {
    // The first registered screen that matches wins; a later screen with the same name is never
    // returned here.
    if (kui_SameName(screen->gName, name)) return screen;
  }
  return nullptr;
}

kui_TScreen* kui_GUI::AddScreen(std::unique_ptr<kui_TScreen> screen) {
  // The raw pointer is taken before the move, because screen is empty afterwards; ownedScreens
  // owns the screen and screens keeps it for lookup.
  kui_TScreen* raw = screen.get();
  kui_State().ownedScreens.push_back(std::move(screen));
  kui_State().screens.push_back(raw);
  return raw;
}

const std::vector<kui_TScreen*>& kui_GUI::Screens() { return kui_State().screens; }

void kui_GUI::AddPanel(kui_TGadget* panel) {
  // Null panels are dropped without a log.
  if (panel) kui_State().panels.push_back(panel);
}

kui_TGadget* kui_GUI::GetPanel(const std::string& name) {
  // An empty name never matches, even a panel registered with an empty name.
  if (name.empty()) return nullptr;
  for (kui_TGadget* panel : kui_State().panels) {
    if (kui_SameName(panel->gName, name)) return panel;
  }
  return nullptr;
}

const std::vector<kui_TGadget*>& kui_GUI::Panels() { return kui_State().panels; }

void kui_GUI::AddExtra(kui_TGadget* gadget) {
  if (gadget) kui_State().extras.push_back(gadget);
}

const std::vector<kui_TGadget*>& kui_GUI::Extras() { return kui_State().extras; }

int kui_GUI::OpenPopUp(const std::string& name) {
  kui_TGadget* panel = GetPanel(name);
  if (!panel) {
    DebugLog("Cannot pop up panel: Panel not found");
    return 0;
  }
  // Nothing checks whether the panel is already open: opening it twice lists it twice, so it is
  // drawn and updated twice per frame. A missing panel is only logged, and both paths return 0.
  kui_State().popUps.push_back(panel);
  return 0;
}

int kui_GUI::ClosePopUp(const std::string& name) {
  std::vector<kui_TGadget*>& popUps = kui_State().popUps;
  // Compares with == rather than kui_SameName as GetPanel does, and erases every entry of that
  // name, so a pop-up opened twice closes in one call.
  std::erase_if(popUps, [&](const kui_TGadget* panel) { return panel->gName == name; });
  return 0;
}

const std::vector<kui_TGadget*>& kui_GUI::PopUps() { return kui_State().popUps; }

bool kui_GUI::ActiveGadget(const kui_TGadget* gadget) {
  // With no holder, every gadget counts as active.
  return !kui_State().activeGadget || kui_State().activeGadget == gadget;
}

kui_TGadget* kui_GUI::GetActiveGadget() { return kui_State().activeGadget; }
void kui_GUI::ClearActiveGadget() { kui_State().activeGadget = nullptr; }
void kui_GUI::SetActiveGadget(kui_TGadget* gadget) { kui_State().activeGadget = gadget; }

void kui_GUI::SetMouseOver(kui_TGadget* gadget, int x, int y) {
  // Refresh clears mouseOverGadget each frame, so only the first report of the frame is kept and
  // posts KUI_EVENT_MOUSEOVER.
  if (kui_State().mouseOverGadget) return;
  kui_State().mouseOverGadget = gadget;
  kui_PostEvent(KUI_EVENT_MOUSEOVER, gadget, 0, x, y);
}

kui_TGadget* kui_GUI::MouseOverGadget() { return kui_State().mouseOverGadget; }
void kui_GUI::SetFocusPanel(kui_TGadget* panel) { kui_State().mousePanel = panel; }
kui_TGadget* kui_GUI::FocusPanel() { return kui_State().mousePanel; }

void kui_GUI::SetInput(kui_TInput* input) { kui_State().input = input; }

// Falls back to kui_DefaultInput both before any SetInput and after SetInput(nullptr).
kui_TInput& kui_GUI::Input() { return kui_State().input ? *kui_State().input : kui_DefaultInput(); }

// Example: a menu-closing click calls SpendPress, which sets pressSpent to 1; this returns 0 while
// the button is held, until NoteMouseButton sees it up and clears pressSpent.
int kui_GUI::MouseDown() { return Input().MouseDown(1) && !kui_State().pressSpent ? 1 : 0; }
int kui_GUI::MousePressed() { return kui_State().mousePressed && !kui_State().pressSpent ? 1 : 0; }
// Spends only a press in progress: called with the button up, it stores 0 and spends nothing.
void kui_GUI::SpendPress() { kui_State().pressSpent = Input().MouseDown(1) ? 1 : 0; }

void kui_GUI::SetTint(const kui_RGB& tint) { kui_State().tint = tint; }
const kui_RGB& kui_GUI::Tint() { return kui_State().tint; }

void kui_GUI::AdoptGadget(std::unique_ptr<kui_TGadget> gadget) { kui_State().gadgets.push_back(std::move(gadget)); }

void kui_GUI::Reset() {
  // The input and the key-navigation flag are read before the state is replaced, so they survive
  // the reset.
  kui_TInput* input = kui_State().input;
  const bool navigation = kui_State().keyNavigation;
  kui_TGUIState& state = kui_State();
  // Assigning a fresh state releases the owned gadgets, screens and fonts through their
  // unique_ptrs, which leaves every raw pointer into them stale.
  state = kui_TGUIState();
  state.input = input;
  state.keyNavigation = navigation;
  kui_ClearEvents();
}

void kui_GUI::RenderExtra() {
  // Drawn in registration order, so later extras paint over earlier ones.
  for (kui_TGadget* extra : kui_State().extras) extra->Render(0, 0);
}

void kui_GUI::UpdateExtra() {
  // Iterates a copy, so an update that adds or removes extras does not disturb the loop. Reverse
  // order updates the topmost, last-drawn extra first.
  const std::vector<kui_TGadget*> extras = kui_State().extras;
  for (auto it = extras.rbegin(); it != extras.rend(); ++it) (*it)->Update(0, 0);
}

void kui_GUI::RenderPopUps() {
  for (kui_TGadget* panel : kui_State().popUps) panel->Render(0, 0);
}

void kui_GUI::UpdatePopUps() {
  // A copy again, so a pop-up closing itself through ClosePopUp while updating does not disturb
  // the loop; the top pop-up updates first.
  const std::vector<kui_TGadget*> popUps = kui_State().popUps;
  for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) (*it)->Update(0, 0);
}

namespace {

int VisibleExtras() {
  int count = 0;
  // Hidden extras do not count, so a closed drop-down panel no longer blocks the screen's update
  // in Refresh.
  for (const kui_TGadget* extra : kui_State().extras) count += extra->gHidden ? 0 : 1;
  return count;
}

void NoteMouseButton() {
  kui_TGUIState& state = kui_State();
  const int down = kui_GUI::Input().MouseDown(1) ? 1 : 0;
  // 1 only on the frame the button goes from up to down: for frames up, down, down it gives 0, 1,
  // 0.
  state.mousePressed = down && !state.mouseWasDown;
  state.mouseWasDown = down;
  // Releasing the button ends a spent press.
  if (!down) state.pressSpent = 0;
}

}  // namespace

int kui_GUI::Refresh() {
  kui_DrawStateSaver saved;
  kui_TGUIState& state = kui_State();
  // Cleared before anything draws or updates, so this frame's first SetMouseOver wins.
  state.mouseOverGadget = nullptr;
  state.mousePanel = nullptr;
  state.cursorIndex = 0;
  // Sampled once before any update, so every gadget sees the same press edge this frame.
  NoteMouseButton();
  if (state.currentScreen) state.currentScreen->Render();
  RenderPopUps();
  RenderExtra();
  // Updates run after all drawing, from the top layer down: extras, then pop-ups, then the screen.
  UpdateExtra();
  UpdatePopUps();
  // An open menu or pop-up keeps the mouse from the screen below. A press that closed a
  // menu above is spent: the screen sees the button up until it is released.
  if (state.popUps.empty() && VisibleExtras() == 0 && state.currentScreen) state.currentScreen->Update();
  // Key navigation and the focus ring come after every update; the cursor is drawn last, over
  // everything.
  kui_FocusFrame();
  kui_DrawFocus();
  DrawCursor();
  return 0;
}
