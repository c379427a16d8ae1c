/*
 * Runs a 600x400 window before the game where the player picks language, window or full screen,
 * resolution and detail, and sees whether a joystick is found. RunSettingsWindow opens graphics,
 * loads the interface and fills the boxes from the saved settings and the available modes. It then
 * loops drawing and polling until Enter, OK, a language pick, Escape or a close request. Every
 * outcome except leaving saves the choices, and a language change then restarts the program.
 */
#include "shell/settings_window.h"

#include <string>
#include <vector>

#include "core/asset_loaders.h"
#include "core/draw_helpers.h"
#include "core/game_db.h"
#include "core/game_language.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/settings_modes.h"
#include "core/window_close.h"
#include "frontend/gui/button.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/event.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/screens.h"
#include "frontend/skin_setup.h"
#include "locale/languages.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "platform/joystick.h"
#include "platform/restart.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;
constexpr int kJoystickCheckMs = 1500;
constexpr int kEnter = 13, kEscape = 27;

// Holds what the loop and Save need: the mode list the resolution box was filled from and the
// language codes in the language box's order (Save maps the selected indices back through both),
// the two pictures, and the time of the last joystick check.
struct TSettingsWindow {
  TModeList modes;
  std::vector<std::string> languages;
  ImagePtr logo, flag;
  int lastJoystickCheck = 0;
};

kui_TComboBox* Combo(const char* name) { return FindGadget<kui_TComboBox>(std::string("pan_settings/") + name); }

// Gives -1 when the gadget is not found; otherwise it gives whatever the box reports as selected.
int Selected(const char* name) {
  const kui_TComboBox* box = Combo(name);
  return box ? box->SelectedItem() : -1;
}

void FillLanguages(TSettingsWindow& window, const std::string& current) {
  window.languages = TLocale::getLocales();
  kui_TComboBox* box = Combo("cmb_language");
  if (!box) return;
  int selected = -1;
  for (size_t i = 0; i < window.languages.size(); ++i) {
    box->AddItem(TLanguages::GetLanguage(window.languages[i], 1));
    if (window.languages[i] == current) selected = int(i);
  }
  // If the current language is not among the locales, selected stays -1 and that is what gets
  // passed to the box.
  box->SelectItem(selected);
}

void FillChoices(TSettingsWindow& window) {
  if (kui_TComboBox* box = Combo("cmb_screen")) {
    box->AddItem(TLocale::getText("settings_Window"));
    box->AddItem(TLocale::getText("settings_FullScreen"));
    box->SelectItem(static_cast<int>(LoadVariable(SettingsPath(), "fullscreen", 0, 1)));
  }
  if (auto* label = FindGadget<kui_TLabel>("pan_settings/lbl_detail")) label->SetText(TLocale::getText("settings_Graphics"));
  if (kui_TComboBox* box = Combo("cmb_detail")) {
    box->AddItem(TLocale::getText("settings_Low"));
    box->AddItem(TLocale::getText("settings_High"));
    box->SelectItem(static_cast<int>(LoadVariable(SettingsPath(), "detail", 0, 1)));
  }
  window.modes = ListModes(GraphicsModes(), SavedMode());
  if (kui_TComboBox* box = Combo("cmb_res")) {
    for (const TListedMode& mode : window.modes.modes) box->AddItem(mode.text);
    if (!window.modes.modes.empty()) box->SelectItem(window.modes.selected);
  }
  DebugMode = static_cast<int>(LoadVariable(SettingsPath(), "debug", 0, 1));
}

int Save(const TSettingsWindow& window) {
  TSettingsChoice choice;
  choice.resolution = Selected("cmb_res");
  // Screen and detail fall back to 0 (window, low) when their box gives -1. Resolution and
  // language pass -1 on as it is.
  choice.screen = std::max(0, Selected("cmb_screen"));
  choice.language = Selected("cmb_language");
  choice.detail = std::max(0, Selected("cmb_detail"));
  return SaveSettingsFromWindow(window.modes, window.languages, choice);
}

