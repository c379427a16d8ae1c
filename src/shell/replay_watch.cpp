#include "shell/replay_watch.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/announcements.h"
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/gui/gui.h"
#include "locale/locale.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"
#include "platform/draw.h"
#include "platform/gamepads.h"
#include "platform/input.h"
#include "race/car.h"
#include "race/race_control.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "shell/race_engine.h"
#include "shell/render_race.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"
#include "shell/replay_scrub.h"
#include "track/track.h"

namespace {

constexpr int kKeySpace = 32, kKeyEscape = 27, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyHome = 36;
// How far PageDown and PageUp (a pad's shoulders) jump.
constexpr int kJumpMs = 10000;
constexpr std::array<float, 5> kSpeeds = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr size_t kNormalSpeed = 2;

// The camera on the ship one place ahead (-1) or behind (+1) the watched one, round the field.
void WatchNeighbour(int step) {
  const auto& ships = TCar::list();
  if (ships.empty()) return;
  const TCar* watched = TCar::SelectCameraCar();
  size_t at = 0;
  for (size_t i = 0; i < ships.size(); ++i) {
    if (ships[i] == watched) at = i;
  }
  const size_t next = (at + ships.size() + static_cast<size_t>(step + static_cast<int>(ships.size()))) % ships.size();
  TCar::CameraShipId() = ships[next]->id;
}

std::string SpeedText(float speed) {
  char text[16];
  std::snprintf(text, sizeof text, speed < 1 ? "x%.2g" : "x%.0f", static_cast<double>(speed));
  return text;
}

class TReplayWatchClient : public RaceEngineClient {
 public:
  explicit TReplayWatchClient(TReplayPlayback& playback) : playback_(playback), scrubber_(playback) {}

  void Step() override {
    if (playback_.Over()) return;
    StepRace();
    scrubber_.Note();
  }
  int ProcessEvents() override { return leave_ || WindowCloseRequested() ? 1 : 0; }
  void CheckInput() override { Track->tilesize = Track->mastertilesize * Track->scale; }
  // The keys are read once a frame: a held or finished replay runs no step at all, and
  // would never hear Space or Escape in the step's own input. Stood still, it is drawn as
  // its last step left it, the camera with it (a new watched ship moves the cameras when
  // the frame lays its views out).
  void Render(float tween) override {
    ReadKeys();
    RenderRace(paused_ || playback_.Over() ? 1.0f : tween);
  }
  float TimeScale() const override { return paused_ || playback_.Over() ? 0.0f : kSpeeds[speed_]; }

  // The line over the view: what is watched, how fast, and the keys.
  void DrawOverlay() const {
    SetDrawState(255, 255, 255, 1, kBlendAlpha);
    SetScale(1, 1);
    const TCar* watched = TCar::SelectCameraCar();
    std::string state = TLocale::getText("Replay") + "  " + SpeedText(kSpeeds[speed_]);
    if (paused_) state += "  " + TLocale::getText("Paused");
    if (playback_.Over()) state += "  " + TLocale::getText("CMESSAGE_REPLAYOVER");
    if (watched) state += "  -  " + watched->name;
    DrawTextAligned(state, static_cast<float>(ScreenW / 2), 112, 1, 0, 0.6f, 1);
    DrawTextAligned(TLocale::getText("CMESSAGE_REPLAYKEYS"), static_cast<float>(ScreenW / 2),
                    static_cast<float>(ScreenH - 30), 1, 0, 0.4f, 0.8f);
    DrawTextAligned(TLocale::getText("CMESSAGE_REPLAYJUMPS"), static_cast<float>(ScreenW / 2),
                    static_cast<float>(ScreenH - 17), 1, 0, 0.4f, 0.8f);
    DrawProgressLine();
  }

 private:
  void ReadKeys() {
    if (KeyHit(kKeySpace)) paused_ = !paused_;
    if (KeyHit(kKeyLeft)) WatchNeighbour(-1);
    if (KeyHit(kKeyRight)) WatchNeighbour(1);
    if (KeyHit(kKeyUp) && speed_ + 1 < kSpeeds.size()) ++speed_;
    if (KeyHit(kKeyDown) && speed_ > 0) --speed_;
    if (KeyHit(kKeyPageDown) || PadMenuHit(TPadMenu::kPageOn)) scrubber_.JumpBy(kJumpMs);
    if (KeyHit(kKeyPageUp) || PadMenuHit(TPadMenu::kPageBack)) scrubber_.JumpBy(-kJumpMs);
    if (KeyHit(kKeyHome)) scrubber_.JumpTo(0);
    if (KeyHit(kKeyEscape)) leave_ = true;
  }

