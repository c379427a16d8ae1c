#include "shell/race_start.h"

#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/gui/gui.h"
#include "platform/input.h"
#include "platform/gamepads.h"
#include "platform/joystick.h"
#include "race/car.h"
#include "race/race_control.h"
#include "race/race_hud.h"
#include "shell/gamepad_notices.h"
#include "shell/gui_events.h"
#include "shell/race_session.h"
#include "shell/render_race.h"
#include "track/track.h"

namespace {

constexpr int kEscape = 27;
constexpr int kLeftControl = 162;
constexpr int kKeyC = 67, kKeyD = 68, kKeyM = 77;

// Either player's pause control, or Escape; every source is read, so none keeps a stale press.
bool PauseAsked() {
  const bool second = PlayersAtControls() == 2 && ControlHit(kControlPause, 2);
  const bool first = ControlHit(kControlPause) != 0;
  return (KeyHit(kEscape) != 0) | first | second;
}

// The menus' keys work over the pause screen and the results, never while a player drives.
void KeepKeysForDriving() {
  const TCar* player = TCar::SelectPlayerCar();
  kui_GUI::SetKeyNavigation(Track->mode != kModeRacing || (player && player->RaceIsOver()));
}

void CheckDebugKeys() {
  if (!KeyDown(kLeftControl)) return;
  if (KeyHit(kKeyM)) DebugMode = DebugMode ? 0 : 1;
  if (!DebugMode) return;
  if (TCar* player = TCar::SelectPlayerCar(); player && KeyHit(kKeyD)) player->damage = player->damage <= 90 ? 100.0f : 0.0f;
  if (KeyHit(kKeyC)) Track->SetTrackColour(Track->i_Colour + 1);
}

}  // namespace

void PauseRace() {
  Log("Pause");
  if (Track->mode == kModePaused) {
    Track->mode = kModeRacing;
    TCar::PauseSound(0);
    EndPauseTime();
  } else {
    kui_ShowScreen("screen_racepaused");
    Track->mode = kModePaused;
    TCar::PauseSound(1);
    BeginPauseTime();
  }
  FlushKeys();
  FlushJoy();
}

void AbandonRace() {
  RaceType = kRaceNone;
  if (Track && Track->mode != kModeIdle) QuitRace();
}

void TMenuRaceClient::Step() { StepRace(); }

int TMenuRaceClient::ProcessEvents() {
  if (WindowCloseRequested()) {
    AbandonRace();
    return 1;
  }
  return ProcessGUIEvents();
}

void TMenuRaceClient::CheckInput() {
  // A pad pulled out mid-race pauses it: its player has lost the controls.
  const bool padGone = TellGamepadNotices();
  if (Track->mode == kModeRacing) {
    const TCar* player = TCar::SelectPlayerCar();
    if ((PauseAsked() || padGone) && !(player && player->RaceIsOver())) PauseRace();
    CheckDebugKeys();
  } else if (Track->mode == kModePaused && kui_CurrentScreenName() != "screen_options") {
    // B on a pad goes back into the race, as Escape does.
    if (PauseAsked() || PadMenuHit(TPadMenu::kBack)) PauseRace();
  }
  KeepKeysForDriving();
  Track->tilesize = Track->mastertilesize * Track->scale;
}

void TMenuRaceClient::Render(float tween) { RenderRace(tween); }

int StartRace(const std::string& trackName) {
  if (!LoadRaceTrack(trackName)) return 0;
  ResetRaceHud();
  TMenuRaceClient client;
  RaceEngine(client);
  kui_GUI::SetKeyNavigation(true);
  return 1;
}
