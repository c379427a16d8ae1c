#include "race/lap_path_recorder.h"

#include <utility>

#include "core/game_state.h"
#include "race/car.h"

TLapPathRecorder::TLapPathRecorder(std::string track, std::string trackChecksum)
    : track_(std::move(track)), checksum_(std::move(trackChecksum)) {}

void TLapPathRecorder::Note(const TCar* ship) {
  if (!ship || ship->lapscomplete < 0) return;
  // A new start of the lap: a lap done, or the line crossed again (backwards and forwards).
  if (ship->lapstarttime != lapStart_) {
    if (ship->lapscomplete > laps_ && laps_ >= 0) LapDone(*ship);
    lapStart_ = ship->lapstarttime;
    splits_.clear();
    path_.clear();
    line_ = 1;
  }
  laps_ = ship->lapscomplete;
  if (ship->lastwayline > line_) splits_.push_back(GameTime - lapStart_);
  line_ = ship->lastwayline;
  // A lap too long for a ghost file keeps its start only; it is no one's best anyway.
  if ((path_.size() + 1) * 6 < kGhostMaxBytes) path_.push_back(TGhostPoint{ship->x, ship->y, ship->direction});
}

void TLapPathRecorder::LapDone(const TCar& ship) {
  const int laptime = ship.lastlaptime;
  if (laptime <= 0 || (best_ && best_->laptime <= laptime)) return;
  TGhostLap lap;
  lap.track = track_;
  lap.trackChecksum = checksum_;
  lap.ship = ship.id;
  lap.laptime = laptime;
  for (int split : splits_) {
    if (split <= laptime) lap.splits.push_back(split);
  }
  lap.path = path_;
  best_ = std::move(lap);
}
