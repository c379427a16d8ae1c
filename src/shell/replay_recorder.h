// Records the race being run: its set-up when it starts, each player's seven controls every
// step, and how it ended.
#pragma once

#include "race/race.h"
#include "race/replay.h"
#include "shell/race_session.h"

// The race as it was set up (its settings, track, seed and grid) as a replay without controls.
TReplay ReplayOfRaceSetUp();

class TReplayRecorder : public TRaceStepTap {
 public:
  // Takes the race as it now stands on the grid (after its set-up and seeding) and starts
  // noting the controls from its first step.
  void Begin();
  void BeforeStep() override;
  bool Recording() const { return recording_; }
  // The race so far, as a replay that ends as given, with the player's place and best lap.
  TReplay Take(TReplayEnding ending) const;
  void Stop() { recording_ = false; }
  // Notes no more steps but keeps what it has for the end of the race (a time trial the player
  // left: the ship driven home after it is not the player's lap).
  void Hold() { holding_ = true; }
  bool Holding() const { return holding_; }
  uint32_t Updates() const { return replay_.controls.Updates(); }

 private:
  TReplay replay_;
  bool recording_ = false;
  bool holding_ = false;
};

// The recorder of the race being played.
TReplayRecorder& RaceRecorder();
