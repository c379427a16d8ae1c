/*
 * Runs a time trial as a race-step tap. Each step, BeforeStep reads the player's car, notes a
 * split at every new checkpoint line and a path point, and hands a finished lap to LapDone.
 * LapDone compares the lap with the raced ghost and with the kept best, and a faster lap is saved,
 * raced next, or both. ShowGap stamps the gap with the game time, so DrawGap can show it for a
 * while. TTimeTrialView holds the trial by reference, so it must be destroyed before the trial.
 */
#include "shell/time_trial.h"

#include <cstdio>
#include <cstdlib>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"
#include "progress/ghost_library.h"
#include "race/car.h"
#include "race/ghost_view.h"
#include "shell/render_race.h"
#include "shell/replay_recorder.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

// How long, in game milliseconds after ShowGap, DrawGap keeps the gap on screen.
constexpr int kGapShownMs = 2500;

}  // namespace

std::string GapText(int gapMs) {
  char text[24];
  const int whole = std::abs(gapMs);
  // Hundredths are cut off, not rounded, and only a positive gap gets '+'. For example 420 gives
  // "+0.42", -1105 gives "-1.10", and 0 gives "-0.00".
  std::snprintf(text, sizeof text, "%c%d.%02d", gapMs > 0 ? '+' : '-', whole / 1000, (whole % 1000) / 10);
  return text;
}

// A given ghost is raced instead of the kept one, but keptLaptime_ still comes from the kept one,
// so LapDone saves only laps that beat the save folder's best.
TTimeTrial::TTimeTrial(std::optional<TGhostLap> ghost) {
  const std::string track = Track ? Track->name : std::string();
  checksum_ = TrackFileChecksum(track);
  const std::optional<TGhostLap> kept = LoadGhost(track, checksum_);
  if (kept) keptLaptime_ = kept->laptime;
  ghost_ = ghost ? std::move(ghost) : kept;
  Log(ghost_ ? "Time trial against a ghost of " + std::to_string(ghost_->laptime) + " ms" : "Time trial without a ghost");
}

void TTimeTrial::BeforeStep() {
  const TCar* player = TCar::SelectPlayerCar();
  if (!player || player->lapscomplete < 0) return;
  // A new start of the lap: a lap done, or the line crossed again (backwards and forwards).
  if (player->lapstarttime != lapStart_) {
    // laps_ starts at -1, so the first lap start seen after construction counts as no lap. A start
    // change without a rise in lapscomplete only resets the lap's splits and path.
    if (player->lapscomplete > laps_ && laps_ >= 0) LapDone(player->lastlaptime);
    lapStart_ = player->lapstarttime;
    splits_.clear();
    path_.clear();
    line_ = 1;
  }
  laps_ = player->lapscomplete;
  // A split is noted only when lastwayline rises, so crossing a line backwards adds none.
  if (player->lastwayline > line_) NoteLine(player->lastwayline);
  line_ = player->lastwayline;
  // The path stops growing once its size times 6 reaches kGhostMaxBytes.
  if (path_.size() * 6 < kGhostMaxBytes) path_.push_back(TGhostPoint{player->x, player->y, player->direction});
}

void TTimeTrial::NoteLine(int line) {
  const int split = GameTime - lapStart_;
  const size_t index = splits_.size();
  splits_.push_back(split);
  if (ghost_ && index < ghost_->splits.size() && line >= 2) ShowGap(split - ghost_->splits[index]);
}

void TTimeTrial::LapDone(int laptime) {
  if (ghost_) ShowGap(laptime - ghost_->laptime);
  // Example: raced ghost 60000, kept 58000, lap 59000. Then beatsRaced is true and beatsKept is
  // false, so the lap is raced next but not saved.
  const bool beatsRaced = !ghost_ || laptime < ghost_->laptime;
  const bool beatsKept = keptLaptime_ <= 0 || laptime < keptLaptime_;
  if (!beatsRaced && !beatsKept) return;
  const TCar* player = TCar::SelectPlayerCar();
  TGhostLap ghost;
  ghost.track = Track->name;
  ghost.trackChecksum = checksum_;
  ghost.ship = player ? player->id : 1;
  ghost.laptime = laptime;
  ghost.splits = splits_;
  ghost.path = path_;
  Log("New ghost lap: " + std::to_string(laptime) + " ms");
  // The save folder keeps one's own best; a ghost from the leaderboard that was slower than
  // it does not make a slower lap the kept one.
  if (beatsKept && !checksum_.empty() && SaveGhost(ghost)) keptLaptime_ = laptime;
  // Raced from the next lap either way, even when the save folder is full.
  if (beatsRaced) ghost_ = std::move(ghost);
}

void TTimeTrial::ShowGap(int gap) {
  gap_ = gap;
  gapAt_ = GameTime;
}

void TTimeTrial::DrawGhost(float tween) const {
  const TCar* player = TCar::SelectPlayerCar();
  if (!ghost_ || !player || player->lapscomplete < 0 || lapStart_ == 0) return;
  // The time into the lap one update back, plus tween's share of an interval. Example: 1000 ms in,
  // UpdateInterval 20, tween 0.5 gives 990.
  const int ms = GameTime - lapStart_ - UpdateInterval + static_cast<int>(tween * static_cast<float>(UpdateInterval));
  DrawGhostShip(ghost_->At(ms, UpdateInterval), ghost_->ship, tween, GhostLabel(ghost_->driver));
}

void TTimeTrial::DrawGap() const {
  // gapAt_ stays -1 until the first ShowGap, so nothing is drawn before then.
  if (gapAt_ < 0 || GameTime - gapAt_ > kGapShownMs) return;
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  SetScale(1, 1);
  // Behind the ghost in red, ahead of it in green.
  if (gap_ > 0) {
    SetColor(255, 80, 80);
  } else {
    SetColor(90, 255, 120);
  }
  DrawTextAligned(GapText(gap_), static_cast<float>(ScreenW - 225), 150, 0, 0, 0.9f, 1);
  SetColor(255, 255, 255);
}

TTimeTrialView::TTimeTrialView(const TTimeTrial& trial) {
  // Both lambdas keep a reference to trial; the destructor removes them.
  SetRaceWorldLayer([&trial](float tween) { trial.DrawGhost(tween); });
  SetRaceOverlay([&trial] { trial.DrawGap(); });
}

TTimeTrialView::~TTimeTrialView() {
  SetRaceWorldLayer(nullptr);
  SetRaceOverlay(nullptr);
}
