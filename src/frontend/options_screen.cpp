/*
 * Loads and saves the options in the game database and runs the options screen. OpenOptions lists
 * the languages, and RefreshOptionsPanel copies globals into the sliders, check boxes, labels and
 * control buttons. OptionsAction writes a changed gadget back into the globals, and ConfirmOptions
 * saves them and returns to the paused race or the start screen. A binding is captured by
 * CaptureControl, whose GetKey runs its own frame loop until an input is held, 5 seconds pass or
 * the window is asked to close. While a race is paused, the lap count, language and progress reset
 * are hidden.
 */
#include "frontend/options_screen.h"

#include <string>
#include <vector>

#include "core/control_bindings.h"
#include "core/controls.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/gui/button.h"
#include "frontend/gui/check_box.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/event.h"
#include "frontend/gui/label.h"
#include "frontend/gui/slider.h"
#include "frontend/display_options.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/languages.h"
#include "locale/locale.h"
#include "platform/audio_channel.h"
#include "platform/gamepads.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "progress/progress_reset.h"
#include "race/screen_message.h"
#include "track/track.h"

namespace {

// The five lap counts the laps slider steps through; the slider holds positions 1 to 5, not lap
// counts.
constexpr int kLapChoices[5] = {3, 5, 7, 10, 15};
// How long GetKey waits for an input, and how long its prompt stays on screen.
constexpr int kCaptureMs = 5000;
// A raw joystick axis counts as held only beyond this.
constexpr float kAxisLimit = 0.4f;

// Player 2's button and column carry a "2" after player 1's names.
struct TControlButton {
  const char* button;
  const char* column;
  int control;
};
constexpr TControlButton kControlButtons[6] = {
    {"btn_left", "keyleft", kControlLeft},   {"btn_right", "keyright", kControlRight},
    {"btn_up", "keyup", kControlAccelerate}, {"btn_down", "keydown", kControlBrake},
    {"btn_pause", "keypause", kControlPause}, {"btn_shoot", "keyshoot", kControlShoot}};
constexpr int kPlayers = 2;

// For player 2, "btn_left" becomes "btn_left2" and the column "keyleft" becomes "keyleft2".
std::string ForPlayer(const char* name, int player) { return player == 2 ? std::string(name) + "2" : name; }

template <class T>
T* Option(const std::string& name) {
  return FindGadget<T>("pan_options/" + name);
}

int LapPosition(int laps) {
  for (int position = 1; position <= 5; ++position) {
    if (kLapChoices[position - 1] == laps) return position;
  }
  // 0 for a lap count not in the list, such as 4.
  return 0;
}

std::string ViewName(int size) {
  const char* const names[5] = {"Very Low", "Low", "Medium", "High", "Very High"};
  // Sizes outside 1 to 5 show as the bare number.
  return size >= 1 && size <= 5 ? TLocale::getText(names[size - 1]) : std::to_string(size);
}

// Paused only counts when a track exists.
bool RacePaused() { return Track && Track->mode == kModePaused; }

void SetSlider(const char* name, int start, int end, int value) {
  if (auto* slider = Option<kui_TSlider>(name)) {
    slider->SetRange(start, end);
    slider->SetIncrement(1);
    slider->SetValue(value);
  }
  // The GUI's pending events are cleared after each slider is set.
  kui_ClearEvents();
}

void SetLabel(const char* name, const std::string& text) {
  if (auto* label = Option<kui_TLabel>(name)) label->SetText(text);
}

void SetCheck(const char* name, int state) {
  if (auto* box = Option<kui_TCheckBox>(name)) box->SetState(state);
}

void ApplyVolumes() {
  if (Channel5) Channel5->SetVolume(FxVolume);
  if (ScreenHooks.musicVolume) ScreenHooks.musicVolume(MusicVolume);
}

void RefreshSliders() {
  Log("Set Up Sliders");
  SetSlider("sld_laps", 1, 5, LapPosition(LapCount));
  SetSlider("sld_view", 1, 5, ViewSize);
  // Volumes from 0 to 1 sit on slider steps 0 to 10: 0.7 is step 7.
  SetSlider("sld_volumefx", 0, 10, static_cast<int>(FxVolume * 10));
  SetSlider("sld_volumemusic", 0, 10, static_cast<int>(MusicVolume * 10));
}

void RefreshLabels() {
  SetLabel("lbl_lap", std::to_string(LapCount));
  SetLabel("lbl_view", ViewName(ViewSize));
  // The step times 10 as a percentage: step 7 reads "70%".
  SetLabel("lbl_volumefx", std::to_string(static_cast<int>(FxVolume * 10) * 10) + "%");
  SetLabel("lbl_volumemusic", std::to_string(static_cast<int>(MusicVolume * 10) * 10) + "%");
}

void RefreshControlButtons() {
  Log("Update Control Buttons");
  for (int player = 1; player <= kPlayers; ++player) {
    for (const TControlButton& entry : kControlButtons) {
      auto* button = Option<kui_TButton>(ForPlayer(entry.button, player));
      // Each button shows ControlName of that control's current binding for that player.
      if (button) button->SetText(ControlName(entry.control, player));
    }
  }
  Log("PanelSetupComplete");
}

// A gamepad input held now, as a binding code; 0 when none. Sticks count past 0.5, so that a
// stick resting a little off centre is not taken.
bool RawJoystickHeld() {
  // Raw buttons 0 to 31, the same range InputHeld turns into codes -1 to -32.
  for (int button = 0; button < 32; ++button) {
    if (JoyDown(button)) return true;
  }
  return false;
}

int PadCodeHeld() {
  // Below 0 means nothing held; below kPadAxisHeld is a button; from there on each axis takes two
  // codes.
  const int held = PadInputHeld(0.5f);
  if (held < 0) return 0;
  if (held < kPadAxisHeld) return PadButtonCode(held);
  // kPadAxisHeld + 3 gives axis 1 with the flag true; kPadAxisHeld + 4 gives axis 2 with it false.
  return PadAxisCode((held - kPadAxisHeld) / 2, (held - kPadAxisHeld) % 2 == 1);
}

// The first input held down now, or 0: keys 0 to 255, then a gamepad's buttons and sticks,
// then (with a joystick SDL has no mapping for) its buttons and the three axes pushed past 0.4.
int InputHeld(bool padsToo) {
  // Keys come before pads, and the lowest held key code wins.
  for (int code = 0; code <= 255; ++code) {
    if (KeyDown(code)) return code;
  }
  // Without padsToo only keys count; GetKey asks this way until the pads are let go.
  if (!padsToo) return 0;
  if (const int pad = PadCodeHeld()) return pad;
  // A mapped pad is also a raw joystick; its raw inputs would shadow its standard names.
  if (JoyCountCache == 0 || PadCount() > 0) return 0;
  for (int button = 0; button < 32; ++button) {
    // Raw joystick codes are negative, apart from key codes: button 0 gives -1, button 31 gives
    // -32, and the axes give -100 to -105.
    if (JoyDown(button)) return -(button + 1);
  }
  if (JoyX() < -kAxisLimit) return -100;
  if (JoyX() > kAxisLimit) return -101;
  if (JoyY() < -kAxisLimit) return -102;
  if (JoyY() > kAxisLimit) return -103;
  if (JoyZ() > -1.1f && JoyZ() < -kAxisLimit) return -104;
  if (JoyZ() > -1.1f && JoyZ() > kAxisLimit) return -105;
  return 0;
}



}  // namespace

