// Playing without a mouse: the focus ring, moved by the cursor keys, Tab and a gamepad's
// d-pad or stick to the nearest gadget in the direction pressed, and Enter or A to press it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "frontend/gui/combo_box.h"
#include "frontend/gui/combo_menu.h"
#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/event.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "frontend/gui/gui_state.h"
#include "frontend/gui/on_screen_keyboard.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"

namespace {

constexpr int kKeyTab = 9, kKeyEnter = 13, kKeyEscape = 27, kKeyPageUp = 33, kKeyPageDown = 34;
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kKeyLeftShift = 160, kKeyRightShift = 161;

struct TRect {
  float x, y, w, h;
  float MidX() const { return x + w / 2; }
  float MidY() const { return y + h / 2; }
};

TRect RectOf(const kui_TGadget& gadget) { return {gadget.ScreenLeft(), gadget.ScreenTop(), gadget.gW, gadget.gH}; }

void Collect(kui_TGadget* gadget, std::vector<kui_TGadget*>& out) {
  if (gadget->gHidden) return;
  if (gadget->Focusable()) out.push_back(gadget);
  for (kui_TGadget* child : gadget->gChildren) Collect(child, out);
}

// The layer the keys work in: the pop-ups when any is open, else the current screen.
std::vector<kui_TGadget*> LayerRoots() {
  if (!kui_GUI::PopUps().empty()) return kui_GUI::PopUps();
  const kui_TScreen* screen = kui_GUI::CurrentScreen();
  return screen ? screen->gPanels : std::vector<kui_TGadget*>();
}

// The gadgets the ring may rest on, in the order Tab visits them.
std::vector<kui_TGadget*> Candidates() {
  std::vector<kui_TGadget*> all;
  for (kui_TGadget* root : LayerRoots()) Collect(root, all);
  return all;
}

bool Contains(const std::vector<kui_TGadget*>& gadgets, const kui_TGadget* gadget) {
  return std::find(gadgets.begin(), gadgets.end(), gadget) != gadgets.end();
}

const void* CurrentLayer() {
  if (!kui_GUI::PopUps().empty()) return kui_GUI::PopUps().back();
  return kui_GUI::CurrentScreen();
}

// A gadget that Enter opens for typing or choosing rather than presses: a screen's first visit
// puts the ring past it, so that Enter there still goes on (the settings window's OK, the
// message box's Yes).
bool TakesInput(const kui_TGadget* gadget) {
  return dynamic_cast<const kui_TTextField*>(gadget) || dynamic_cast<const kui_TComboBox*>(gadget);
}

// The first gadget of the topmost panel that has any: the screen's own panel (its title and
// corner button come first in the list), or the message box over it.
kui_TGadget* FirstChoice() {
  const std::vector<kui_TGadget*> roots = LayerRoots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    std::vector<kui_TGadget*> own;
    Collect(*it, own);
    if (own.empty()) continue;
    const auto pressed = std::find_if(own.begin(), own.end(), [](const kui_TGadget* g) { return !TakesInput(g); });
    return pressed != own.end() ? *pressed : own.front();
  }
  return nullptr;
}

// Presses still waiting for the menu keys and a pad's menu moves: read and let go.
void DropMenuHits() {
  kui_TInput& input = kui_GUI::Input();
  for (const int key : {kKeyTab, kKeyEnter, kKeyEscape, kKeyPageUp, kKeyPageDown, kKeyLeft, kKeyUp, kKeyRight,
                        kKeyDown}) {
    input.KeyHit(key);
  }
  for (int action = KUI_PAD_UP; action <= KUI_PAD_PAGEON; ++action) input.PadHit(action);
}

// A new screen or pop-up: the ring goes back to where it last was there, or on its first
// visit to its first gadget. A key pressed on the screen left belongs to it: one that did
// nothing there (Escape on the start screen) must not act here.
void FollowLayer() {
  kui_TGUIState& s = kui_State();
  const void* layer = CurrentLayer();
  if (layer == s.focusLayer) return;
  const void* left = s.focusLayer;
  if (left) s.focusByLayer[left] = s.focused;
  s.focusLayer = layer;
  const auto it = s.focusByLayer.find(layer);
  const bool known = it != s.focusByLayer.end() && Contains(Candidates(), it->second);
  s.focused = known ? it->second : FirstChoice();
  // The first screen of all has no screen before it: a key pressed as it opens is its own.
  if (s.keyNavigation && left) DropMenuHits();
}

