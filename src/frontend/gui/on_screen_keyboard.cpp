/*
 * Runs a gamepad-driven on-screen keyboard for the text field held in kui_State().keyboardField,
 * which also serves as its open flag. kui_OpenKeyboard stores the field and puts the cursor on the
 * first letter row. Each kui_KeyboardFrame closes the keyboard if typing has ended. Otherwise it
 * turns pad moves into cursor moves over the table from Rows(), and presses into typing, deleting,
 * toggling capitals or finishing. kui_DrawKeyboard lays the same table out beside the field in the
 * skin's button colours and rings the chosen key. The cursor, keyboardRow and keyboardKey, always
 * indexes Rows(); Move keeps it there by wrapping.
 */
#include "frontend/gui/on_screen_keyboard.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "frontend/gui/button.h"
#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/gui_input.h"
#include "frontend/gui/gui_state.h"
#include "frontend/gui/skin_images.h"
#include "frontend/gui/text_field.h"
#include "locale/locale.h"
#include "platform/draw.h"
#include "platform/draw_state.h"

namespace {

// Key width and height, the gap between keys and the margin inside the panel, all in pixels.
constexpr float kKeyW = 34, kKeyH = 30, kGap = 4, kMargin = 10;
constexpr int kColumns = 10;

enum class TKeyAction { kType, kCapitals, kSpace, kDelete, kDone };

struct TKey {
  std::string label;  // a letter, or the text key of a special key
  int column;
  int span;
  TKeyAction action;
};

// Four rows of ten letters and digits, then the special keys.
const std::vector<std::vector<TKey>>& Rows() {
  // Built once, on the first call.
  static const std::vector<std::vector<TKey>> rows = [] {
    std::vector<std::vector<TKey>> made;
    for (const char* letters : {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM._!"}) {
      std::vector<TKey> row;
      // Reads ten characters from each string, so every letter row string must be exactly kColumns
      // long.
      for (int i = 0; i < kColumns; ++i) row.push_back({std::string(1, letters[i]), i, 1, TKeyAction::kType});
      made.push_back(row);
    }
    // The special keys span 2 + 4 + 2 + 2 = 10 columns, the width of a letter row; their labels
    // are locale text keys.
    made.push_back({{"osk_Shift", 0, 2, TKeyAction::kCapitals},
                    {"key_Space", 2, 4, TKeyAction::kSpace},
                    {"key_Backspace", 6, 2, TKeyAction::kDelete},
                    {"osk_Done", 8, 2, TKeyAction::kDone}});
    return made;
  }();
  return rows;
}

// Only kui_OpenKeyboard sets keyboardField, and it takes a kui_TTextField, so the static_cast
// matches.
kui_TTextField* Field() { return static_cast<kui_TTextField*>(kui_State().keyboardField); }

// 20 + 10 * 38 - 4 = 396 pixels wide; with 5 rows the height is 20 + 5 * 34 - 4 = 186.
float Width() { return kMargin * 2 + kColumns * (kKeyW + kGap) - kGap; }
float Height() { return kMargin * 2 + float(Rows().size()) * (kKeyH + kGap) - kGap; }

// Under the field, or over it when there is no room below; inside the screen.
void Place(float& x, float& y) {
  const kui_TTextField* field = Field();
  // Centred on the field, then kept on screen: at a width of 800, x stays in 0 to 404. On a screen
  // narrower than 396 the max makes the range just 0.
  x = std::clamp(field->ScreenLeft() + field->gW / 2 - Width() / 2, 0.0f,
                 std::max(0.0f, float(kui_GUI::ScreenWidth()) - Width()));
  y = field->ScreenTop() + field->gH + 6;
  // Flips above the field when it would pass the bottom of the screen; the flipped position is not
  // clamped against the top.
  if (y + Height() > float(kui_GUI::ScreenHeight())) y = field->ScreenTop() - 6 - Height();
}

std::string Label(const TKey& key) {
  // Special keys show their localized text; letters follow keyboardCapitals, and tolower leaves
  // digits and punctuation unchanged.
  if (key.action != TKeyAction::kType) return TLocale::getText(key.label);
  const bool capitals = kui_State().keyboardCapitals;
  return capitals ? key.label : std::string(1, char(std::tolower(static_cast<unsigned char>(key.label[0]))));
}

// The key of the row below or above whose middle is nearest to the middle of the key left.
int NearestKey(const std::vector<TKey>& row, float middle) {
  int best = 0;
  float bestGap = 1e9f;
  for (size_t i = 0; i < row.size(); ++i) {
    // Distance between column middles; the strict < keeps the leftmost key on a tie.
    const float gap = std::abs(float(row[i].column) + float(row[i].span) / 2 - middle);
    if (gap < bestGap) {
      best = int(i);
      bestGap = gap;
    }
  }
  return best;
}

void Move(int dx, int dy) {
  kui_TGUIState& s = kui_State();
  const auto& rows = Rows();
  if (dx != 0) {
    const int count = int(rows[size_t(s.keyboardRow)].size());
    // Adding count before % keeps the index non-negative: with 4 keys, key 0 and dx -1 give 3.
    s.keyboardKey = (s.keyboardKey + dx + count) % count;
  }
  if (dy != 0) {
    const TKey& key = rows[size_t(s.keyboardRow)][size_t(s.keyboardKey)];
    // The middle is taken before the row changes. Example: from Space (column 2, span 4, middle
    // 4), down wraps to row 0, where keys 3 and 4 both lie 0.5 away and key 3 wins.
    const float middle = float(key.column) + float(key.span) / 2;
    s.keyboardRow = (s.keyboardRow + dy + int(rows.size())) % int(rows.size());
    s.keyboardKey = NearestKey(rows[size_t(s.keyboardRow)], middle);
  }
}

void Finish() {
  // The field is read before kui_CloseKeyboard clears keyboardField.
  kui_TTextField* field = Field();
  kui_CloseKeyboard();
  if (!field) return;
  if (field->Editing()) field->Deactivate();
  // Moves the focus ring on from the field, as Tab would.
  kui_FocusAfter(field);
}

void Press() {
  kui_TGUIState& s = kui_State();
  const TKey& key = Rows()[size_t(s.keyboardRow)][size_t(s.keyboardKey)];
  kui_TTextField* field = Field();
  switch (key.action) {
    // Types the character the key shows, so the case follows keyboardCapitals.
    case TKeyAction::kType: field->Type(char32_t(static_cast<unsigned char>(Label(key)[0]))); break;
    case TKeyAction::kSpace: field->Type(U' '); break;
    case TKeyAction::kDelete: field->TextBackspace(); break;
    case TKeyAction::kCapitals: s.keyboardCapitals = !s.keyboardCapitals; break;
    case TKeyAction::kDone: Finish(); break;
  }
}

// The colours of the buttons beside the field, so that the keys look like the skin's buttons.
void KeyColours(kui_RGB& fill, kui_RGB& text, float& alpha) {
  // Defaults when the field has no panel or the panel has no button: white keys, black text,
  // opaque.
  fill = {255, 255, 255};
  text = {0, 0, 0};
  alpha = 1;
  const kui_TGadget* panel = Field()->GetPanel();
  if (!panel) return;
  // The first button among the panel's children supplies the colours.
  for (const kui_TGadget* child : panel->gChildren) {
    if (const auto* button = dynamic_cast<const kui_TButton*>(child)) {
      fill = button->gColour;
      text = button->gTextColour;
      alpha = button->gAlpha;
      return;
    }
  }
}

}  // namespace

void kui_OpenKeyboard(kui_TTextField* field) {
  kui_TGUIState& s = kui_State();
  if (!field) return;
  s.keyboardField = field;
  // Each opening starts on row 1, key 0 (Q), with capitals on.
  s.keyboardRow = 1;
  s.keyboardKey = 0;
  s.keyboardCapitals = true;
}

void kui_CloseKeyboard() { kui_State().keyboardField = nullptr; }

bool kui_GUI::OnScreenKeyboardOpen() { return kui_State().keyboardField != nullptr; }

bool kui_KeyboardFrame() {
  kui_TTextField* field = Field();
  if (!field) return false;
  // Typing ended another way (Enter, a click elsewhere): the keyboard goes with it.
  if (!field->Editing() || field->gHidden) {
    kui_CloseKeyboard();
    return false;
  }
  kui_TInput& input = kui_GUI::Input();
  // Every move is read each frame, so a frame with both left and right presses applies both.
  if (input.PadHit(KUI_PAD_LEFT)) Move(-1, 0);
  if (input.PadHit(KUI_PAD_RIGHT)) Move(1, 0);
  if (input.PadHit(KUI_PAD_UP)) Move(0, -1);
  if (input.PadHit(KUI_PAD_DOWN)) Move(0, 1);
  // B deletes directly, whichever key is chosen.
  if (input.PadHit(KUI_PAD_BACK)) field->TextBackspace();
  // Accept is read after the moves, so a press in the same frame types the key the moves landed
  // on.
  if (input.PadHit(KUI_PAD_ACCEPT)) Press();
  // False when Done just closed the keyboard during Press.
  return kui_State().keyboardField != nullptr;
}

void kui_DrawKeyboard() {
  if (!Field()) return;
  kui_DrawStateSaver saved;
  float x = 0, y = 0;
  Place(x, y);
  kui_RGB fill, text;
  float alpha = 1;
  KeyColours(fill, text, alpha);
  SetColor(40, 48, 64);
  ::SetAlpha(0.92f);
  kui_DrawNineSlice(kui_SkinImage("/graphics/panel.png"), x, y, Width(), Height());
  SetImageFont(Field()->gFont);
  const auto& rows = Rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t k = 0; k < rows[r].size(); ++k) {
      const TKey& key = rows[r][k];
      // Example: Space at column 2 is drawn at x + 10 + 76, and is 4 * 38 - 4 = 148 wide.
      const float kx = x + kMargin + float(key.column) * (kKeyW + kGap);
      const float ky = y + kMargin + float(r) * (kKeyH + kGap);
      const float kw = float(key.span) * (kKeyW + kGap) - kGap;
      const bool chosen = int(r) == kui_State().keyboardRow && int(k) == kui_State().keyboardKey;
      SetColor(fill[0], fill[1], fill[2]);
      ::SetAlpha(alpha);
      kui_DrawNineSlice(kui_SkinImage("/graphics/button.png"), kx, ky, kw, kKeyH);
      if (chosen) kui_DrawFocusRing(kx, ky, kw, kKeyH);
      const std::string label = Label(key);
      SetColor(text[0], text[1], text[2]);
      ::SetAlpha(1);
      // The label is centred on the key and truncated to whole pixels.
      DrawText(label, float(int(kx + kw / 2 - float(TextWidth(label)) / 2)),
               float(int(ky + kKeyH / 2 - float(TextHeight(label)) / 2)));
    }
  }
}