void LoadOptions() {
  Log("LoadOptions");
  LapCount = DbGetInt("laps", "options", 1);
  ViewSize = DbGetInt("view", "options", 1);
  ShowMap = DbGetInt("map", "options", 1);
  BombZoom = DbGetInt("bombzoom", "options", 1);
  FxVolume = DbGetFloat("volfx", "options", 1);
  MusicVolume = DbGetFloat("volmusic", "options", 1);
  // Player 1's control columns are read without a fallback, unlike player 2's below.
  for (const TControlButton& entry : kControlButtons) Controls[entry.control] = DbGetInt(entry.column, "options", 1);
  // A database the game could not add player 2's columns to (read-only) gives the defaults.
  for (const TControlButton& entry : kControlButtons) {
    Controls2[entry.control] =
        DbTryGetInt(ForPlayer(entry.column, 2), "options", 1).value_or(kDefaultControls2[entry.control]);
  }
  Rumble = DbTryGetInt("rumble", "options", 1).value_or(1);
  Assist = DbTryGetInt("assist", "options", 1).value_or(0);
  // Run after both sets of bindings are loaded, with the cached joystick count.
  CheckControls(JoyCountCache);
}

int SaveOptions() {
  // Every change goes to DbChange as one list, and its result is what ConfirmOptions checks; the
  // language is not among them.
  std::vector<std::string> changes = {
      DbSetIntStatement("options", "laps", LapCount, 1),      DbSetIntStatement("options", "view", ViewSize, 1),
      DbSetFloatStatement("options", "volfx", FxVolume, 1),   DbSetFloatStatement("options", "volmusic", MusicVolume, 1),
      DbSetIntStatement("options", "map", ShowMap, 1),        DbSetIntStatement("options", "bombzoom", BombZoom, 1)};
  for (int player = 1; player <= kPlayers; ++player) {
    for (const TControlButton& entry : kControlButtons) {
      // Six columns per player, player 2's with the "2" suffix, each taken from BindingsOf for
      // that player.
      changes.push_back(
          DbSetIntStatement("options", ForPlayer(entry.column, player), BindingsOf(player)[entry.control], 1));
    }
  }
  changes.push_back(DbSetIntStatement("options", "rumble", Rumble, 1));
  changes.push_back(DbSetIntStatement("options", "assist", Assist, 1));
  return DbChange(changes);
}


