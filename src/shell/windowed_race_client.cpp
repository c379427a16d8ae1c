// The race engine's passes in a window: stepping, the race keys, pausing, and the end once
// the player's results have been shown.
#include "platform/input.h"
#include "platform/joystick.h"
#include "race/car.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "shell/race_session.h"
#include "shell/render_race.h"
#include "shell/windowed_race.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

// The control index PauseAsked checks alongside Escape.
constexpr int kPauseControl = 4;
constexpr int kEscape = 27;
constexpr int kReturn = 13;
constexpr int kLeftControl = 162;
constexpr int kKeyC = 67, kKeyD = 68, kKeyM = 77;
constexpr int kExplosionToResultsMs = 2500;

bool PauseAsked() { return ControlHit(kPauseControl) || KeyHit(kEscape); }

void CheckDebugKeys() {
  // Left Control must be held; M toggles DebugMode, and D and C work only while it is on.
  if (!KeyDown(kLeftControl)) return;
  if (KeyHit(kKeyM)) DebugMode = DebugMode ? 0 : 1;
  if (!DebugMode) return;
  // Damage of 90 or less becomes 100, and more becomes 0. For example 95 goes to 0.
  if (TCar* player = TCar::SelectPlayerCar(); player && KeyHit(kKeyD)) player->damage = player->damage <= 90 ? 100.0f : 0.0f;
  if (KeyHit(kKeyC)) Track->SetTrackColour(Track->i_Colour + 1);
}

}  // namespace

// Toggles between paused and racing, pausing or resuming the car sounds and pause time to match.
// Pending keys and joystick input are then flushed.
void PauseRace() {
  Log("Pause");
  if (Track->mode == kModePaused) {
    Track->mode = kModeRacing;
    TCar::PauseSound(0);
    EndPauseTime();
  } else {
    Track->mode = kModePaused;
    TCar::PauseSound(1);
    BeginPauseTime();
  }
  FlushKeys();
  FlushJoy();
}

void TWindowedRaceClient::Step() { StepRace(); }

int TWindowedRaceClient::ProcessEvents() {
  if (AppTerminate()) {
    // closed_ records that the app is ending rather than that the race finished.
    closed_ = true;
    return 1;
  }
  const TCar* player = TCar::SelectPlayerCar();
  const bool over = player ? player->RaceIsOver() != 0 : AllShipsDone();
  if (!over || Track->mode != kModeRacing) return 0;
  // overSince_ is set on the first pass the race is seen over and is not reset here.
  if (overSince_ == 0) overSince_ = GameTime;
  // The results come 2.5 s after an explosion; then they stay a while, or until the player
  // has seen enough.
  const int shownAt = overSince_ + (player && player->dietime > 0 ? kExplosionToResultsMs : 0);
  if (GameTime > shownAt && (ControlHit(kControlShoot) || KeyHit(kReturn))) return 1;
  return GameTime > shownAt + kResultsShownMs ? 1 : 0;
}

void TWindowedRaceClient::CheckInput() {
  if (Track->mode == kModeRacing) {
    const TCar* player = TCar::SelectPlayerCar();
    // Once the player's race is over, the pause keys are ignored while racing.
    if (PauseAsked() && !(player && player->RaceIsOver())) PauseRace();
    CheckDebugKeys();
  } else if (Track->mode == kModePaused) {
    if (PauseAsked()) PauseRace();
  }
  // tilesize is rebuilt from mastertilesize and scale on every pass, in any mode.
  Track->tilesize = Track->mastertilesize * Track->scale;
}

void TWindowedRaceClient::Render(float tween) { RenderRace(tween); }
