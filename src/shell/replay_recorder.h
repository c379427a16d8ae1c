// Records the race being run: its set-up when it starts, the player's seven controls every
// step, and how it ended.
#pragma once

#include "race/replay.h"
#include "shell/race_session.h"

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
  uint32_t Updates() const { return replay_.controls.Updates(); }

 private:
  TReplay replay_;
  bool recording_ = false;
};

// The fingerprints a replay is checked against: the track file's bytes and the engine
// settings. Empty when the track cannot be read.
std::string TrackChecksum(const std::string& track);
std::string EngineSettingsChecksum();

// The recorder of the race being played, and its step tap installed for the length of a
// race: given back (to none, or to what was there) when the race is over.
TReplayRecorder& RaceRecorder();
class TRecordingTap {
 public:
  explicit TRecordingTap(TRaceStepTap* tap) : before_(StepTap()) { SetStepTap(tap); }
  ~TRecordingTap() { SetStepTap(before_); }
  TRecordingTap(const TRecordingTap&) = delete;
  TRecordingTap& operator=(const TRecordingTap&) = delete;

 private:
  TRaceStepTap* before_;
};