void FillOptionsLanguages() {
  auto* box = Option<kui_TComboBox>("cmb_language");
  if (!box) return;
  box->ClearItems();
  const std::vector<std::string> codes = TLocale::getLocales();
  int current = -1;
  for (size_t i = 0; i < codes.size(); ++i) {
    box->AddItem(TLanguages::GetLanguage(codes[i], 1));
    // current stays -1 when the active locale is not among those offered.
    if (codes[i] == TLocale::GetCurrentLocale()) current = int(i);
  }
  box->SelectItem(current);
}

void OpenOptions() {
  Log("SetUpScreen_Options");
  kui_ShowScreen("screen_options");
  // Languages first, then the rest of the panel.
  FillOptionsLanguages();
  RefreshOptionsPanel();
}

std::string OptionsLanguage() {
  const auto* box = Option<kui_TComboBox>("cmb_language");
  const std::vector<std::string> codes = TLocale::getLocales();
  const int chosen = box ? box->SelectedItem() : -1;
  // Empty when nothing is chosen or the index is beyond the locale list.
  return chosen >= 0 && chosen < int(codes.size()) ? codes[size_t(chosen)] : std::string();
}

void RefreshOptionsPanel() {
  Log("SetUpPanel_Options");
  // Screen messages, such as GetKey's prompt, and pending GUI events are cleared before the
  // gadgets are refilled.
  TScreenMessage::ClearAll();
  kui_ClearEvents();
  ShowGadget("pan_options/btn_ok", true);
  ShowGadget("pan_options/chk_fullscreen", false);
  ApplyVolumes();
  ShowGadget("pan_options/sld_laps", !RacePaused());
  // A new language starts the game afresh, which a paused race cannot survive.
  ShowGadget("pan_options/lbl_languagename", !RacePaused());
  ShowGadget("pan_options/cmb_language", !RacePaused());
  // Progress is not taken away under a race that is still to be settled.
  ShowGadget("pan_options/btn_reset", !RacePaused());
  if (RacePaused()) Track->UpdateTrackScale();
  RefreshSliders();
  SetCheck("chk_map", ShowMap);
  SetCheck("chk_fullscreen", FullScreen);
  SetCheck("chk_bomb", BombZoom);
  SetCheck("chk_rumble", Rumble);
  SetCheck("chk_assist", Assist);
  RefreshLabels();
  RefreshDisplayOptions();
  RefreshControlButtons();
}

