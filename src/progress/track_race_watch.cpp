/*
 * Watches one race from outside the ships. Observe runs after each step and records several
 * things: which checkpoint lines any ship crossed, each ship's stuck and no-progress timers, the
 * first stuck, wrecked and missed-line sightings, and the field's best progress. Over and Progress
 * read that state to decide when to stop and how much of the race is behind. Report fills a
 * TTrackCheckReport with ship counts, finishers and best lap, then picks the first problem through
 * RaceProblem. Observe does nothing while the track's racestatus is 0, and its first active call
 * restarts every timer from that moment.
 */
#include "progress/track_race_watch.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "race/race.h"
#include "race/car.h"
#include "race/geometry.h"
#include "track/track.h"

namespace {

// The ship's move this step, from oldx,oldy to x,y, must cut the line. The cheap bounding-box test
// rejects most lines before the exact intersection, whose intercept must equal 1.
bool Crosses(const TCar& ship, const TWayLine& line) {
  const float x1 = float(line.x1), y1 = float(line.y1), x2 = float(line.x2), y2 = float(line.y2);
  if (!SegmentBoxesMeet(ship.oldx, ship.oldy, ship.x, ship.y, x1, y1, x2, y2)) return false;
  return TInterceptPoint::Intersect(ship.oldx, ship.oldy, ship.x, ship.y, x1, y1, x2, y2).intercept == 1;
}

int Lines() { return static_cast<int>(RaceTrack()->l_waylines.size()); }

// Checkpoint lines passed in order since the start: laps times lines, plus the last line.
int ShipProgress(const TCar& ship) { return std::max(0, ship.lapscomplete) * Lines() + ship.lastwayline; }

// Tile size in pixels, passed to report.Place with every position.
int Cell() { return static_cast<int>(RaceTrack()->mastertilesize); }

}  // namespace

// crossed_ holds one flag per checkpoint line in the track's list order. Each ship's anchor starts
// where it stands when the watch is built.
TTrackRaceWatch::TTrackRaceWatch() : crossed_(RaceTrack()->l_waylines.size(), false) {
  for (const TCar* ship : TCar::list()) ships_.push_back(TShipWatch{ship, ship->x, ship->y, GameTime, false});
}

void TTrackRaceWatch::Observe() {
  if (RaceTrack()->racestatus == 0) return;
  // The first step with the race under way restarts each ship's watch from where it stands, so
  // time spent waiting on the grid counts neither as stuck nor as no progress.
  if (!started_) {
    started_ = true;
    startTime_ = progressTime_ = GameTime;
    for (TShipWatch& w : ships_) w = TShipWatch{w.ship, w.ship->x, w.ship->y, GameTime, false, ShipProgress(*w.ship), GameTime};
  }
  // WatchStuck runs before WatchMissedLine in the same step, so a ship found stuck resets its
  // missed-line timer instead of also being reported as missing a line.
  for (TShipWatch& w : ships_) {
    WatchCrossings(*w.ship);
    WatchStuck(w);
    WatchWreck(*w.ship);
    WatchMissedLine(w);
  }
  // progressTime_ moves only when the best ShipProgress over the field rises; Stalled measures
  // from it.
  const int best = FieldProgress();
  if (best > bestProgress_) {
    bestProgress_ = best;
    progressTime_ = GameTime;
  }
}

void TTrackRaceWatch::WatchCrossings(const TCar& ship) {
  // A set flag stays set, so a line once crossed by any ship is never tested again.
  for (size_t i = 0; i < crossed_.size(); ++i) {
    if (!crossed_[i] && Crosses(ship, RaceTrack()->l_waylines[i])) crossed_[i] = true;
  }
}

void TTrackRaceWatch::WatchStuck(TShipWatch& w) {
  const TCar& ship = *w.ship;
  // A finished or wrecked ship is never stuck, so it neither holds Over back nor gets reported.
  if (ship.RaceIsOver()) {
    w.stuckNow = false;
    return;
  }
  // Leaving the kStuckRadius circle re-centres the anchor. Staying inside it makes the ship stuck
  // once kStuckMs have passed: with the anchor set at 5000 and GameTime at 15000, it is stuck.
  if (Distance(ship.x, ship.y, w.anchorx, w.anchory) > kStuckRadius) {
    w.anchorx = ship.x;
    w.anchory = ship.y;
    w.anchorTime = GameTime;
    w.stuckNow = false;
    return;
  }
  w.stuckNow = GameTime - w.anchorTime >= kStuckMs;
  // Only the first stuck ship is recorded, but every ship's stuckNow stays current for Over.
  if (!w.stuckNow || stuck_.seen) return;
  // Still hitting a wall within the time it has been stuck: it is pinned against one.
  stuck_ = TSighting{true, ship.name, int(ship.x), int(ship.y), GameTime - ship.lastwallcollision < kStuckMs};
}

void TTrackRaceWatch::WatchWreck(const TCar& ship) {
  // Only the first ship to reach 100 damage is kept.
  if (wreck_.seen || ship.damage < 100) return;
  wreck_ = TSighting{true, ship.name, int(ship.x), int(ship.y), false};
}

