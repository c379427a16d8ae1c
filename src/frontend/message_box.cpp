/*
 * Runs a modal box over the current screen. RunMessageBox places the dimming layer and the centred
 * panel, then sets up the field, the buttons and the description. It opens both pop-ups and drives
 * frames itself until an answer comes from a button, a key, the pad, the window's close button or
 * the timeout. MessageBox and TimedQuestion only fill a TBoxRequest for it, and MessageBoxOpen is
 * 1 for the whole run. The field's text outlives the box, so callers can preset it before a box
 * and read it afterwards.
 */
#include "frontend/message_box.h"

#include "core/game_state.h"
#include "core/window_close.h"
#include "frontend/gui/button.h"
#include "frontend/gui/event.h"
#include "frontend/gui/label.h"
#include "frontend/gui/text_field.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "platform/gamepads.h"
#include "platform/clock.h"
#include "platform/input.h"

// Set on entry to RunMessageBox and reset only after both pop-ups are closed and the events
// cleared.
int MessageBoxOpen = 0;

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr const char* kBack = "pan_messageboxback";
constexpr const char* kFore = "pan_messageboxfore";

// Looked up on every call and not kept, so a missing gadget yields null and each caller checks for
// it.
kui_TTextField* Field() { return FindGadget<kui_TTextField>("pan_messageboxfore/txt_field"); }

void PlacePanels() {
  PlaceDimmingLayer();
  if (kui_TGadget* fore = kui_GUI::GetPanel(kFore)) {
    fore->SetAlpha(1);
    // Centres the foreground panel on the screen: with ScreenW 800 and a panel 400 wide it goes to
    // x 200.
    fore->PositionGadget(float(ScreenW / 2) - fore->gW / 2, float(ScreenH / 2) - fore->gH / 2);
  }
}

void PrepareField(int withField) {
  kui_TTextField* field = Field();
  if (!field) return;
  // Hidden first, so a box without a field never shows one left from an earlier box.
  field->Hide();
  if (!withField) return;
  field->Show();
  field->gMode = kui_TTextField::INPUT_MODE;
  // The cursor goes to the end of whatever text the field still holds, and the field is made
  // active so typing goes straight into it.
  field->SetCursor(int(field->GetText().size()));
  kui_GUI::SetActiveGadget(field);
}

void PrepareButtons(int mode, const std::string& yesText, const std::string& noText) {
  auto* yes = FindGadget<kui_TButton>("pan_messageboxfore/btn_yes");
  auto* no = FindGadget<kui_TButton>("pan_messageboxfore/btn_no");
  if (mode == 1) {
    if (yes) yes->SetText(yesText.empty() ? TLocale::getText("Yes") : yesText);
    if (no) no->SetText(noText.empty() ? TLocale::getText("No") : noText);
    // A notice centred Yes: a question puts it back, mirroring No about the box's middle.
    kui_TGadget* fore = kui_GUI::GetPanel(kFore);
    // Puts Yes as far from the right edge as No is from the left: a box 400 wide, No at x 40 and
    // Yes 120 wide puts Yes at 240, ending at 360.
    if (yes && no && fore) yes->PositionGadget(fore->gW - no->gX - yes->gW, yes->gY);
    if (yes) yes->Show();
    if (no) no->Show();
    return;
  }
  // Any mode other than 1 is a notice: Yes becomes a centred OK and No is hidden.
  if (yes) {
    yes->SetText(TLocale::getText("OK"));
    if (kui_TGadget* fore = kui_GUI::GetPanel(kFore)) yes->PositionGadget(fore->gW / 2 - yes->gW / 2, yes->gY);
    yes->Show();
  }
  if (no) no->Hide();
}

std::string Replaced(std::string text, const std::string& name, const std::string& value) {
  // The search resumes after the inserted value, so a value that itself contains name is not
  // replaced again.
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
    text.replace(at, name.size(), value);
  }
  return text;
}

// A negative secondsLeft leaves "$seconds" as written; a timed box replaces it from its first
// frame.
void SetDescription(const std::string& key, const std::string& item, int secondsLeft = -1) {
  std::string text = Replaced(TLocale::getText(key), "$item", item);
  if (secondsLeft >= 0) text = Replaced(text, "$seconds", std::to_string(secondsLeft));
  if (auto* label = FindGadget<kui_TLabel>("pan_messageboxfore/lbl_Description")) label->SetText(text);
}

bool FieldEditing() {
  const kui_TTextField* field = Field();
  return field && !field->gHidden && field->gMode == kui_TTextField::INPUT_MODE;
}

