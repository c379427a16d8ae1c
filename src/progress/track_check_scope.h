// What a track check borrows from the running game, and gives back whole. While the scope
// lives the game's state is swapped for the check's own: a copy of the one track to race on,
// no ships (the race makes twelve of its own), empty lists of screen messages, particles,
// weapons and announcements, no race hooks (no record, achievement or result reaches the
// player), its own race settings and camera, a virtual clock from 0, the random numbers from
// a fixed seed, and silence. So the check says the same of the same track every time, and
// the editor finds its track, ships and view exactly as they were.
#pragma once

#include <cstdint>
#include <memory>

class TTrackCheckScope {
 public:
  explicit TTrackCheckScope(uint64_t seed);
  ~TTrackCheckScope();
  TTrackCheckScope(const TTrackCheckScope&) = delete;
  TTrackCheckScope& operator=(const TTrackCheckScope&) = delete;

  // Runs fn with the game's own state in place, then takes the check's back: a frame drawn
  // in the middle of the check sees, and moves on, only the game.
  template <class Fn>
  auto Outside(Fn fn) {
    Swap();
    struct Back {
      TTrackCheckScope* scope;
      ~Back() { scope->Swap(); }
    } back{this};
    return fn();
  }

 private:
  // Exchanges everything borrowed between the game and the check.
  void Swap();

  // The check's side while the game's is in place, the game's while the check's is.
  struct TState;
  std::unique_ptr<TState> other_;
};
