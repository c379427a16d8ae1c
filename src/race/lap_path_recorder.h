// Records one ship's laps as ghost laps: where it was and where it pointed at every update,
// and the times it crossed each checkpoint line; keeps the fastest finished lap. The replay
// verifier makes the service's ghost of a verified time this way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "race/ghost_lap.h"

class TCar;

class TLapPathRecorder {
 public:
  // track and its file's checksum go into the ghosts it makes.
  TLapPathRecorder(std::string track, std::string trackChecksum);

  // Once an update, before the ship moves; ship may be null (nobody to follow).
  void Note(const TCar* ship);
  // The fastest lap finished so far, none before the first.
  const std::optional<TGhostLap>& Best() const { return best_; }

 private:
  void LapDone(const TCar& ship);

  std::string track_, checksum_;
  std::optional<TGhostLap> best_;
  int lapStart_ = 0;
  int laps_ = -1;
  int line_ = 0;
  std::vector<int> splits_;
  std::vector<TGhostPoint> path_;
};