void TTrackRaceWatch::WatchMissedLine(TShipWatch& w) {
  const TCar& ship = *w.ship;
  const int progress = ShipProgress(ship);
  // Any change of progress, a finished ship or a stuck one restarts the timer. So only a ship that
  // moves yet gains no line for kMissedLineMs counts.
  if (progress != w.progress || ship.RaceIsOver() || w.stuckNow) {
    w.progress = progress;
    w.progressTime = GameTime;
    return;
  }
  // The next line wraps over 1..Lines(): with 8 lines, lastwayline 8 gives 8 % 8 + 1 = 1, and
  // lastwayline 3 gives 4. If no line has that id, nothing is recorded; if several do, the last
  // one in the list is used.
  if (missed_.seen || GameTime - w.progressTime < kMissedLineMs || Lines() == 0) return;
  // The line after the last one it crossed in order, which it keeps driving past.
  missedLine_ = ship.lastwayline % Lines() + 1;
  const TWayLine* line = nullptr;
  for (const TWayLine& l : RaceTrack()->l_waylines) {
    if (l.id == missedLine_) line = &l;
  }
  if (!line) return;
  missed_ = TSighting{true, ship.name, (line->x1 + line->x2) / 2, (line->y1 + line->y2) / 2, false};
}

int TTrackRaceWatch::FieldProgress() const {
  int best = 0;
  for (const TShipWatch& w : ships_) best = std::max(best, ShipProgress(*w.ship));
  return best;
}

bool TTrackRaceWatch::Stalled() const { return started_ && GameTime - progressTime_ > kStallMs; }

bool TTrackRaceWatch::Over() const {
  if (!started_) return false;
  // std::all_of is true for an empty ship list, so a started race with no ships is over at once.
  if (Stalled() || missed_.seen || GameTime - startTime_ > kRaceLimitMs) return true;
  return std::all_of(ships_.begin(), ships_.end(), [](const TShipWatch& w) { return w.ship->RaceIsOver() || w.stuckNow; });
}

float TTrackRaceWatch::Progress() const {
  if (ships_.empty()) return 0;
  // whole is laps times lines, at least 1. With 3 laps of 8 lines whole is 24, so a ship at
  // progress 12 adds 0.5 and a finished one adds 1.
  const float whole = float(std::max(1, RaceTrack()->totallaps * std::max(1, Lines())));
  float sum = 0;
  for (const TShipWatch& w : ships_) {
    sum += w.ship->RaceIsOver() ? 1.0f : std::min(1.0f, float(ShipProgress(*w.ship)) / whole);
  }
  return sum / float(ships_.size());
}

// The race's first problem, causes before effects: a ship that stopped getting on (a wall
// across the road strands everybody behind it), a line nobody crossed, lines crossed out of
// order, a ship wrecked, and last a race that simply did not end.
bool TTrackRaceWatch::RaceProblem(TTrackCheckReport& report) const {
  if (stuck_.seen) {
    report.problem = stuck_.atWall ? TTrackProblem::kShipStuckAtWall : TTrackProblem::kShipStuck;
    report.ship = stuck_.ship;
    report.Place(stuck_.x, stuck_.y, Cell());
    return true;
  }
  // allHome relies on Report having filled ships and finished first. When every ship finished,
  // uncrossed lines are not reported.
  const bool allHome = report.finished == report.ships;
  for (size_t i = 0; i < crossed_.size() && !allHome; ++i) {
    if (crossed_[i]) continue;
    const TWayLine& line = RaceTrack()->l_waylines[i];
    report.problem = TTrackProblem::kCheckpointNotCrossed;
    report.line = line.id;
    report.Place((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2, Cell());
    return true;
  }
  if (Stalled() && report.finished == 0) {
    report.problem = TTrackProblem::kCheckpointOutOfOrder;
    // The last line the best ship passed in order, and the one it never reached after it.
    const int lines = std::max(1, Lines());
    report.previous = (bestProgress_ - 1) % lines + 1;
    report.line = report.previous % lines + 1;
    return true;
  }
  if (missed_.seen) {
    report.problem = TTrackProblem::kShipMissesCheckpoint;
    report.ship = missed_.ship;
    report.line = missedLine_;
    report.Place(missed_.x, missed_.y, Cell());
    return true;
  }
  if (wreck_.seen) {
    report.problem = TTrackProblem::kShipWrecked;
    report.ship = wreck_.ship;
    report.Place(wreck_.x, wreck_.y, Cell());
    return true;
  }
  if (!allHome) {
    report.problem = TTrackProblem::kRaceUnfinished;
    // Whole minutes since the start, rounded down: 125000 ms gives 2.
    report.count = (GameTime - startTime_) / 60000;
    return true;
  }
  return false;
}

void TTrackRaceWatch::Report(TTrackCheckReport& report) const {
  // bestlap is not reset here, so a lap time already in the report is replaced only by a smaller
  // positive one.
  report.ships = static_cast<int>(ships_.size());
  report.finished = 0;
  for (const TShipWatch& w : ships_) {
    const TCar& ship = *w.ship;
    if (ship.racefinishtime > 0) ++report.finished;
    if (ship.bestlaptime > 0 && (report.bestlap == 0 || ship.bestlaptime < report.bestlap)) {
      report.bestlap = ship.bestlaptime;
      report.bestlapShip = ship.name;
    }
  }
  // A problem the caller set earlier is left as it is.
  if (report.problem == TTrackProblem::kNone) RaceProblem(report);
}