  // A thin line along the window's foot: how much of the replay has played.
  void DrawProgressLine() const {
    const float y = static_cast<float>(ScreenH - 4);
    SetDrawState(255, 255, 255, 0.25f, kBlendAlpha);
    DrawRect(0, y, static_cast<float>(ScreenW), 3);
    SetDrawState(95, 208, 255, 0.9f, kBlendAlpha);
    DrawRect(0, y, static_cast<float>(ScreenW) * scrubber_.Played(), 3);
    SetDrawState(255, 255, 255, 1, kBlendAlpha);
  }

  TReplayPlayback& playback_;
  TReplayScrubber scrubber_;
  bool paused_ = false;
  bool leave_ = false;
  size_t speed_ = kNormalSpeed;
};

// What watching borrows from the race view and gives back: the HUD's state and its
// interface, the race's hooks, the camera, the overlay, and the field (a watched time trial
// races one ship, and the replay's people drive the ships it names).
class TWatchScope {
 public:
  TWatchScope()
      : hud_(RaceHud),
        hooks_(true),
        overlay_(SetRaceOverlay(nullptr)),
        worldLayer_(SetRaceWorldLayer(nullptr)),
        ships_(TCar::list()) {
    for (const auto& ship : CarStore()) controllers_.push_back(ship->controller);
    RaceHud.drawInterface = nullptr;
    RaceHud.resultsOpened = nullptr;
    TCar::CameraShipId() = 0;
    FlushKeys();
  }
  ~TWatchScope() {
    SetRaceOverlay(overlay_);
    SetRaceWorldLayer(worldLayer_);
    TCar::CameraShipId() = 0;
    RaceHud = hud_;
    TCar::list() = ships_;
    for (size_t i = 0; i < controllers_.size() && i < CarStore().size(); ++i) CarStore()[i]->controller = controllers_[i];
    FlushKeys();
  }
  TWatchScope(const TWatchScope&) = delete;
  TWatchScope& operator=(const TWatchScope&) = delete;

 private:
  TRaceHud hud_;
  TQuietRaceHooks hooks_;
  std::function<void()> overlay_;
  std::function<void(float)> worldLayer_;
  std::vector<TCar*> ships_;
  std::vector<int> controllers_;
};

}  // namespace

bool WatchReplay(const TReplay& replay) {
  Log("Watch replay: " + replay.track);
  TWatchScope scope;
  {
    const TKeepTheMusic music;
    if (!PrepareReplayRace(replay)) return false;
  }
  // The record its race was run against; the laps in it set theirs as they come.
  Track->LookUpLapRecordAt(replay.startedAt);
  ResetRaceHud();
  TReplayPlayback playback(replay);
  TReplayWatchClient client(playback);
  SetRaceOverlay([&client] { client.DrawOverlay(); });
  RaceEngine(client);
  CallOffRace();
  return true;
}

void WatchRaceSoFar() {
  if (!Track || !RaceRecorder().Recording()) return;
  const TReplay soFar = RaceRecorder().Take(TReplayEnding::Finished);
  const int mode = Track->mode;
  const std::string screen = kui_CurrentScreenName();
  TCar::PauseSound(1);
  {
    const TStepTapsSetAside noRecording;
    WatchReplay(soFar);
    RerunRace(soFar);
  }
  Track->mode = mode;
  // A time trial already left stays left: its record ends where the player left, and the
  // results stay over it.
  if (RaceRecorder().Holding()) {
    if (const TCar* player = TCar::SelectPlayerCar()) Track->totallaps = std::max(0, player->lapscomplete);
  }
  // A paused race gets its sounds back when it goes on; one under the results at once.
  if (mode == kModePaused) {
    TCar::PauseSound(1);
  } else {
    TCar::PauseSound(0);
  }
  kui_ShowScreen(screen);
  Log("Back from the replay at update " + std::to_string(soFar.controls.Updates()));
}
