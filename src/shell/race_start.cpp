#include "shell/race_start.h"

#include <algorithm>
#include <optional>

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
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hud.h"
#include "shell/gamepad_notices.h"
#include "shell/gui_events.h"
#include "shell/race_session.h"
#include "shell/replay_recorder.h"
#include "shell/time_trial.h"
#include "progress/replay_library.h"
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

// Every player's race is over (finished or destroyed): the results are coming, and pausing
// no longer makes sense. A race of computer ships alone is never over for this.
bool PlayersDone() { return SeatsTaken() > 0 && !TCar::AnyPlayerRacing(); }

// The menus' keys work over the pause screen and the results, never while a player drives.
void KeepKeysForDriving() { kui_GUI::SetKeyNavigation(Track->mode != kModeRacing || PlayersDone()); }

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
  // The presses that paused or went on are spent; a key still held (accelerate, say) drives
  // on at once after Continue, as the pad's held buttons do.
  FlushKeyPresses();
  FlushJoy();
}

void AbandonRace() {
  RaceType = Race().settings.type = kRaceNone;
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
    if ((PauseAsked() || padGone) && !PlayersDone()) PauseRace();
    CheckDebugKeys();
  } else if (Track->mode == kModePaused && kui_CurrentScreenName() != "screen_options") {
    // B on a pad goes back into the race, as Escape does.
    if (PauseAsked() || PadMenuHit(TPadMenu::kBack)) PauseRace();
  }
  KeepKeysForDriving();
  Track->tilesize = Track->mastertilesize * Track->scale;
}

void TMenuRaceClient::Render(float tween) { RenderRace(tween); }

void RunRecordedRace(RaceEngineClient& client, const std::string& recordTo, TRaceStepTap* tap) {
  RaceRecorder().Begin();
  {
    const TStepTapScope recording(&RaceRecorder());
    const TStepTapScope extra(tap);
    RaceEngine(client);
  }
  const bool recorded = RaceRecorder().Recording();
  RaceRecorder().Stop();
  // A race the player left (from the pause screen or by closing the window) is not kept.
  if (Race().settings.type == kRaceNone || !recorded) return;
  const TReplay replay = RaceRecorder().Take(TReplayEnding::Finished);
  SaveRaceReplay(replay);
  if (!recordTo.empty() && !WriteReplayFile(recordTo, replay)) Log("Replay could not be written: " + recordTo, kLogError);
}

namespace {

void RunTimeTrial(RaceEngineClient& client, const std::string& recordTo, std::optional<TGhostLap> ghost) {
  TTimeTrial trial(std::move(ghost));
  const TTimeTrialView view(trial);
  RunRecordedRace(client, recordTo, &trial);
  TCar::RaceAllShips();
}

}  // namespace

int StartTimeTrial(const std::string& trackName, const TGhostLap& ghost) {
  RaceType = kRaceTimeTrial;
  if (!LoadRaceTrack(trackName)) return 0;
  ResetRaceHud();
  TMenuRaceClient client;
  RunTimeTrial(client, "", ghost);
  return 1;
}

void EndTimeTrial() {
  RaceRecorder().Hold();
  if (TCar* player = TCar::SelectPlayerCar()) {
    Track->totallaps = std::max(0, player->lapscomplete);
    // The trial ends where its last lap did, and its time is its laps', as a finished race's
    // is; without a lap it has none (-1), so that the drive home cannot make one up.
    player->racefinishtime = player->lapscomplete > 0 ? player->lapstarttime - Track->racestarttime : -1;
  }
  if (Track->mode == kModePaused) PauseRace();
}

void RunRaceInWindow(RaceEngineClient& client, const std::string& recordTo) {
  if (Race().settings.type == kRaceTimeTrial) {
    // A time trial raced one ship: the next race has the whole field again.
    RunTimeTrial(client, recordTo, std::nullopt);
  } else {
    RunRecordedRace(client, recordTo);
  }
}

int StartRace(const std::string& trackName) {
  if (!LoadRaceTrack(trackName)) return 0;
  ResetRaceHud();
  TMenuRaceClient client;
  RunRaceInWindow(client);
  kui_GUI::SetKeyNavigation(true);
  return 1;
}