// The gadget whose middle lies in the direction pressed, nearest along it; a gadget beside
// the line (not overlapping it across) counts as further away.
kui_TGadget* Nearest(const kui_TGadget& from, int dx, int dy, const std::vector<kui_TGadget*>& candidates) {
  const TRect a = RectOf(from);
  kui_TGadget* best = nullptr;
  float bestScore = 0;
  for (kui_TGadget* gadget : candidates) {
    if (gadget == &from) continue;
    const TRect b = RectOf(*gadget);
    const float along = dx != 0 ? (b.MidX() - a.MidX()) * float(dx) : (b.MidY() - a.MidY()) * float(dy);
    if (along <= 2) continue;
    const float gap = dx != 0 ? std::max(0.0f, std::max(a.y, b.y) - std::min(a.y + a.h, b.y + b.h))
                              : std::max(0.0f, std::max(a.x, b.x) - std::min(a.x + a.w, b.x + b.w));
    const float across = dx != 0 ? std::abs(b.MidY() - a.MidY()) : std::abs(b.MidX() - a.MidX());
    const float score = along + gap * 4 + across * 0.25f;
    if (!best || score < bestScore) {
      best = gadget;
      bestScore = score;
    }
  }
  return best;
}

kui_TGadget* Neighbour(const kui_TGadget* from, int step, const std::vector<kui_TGadget*>& candidates) {
  if (candidates.empty()) return nullptr;
  const auto it = std::find(candidates.begin(), candidates.end(), from);
  if (it == candidates.end()) return step > 0 ? candidates.front() : candidates.back();
  const int count = int(candidates.size());
  const int index = (int(it - candidates.begin()) + step + count) % count;
  return candidates[size_t(index)];
}

kui_TTextField* FieldBeingTyped() {
  auto* field = dynamic_cast<kui_TTextField*>(kui_GUI::GetActiveGadget());
  return field && field->Editing() ? field : nullptr;
}

kui_TComboMenu* OpenMenu() {
  for (kui_TGadget* extra : kui_GUI::Extras()) {
    if (!extra->gHidden) return dynamic_cast<kui_TComboMenu*>(extra);
  }
  return nullptr;
}

// A first mouse move hides the ring; it comes back with the next key.
void WatchMouse() {
  kui_TGUIState& s = kui_State();
  kui_TInput& input = kui_GUI::Input();
  const int x = input.MouseX(), y = input.MouseY();
  // The first reading is where the pointer rests, not a move.
  const bool known = s.lastMouseX != kui_TGUIState::kMouseUnknown;
  if (known && (x != s.lastMouseX || y != s.lastMouseY)) s.ringShown = false;
  s.lastMouseX = x;
  s.lastMouseY = y;
}

struct TMoves {
  int dx = 0, dy = 0;
  int tab = 0;
  int page = 0;
};

TMoves ReadMoves() {
  kui_TInput& input = kui_GUI::Input();
  TMoves moves;
  // Both are read, so that neither keeps a press for later.
  const auto hit = [&](int key, int pad) { return input.KeyHit(key) + input.PadHit(pad) > 0; };
  if (hit(kKeyUp, KUI_PAD_UP)) moves.dy = -1;
  if (hit(kKeyDown, KUI_PAD_DOWN)) moves.dy = 1;
  if (hit(kKeyLeft, KUI_PAD_LEFT)) moves.dx = -1;
  if (hit(kKeyRight, KUI_PAD_RIGHT)) moves.dx = 1;
  if (input.KeyHit(kKeyTab)) moves.tab = input.KeyDown(kKeyLeftShift) || input.KeyDown(kKeyRightShift) ? -1 : 1;
  if (hit(kKeyPageUp, KUI_PAD_PAGEBACK)) moves.page = -1;
  if (hit(kKeyPageDown, KUI_PAD_PAGEON)) moves.page = 1;
  return moves;
}