void CheckJoystick(TSettingsWindow& window) {
  // Checks at most once every 1500 ms. The driver is only asked again while the cached count is
  // still zero, so a found joystick stays found.
  if (MilliSecs() - window.lastJoystickCheck < kJoystickCheckMs) return;
  window.lastJoystickCheck = MilliSecs();
  if (JoyCountCache == 0) JoyCountCache = JoyCount();
  if (auto* label = FindGadget<kui_TLabel>("pan_settings/lbl_joypad")) {
    label->SetText(TLocale::getText(JoyCountCache > 0 ? "settings_JOYFOUND" : "settings_JOYNOTFOUND"));
  }
}

void DrawWindow(const TSettingsWindow& window) {
  Cls();
  kui_GUI::Refresh();
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  // Centres the logo on x=300, half of the 600-wide window: a 200-pixel-wide logo is drawn from
  // x=200.
  if (window.logo) DrawImage(window.logo.get(), float(300 - ImageWidth(window.logo.get()) / 2), 0);
  const kui_TGadget* languages = Combo("cmb_language");
  if (window.flag && languages) {
    // The flag goes 10 pixels right of the language box, at the box's position plus its parent's
    // offset, and is scaled to 30x20.
    DrawImageRect(window.flag.get(), languages->AbsoluteX() + languages->gParent->gX + languages->gW + 10,
                  languages->AbsoluteY() + languages->gParent->gY, 30, 20);
  }
}

// -1 while the player chooses; 1 confirmed; 0 leave; 2 the language changed.
int HandleEvents() {
  int result = -1;
  while (kui_PollEvent() != 0) {
    if (kui_EventID() != KUI_EVENT_GADGETSELECT) continue;
    const kui_TGadget* source = kui_EventSource();
    // Both checks run for every queued event, so the last matching event in a poll decides the
    // result.
    if (source == kui_FindGadget("pan_settings/btn_ok")) result = 1;
    if (source == kui_FindGadget("pan_settings/cmb_language")) result = 2;
  }
  return result;
}

int RunLoop(TSettingsWindow& window) {
  kui_ClearEvents();
  for (;;) {
    DrawWindow(window);
    PollSystem();
    int result = HandleEvents();
    CheckJoystick(window);
    // Enter is checked after the events, so it confirms even without a button press and overrides
    // a language pick made in the same frame.
    if (KeyHit(kEnter)) result = 1;
    Flip();
    if (result >= 0) return result;
    // Escape and the close request are only looked at when nothing else decided this frame, and
    // only after that frame has been flipped.
    if (KeyHit(kEscape) || WindowCloseRequested()) return 0;
  }
}

}  // namespace

int RunSettingsWindow(const std::string& requestedLanguage) {
  SetGraphicsTitle(AppTitle);
  if (!Graphics(kWidth, kHeight, 0, 60)) return 1;  // no display: the saved settings serve
  const std::string language = ChooseLanguage(requestedLanguage);
  Log("Settings window language: " + language);
  LoadInterface(language, true);
  kui_ShowScreen("screen_settings");
  TSettingsWindow window;
  window.logo = LoadImageChecked("Skin/Graphics/Buttons/LogoQX.png");
  window.flag = LoadImageChecked("Media/Nations/NationIm_" + TLocale::getText("Tag_NationId") + ".png");
  FillLanguages(window, language);
  FillChoices(window);
  HideMouse();
  const int result = RunLoop(window);
  // Both confirming (1) and a language change (2) write the choices, so the new language is saved
  // before the restart.
  if (result != 0) Save(window);
  window.logo.reset();
  window.flag.reset();
  kui_GUI::Reset();
  EndGraphics();
  if (result == 2) {
    Log("Language changed: restarting");
    // The database is closed before restarting, so the ending process leaves it closed.
    CloseGameDb();
    // The language just picked is the one to start in, whatever the command line asked.
    DropProgramOption("--lang");
    RestartProgram();
    return 0;  // the restart failed: the player starts the game again by hand
  }
  return result;
}