void OptionsAction(const kui_TGadget& source) {
  // Gadgets of the display options are handled there and go no further.
  if (DisplayOptionChanged(source)) return;
  const std::string name = source.gName;
  if (const auto* box = dynamic_cast<const kui_TCheckBox*>(&source)) {
    if (name == "chk_map") ShowMap = box->GetState();
    if (name == "chk_bomb") BombZoom = box->GetState();
    if (name == "chk_rumble") Rumble = box->GetState();
    if (name == "chk_assist") Assist = box->GetState();
    // Check boxes only change globals; the box already shows its own state, so no refresh follows.
    return;
  }
  const auto* slider = dynamic_cast<const kui_TSlider*>(&source);
  if (!slider) return;
  const int value = slider->GetValue();
  // Positions outside 1 to 5 leave LapCount as it was; position 4 sets 10 laps.
  if (name == "sld_laps" && value >= 1 && value <= 5) LapCount = kLapChoices[value - 1];
  if (name == "sld_view") ViewSize = value;
  if (name == "sld_volumefx") FxVolume = static_cast<float>(value) / 10;
  if (name == "sld_volumemusic") MusicVolume = static_cast<float>(value) / 10;
  // Any of the four sliders refreshes the whole panel so its label follows: volume step 3 reads
  // "30%".
  if (name == "sld_laps" || name == "sld_view" || name == "sld_volumefx" || name == "sld_volumemusic") {
    RefreshOptionsPanel();
  }
}

void CaptureControl(int control, int player) {
  // A timeout or a close request stores GetKey's 0 as the binding.
  BindingsOf(player)[control] = GetKey();
  // Keys and joystick are flushed so the captured press does not carry on into later frames.
  FlushKeys();
  FlushJoy();
  ResolveBinding(control, player);
  // The refresh shows OK again, which GetKey hid, along with the new binding's name.
  RefreshOptionsPanel();
}

void ConfirmOptions() {
  // A failed save is reported, but the screen is left all the same.
  if (!SaveOptions()) MessageBox("CMESSAGE_OPTIONSNOTSAVED", 0);
  if (RacePaused()) {
    kui_ShowScreen("screen_racepaused");
  } else {
    ShowStartScreen();
  }
}

void AskResetProgress() {
  // Two yes answers are needed; a no at either step stops with nothing reset.
  if (!MessageBox("CMESSAGE_RESETPROGRESS", 1)) return;
  if (!MessageBox("CMESSAGE_RESETPROGRESS_SURE", 1)) return;
  MessageBox(ResetProgress() ? "CMESSAGE_PROGRESSRESET" : "CMESSAGE_PROGRESSNOTRESET", 0);
}

int GetKey() {
  DiscardHits();
  // The joystick count is refreshed so InputHeld's raw fallback uses the current one.
  JoyCountCache = JoyCount();
  TScreenMessage::ClearAll();
  TScreenMessage::Create(ScreenW / 2, ScreenH - 40, TLocale::getText("CMESSAGE_GETKEY"), kCaptureMs, 0.7f);
  ShowGadget("pan_options/btn_ok", false);
  const int start = GameTime;
  // The pad button that opened the capture is still held: pads count once all are let go.
  bool padsFree = false;
  for (;;) {
    if (const int code = InputHeld(padsFree)) return code;
    // padsFree latches: once no pad input is held, and no raw button either where raw joysticks
    // are polled, pads count for the rest of the capture.
    padsFree = padsFree || (PadInputHeld(0.5f) < 0 && (JoyCountCache == 0 || PadCount() > 0 || !RawJoystickHeld()));
    // Both end the capture with 0.
    if (GameTime - start > kCaptureMs || WindowCloseRequested()) return 0;
    ScreenFrame();
  }
}