// An open combo menu: up and down move through its rows, Enter or A takes one, Escape or B
// closes it as it was.
void ComboMenuFrame(kui_TComboMenu& menu) {
  kui_TInput& input = kui_GUI::Input();
  kui_TTable& table = *menu.gTable;
  const TMoves moves = ReadMoves();
  if (moves.dy != 0 && table.CountItems() > 0) {
    const int row = std::clamp(table.SelectedItem() + moves.dy, 0, table.CountItems() - 1);
    table.SelectItem(row);
    table.KeepInView(row);
  }
  if (input.KeyHit(kKeyEnter) + input.PadHit(KUI_PAD_ACCEPT) > 0 && table.SelectedItem() >= 0) {
    menu.Choose(table.SelectedItem());
  } else if (input.KeyHit(kKeyEscape) + input.PadHit(KUI_PAD_BACK) > 0) {
    menu.gHidden = 1;
    menu.Deactivate();
  }
}

bool BackAvailable() {
  const kui_TGadget* back = kui_State().backGadget;
  if (!back || !kui_GUI::PopUps().empty()) return false;
  return Contains(Candidates(), back);
}

void Press(kui_TGadget& gadget, bool fromPad) {
  {
    const kui_TKeyPressScope byKey;
    gadget.PressByKey();
  }
  // Enter on a row goes on to what follows it (the screen's OK), so two presses choose.
  if (dynamic_cast<kui_TTable*>(&gadget)) kui_State().focused = Neighbour(&gadget, 1, Candidates());
  if (auto* field = dynamic_cast<kui_TTextField*>(&gadget); field && fromPad) kui_OpenKeyboard(field);
}

// Page Up and Page Down (a pad's shoulders) page the gadget in focus, or else the first list
// of the screen that pages, wherever the ring is: a table of results is read, not chosen from.
void Page(int pages, const std::vector<kui_TGadget*>& candidates) {
  kui_TGadget* focused = kui_State().ringShown ? kui_State().focused : nullptr;
  if (focused && focused->PageByKey(pages)) return;
  for (kui_TGadget* gadget : candidates) {
    if (gadget != focused && gadget->PageByKey(pages)) return;
  }
}

}  // namespace

void kui_FocusAfter(kui_TGadget* gadget) {
  kui_State().focused = Neighbour(gadget, 1, Candidates());
  kui_State().ringShown = kui_State().focused != nullptr;
}

void kui_GUI::SetKeyNavigation(bool on) { kui_State().keyNavigation = on; }
bool kui_GUI::KeyNavigation() { return kui_State().keyNavigation; }
void kui_GUI::SetBackGadget(kui_TGadget* gadget) { kui_State().backGadget = gadget; }
kui_TGadget* kui_GUI::FocusedGadget() { return kui_State().focused; }
bool kui_GUI::FocusRingShown() { return kui_State().ringShown && kui_State().focused; }

void kui_GUI::SetFocus(kui_TGadget* gadget) {
  // The screen just shown is followed first, so that its first visit does not move the ring on.
  FollowLayer();
  kui_State().focused = gadget;
  kui_State().ringShown = gadget != nullptr;
}