// The answer of this pass, or -1 while there is none.
int ReadAnswer() {
  int result = -1;
  // Drains every queued event in one pass; when both buttons were selected, the later one's answer
  // stands.
  while (kui_PollEvent() != 0) {
    const int id = kui_EventID();
    if (id == KUI_EVENT_GADGETOPEN || id == KUI_EVENT_GADGETCLOSE) PlayOpen();
    if (id != KUI_EVENT_GADGETSELECT) continue;
    PlayClick();
    const kui_TGadget* source = kui_EventSource();
    if (source == kui_FindGadget("pan_messageboxfore/btn_yes")) result = 1;
    if (source == kui_FindGadget("pan_messageboxfore/btn_no")) result = 0;
  }
  return result;
}

}  // namespace

void PlaceDimmingLayer() {
  if (kui_TGadget* back = kui_GUI::GetPanel(kBack)) {
    back->SetAlpha(0.5f);
    back->SetDimensions(float(ScreenW + 20), float(ScreenH + 20));
    back->PositionGadget(-10, -10);
  }
}

namespace {

struct TBoxRequest {
  std::string key;
  int mode = 0;
  std::string item, yesText, noText;
  int withField = 0;
  int timeoutMs = 0;  // 0: waits for an answer
};

int RunMessageBox(const TBoxRequest& box) {
  // Drops key hits made before the box opened, so the key that opened it does not answer it at
  // once.
  DiscardHits();
  MessageBoxOpen = 1;
  PlacePanels();
  PrepareField(box.withField);
  PrepareButtons(box.mode, box.yesText, box.noText);
  SetDescription(box.key, box.item);
  kui_GUI::OpenPopUp(kBack);
  kui_GUI::OpenPopUp(kFore);
  int result = -1;
  const int start = MilliSecs();
  int shownSeconds = -1;
  while (result < 0) {
    if (box.timeoutMs > 0) {
      const int left = box.timeoutMs - (MilliSecs() - start);
      // Counts the seconds down, and answers no once none is left.
      const int seconds = left > 0 ? (left + 999) / 1000 : 0;
      // The text is rebuilt only when the shown number changes; rounding up, 4001 ms left shows 5
      // and exactly 1000 shows 1.
      if (seconds != shownSeconds) SetDescription(box.key, box.item, shownSeconds = seconds);
      // Leaving here keeps result at -1, which the return turns into 0.
      if (left <= 0) break;
    }
    ScreenFrame();
    if (kui_TTextField* field = Field()) {
      if (FieldEditing()) {
        // One colour while the field takes typing and another otherwise, so the player can tell
        // whether Enter will answer.
        field->SetColour(255, 0, 0, 0, 0);
      } else {
        field->SetColour(0, 128, 0, 0, 0);
      }
    }
    if (!FieldEditing()) {
      // Enter answers yes only while the field is not being edited.
      if (KeyHit(kEnter)) result = 1;
      // B on a pad answers as Escape does.
      if (KeyHit(kEscape) + PadMenuHit(TPadMenu::kBack) > 0) result = 0;
    } else {
      // Escape while typing is not an answer, and must not become one once typing ends.
      KeyHit(kEscape);
    }
    // Buttons are read after the keys, so a click in the same frame replaces a key's answer.
    const int answer = ReadAnswer();
    if (answer >= 0) result = answer;
    // The window's close button answers no, so that it can always end the game.
    if (result < 0 && WindowCloseRequested()) result = 0;
  }
  kui_GUI::ClosePopUp(kFore);
  kui_GUI::ClosePopUp(kBack);
  // Events left from the box's frames are cleared so the screen underneath does not read them.
  kui_ClearEvents();
  MessageBoxOpen = 0;
  return result > 0 ? 1 : 0;
}

}  // namespace

int MessageBox(const std::string& key, int mode, const std::string& item, const std::string& yesText,
               const std::string& noText, int withField) {
  return RunMessageBox({key, mode, item, yesText, noText, withField, 0});
}

int TimedQuestion(const std::string& key, int timeoutMs, const std::string& yesText, const std::string& noText) {
  return RunMessageBox({key, 1, "", yesText, noText, 0, timeoutMs});
}

std::string MessageBoxFieldText() {
  const kui_TTextField* field = Field();
  return field ? field->GetText() : std::string();
}

void SetMessageBoxFieldText(const std::string& text) {
  if (kui_TTextField* field = Field()) field->SetText(text);
}
