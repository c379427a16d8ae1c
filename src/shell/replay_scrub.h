// Jumping about a watched replay: a saved race kept every two seconds of race as the replay
// plays (and as a jump runs past), so that a jump back is one race put back and at most two
// seconds run again without a sound or a frame, and a jump on runs only what lies between.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "race/race_state.h"
#include "shell/replay_playback.h"

class TReplayScrubber {
 public:
  // The playback as it stands after the race's set-up: its grid is the first saved race.
  explicit TReplayScrubber(TReplayPlayback& playback);
  // After every step of the watched race: the saved race, when one is due.
  void Note();
  // To the update (0 the grid, at most the last), the race as it stood there.
  void JumpTo(uint32_t update);
  // On (positive) or back by ms of race time.
  void JumpBy(int ms);
  // How far the replay has played, 0 .. 1.
  float Played() const;
  size_t SavedRaces() const { return kept_.size(); }

 private:
  // Steps quietly up to the update, noting saved races on the way.
  void RunTo(uint32_t update);

  // A saved race with the track's lap record as it stood then: the record is the save folder's,
  // not the race's, so the saved race leaves it out, and a jump back must not keep one set later.
  struct TKeptRace {
    TSavedRace race;
    int laprecord = 0;
    std::string lapholder;
    bool assisted = false;
  };
  void Keep(uint32_t update);

  TReplayPlayback& playback_;
  uint32_t every_;
  std::map<uint32_t, TKeptRace> kept_;
};