void kui_FocusFrame() {
  kui_TGUIState& s = kui_State();
  WatchMouse();
  FollowLayer();
  if (!s.keyNavigation) return;
  if (kui_KeyboardFrame()) return;
  kui_TInput& input = kui_GUI::Input();
  // A field being typed into has the keys; a pad on it brings up the on-screen keyboard. The
  // ring stays where it was: a message box typed into and finished answers Enter, as before.
  if (kui_TTextField* field = FieldBeingTyped()) {
    int pad = 0;
    for (int action = KUI_PAD_UP; action <= KUI_PAD_BACK; ++action) pad += input.PadHit(action);
    if (pad > 0) kui_OpenKeyboard(field);
    return;
  }
  if (kui_TComboMenu* menu = OpenMenu()) {
    ComboMenuFrame(*menu);
    return;
  }
  if (!kui_GUI::Extras().empty() && std::any_of(kui_GUI::Extras().begin(), kui_GUI::Extras().end(),
                                                  [](const kui_TGadget* extra) { return !extra->gHidden; })) {
    return;
  }
  const std::vector<kui_TGadget*> candidates = Candidates();
  if (!Contains(candidates, s.focused)) s.focused = nullptr;
  // A screen whose gadgets came after it opened (a list filled late) gets its ring then.
  if (!s.focused && s.ringShown) s.focused = FirstChoice();
  if (BackAvailable() && input.KeyHit(kKeyEscape) + input.PadHit(KUI_PAD_BACK) > 0) {
    const kui_TKeyPressScope byKey;
    s.backGadget->PressByKey();
    return;
  }
  const TMoves moves = ReadMoves();
  if (moves.page != 0) Page(moves.page, candidates);
  const bool moved = moves.dx != 0 || moves.dy != 0 || moves.tab != 0;
  const bool padAccept = input.PadHit(KUI_PAD_ACCEPT) > 0;
  if (!s.ringShown || !s.focused) {
    // After the mouse, the first key shows the ring where it was, or on the first gadget; it
    // moves and presses nothing, and an Enter left waiting meanwhile is let go with it.
    if (!moved && !padAccept) return;
    if (!s.focused) s.focused = FirstChoice();
    if (s.focused) s.ringShown = true;
    input.KeyHit(kKeyEnter);
    return;
  }
  if (moves.tab != 0) {
    s.focused = Neighbour(s.focused, moves.tab, candidates);
  } else if ((moves.dx != 0 || moves.dy != 0) && !s.focused->StepByKey(moves.dx, moves.dy)) {
    if (kui_TGadget* next = Nearest(*s.focused, moves.dx, moves.dy, candidates)) s.focused = next;
  }
  if (input.KeyHit(kKeyEnter) > 0) {
    Press(*s.focused, false);
  } else if (padAccept) {
    Press(*s.focused, true);
  }
}

void kui_DrawFocusRing(float x, float y, float w, float h) {
  kui_DrawStateSaver saved;
  // An amber ring, two pixels and a soft edge, breathing slowly: it stands out from the skin's
  // blues and greys and from the white of the captions.
  const float breath = 0.8f + 0.2f * std::sin(float(MilliSecs() % 1200) / 1200.0f * 6.2831853f);
  SetBlend(kBlendAlpha);
  SetColor(255, 186, 36);
  const float widths[] = {2, 1};
  const float alphas[] = {1.0f, 0.4f};
  float o = 2;
  for (int i = 0; i < 2; ++i) {
    const float t = widths[i];
    ::SetAlpha(breath * alphas[i]);
    DrawRect(x - o - t, y - o - t, w + 2 * (o + t), t);
    DrawRect(x - o - t, y + h + o, w + 2 * (o + t), t);
    DrawRect(x - o - t, y - o, t, h + 2 * o);
    DrawRect(x + w + o, y - o, t, h + 2 * o);
    o += t;
  }
}

void kui_DrawFocus() {
  const kui_TGUIState& s = kui_State();
  if (!s.keyNavigation) return;
  if (s.ringShown && s.focused && !kui_GUI::OnScreenKeyboardOpen() && !OpenMenu()) {
    const TRect r = RectOf(*s.focused);
    kui_DrawFocusRing(std::floor(r.x), std::floor(r.y), std::floor(r.w), std::floor(r.h));
  }
  if (const kui_TComboMenu* menu = OpenMenu(); menu && s.ringShown) {
    const kui_TTable& table = *menu->gTable;
    const int row = table.SelectedItem();
    if (row >= 0) {
      const float top = table.ScreenTop() + float((table.gIH + 2) * (row + table.gHeader) + table.gOY);
      if (top >= table.ScreenTop() && top + float(table.gIH) <= table.ScreenTop() + table.gH) {
        kui_DrawFocusRing(table.ScreenLeft(), top, table.gW, float(table.gIH));
      }
    }
  }
  kui_DrawKeyboard();
}
