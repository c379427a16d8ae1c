// The track check's own race: a copy of the one track to race on, twelve ships of its own, no
// hooks (no record, achievement or result reaches the player), its own settings, clock and
// random numbers from a fixed seed, and nobody watching or listening. So the check says the
// same of the same track every time, and the editor finds its track, ships and view exactly
// as they were.
#pragma once

#include <cstdint>

#include "race/race.h"

class TTrack;

class TTrackCheckScope {
 public:
  // The check's race on a copy of the game's track, put in place for the scope's length.
  TTrackCheckScope(const TTrack& track, uint64_t seed);
  TTrackCheckScope(const TTrackCheckScope&) = delete;
  TTrackCheckScope& operator=(const TTrackCheckScope&) = delete;

  TRace& race() { return race_; }

  // Runs fn with the game's own race in place, then the check's again: a frame drawn in the
  // middle of the check sees, and moves on, only the game.
  template <class Fn>
  auto Outside(Fn fn) {
    const TRaceInPlace game(GameRace());
    return fn();
  }

 private:
  TRace race_;
  TRaceInPlace inPlace_;
};
