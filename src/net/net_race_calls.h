// What an online race asks of the game above the network: to set a race up, to step it and
// to leave it. The server and the client are handed these, so the network knows no screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "race/replay.h"

struct TNetRaceCalls {
  // The server's race set up for the people's ships (team ids, person 1's first), given back
  // as its set-up: a replay without controls. False when the track does not load.
  std::function<bool(const std::vector<int>& ships, uint64_t seed, TReplay& setUp)> setUp;
  // A client's race set up as the server's set-up says; the reason when it cannot be.
  std::function<std::string(const TReplay& setUp)> prepare;
  // One step of the race in place; again when a client runs a rolled-back step once more.
  std::function<void(bool again)> step;
  // Every ship's race is over.
  std::function<bool()> over;
  // The race left as it ended (a TReplayEnding), its results settled.
  std::function<void(TReplayEnding ending)> finish;
  // A line for the log and the standard error (desyncs, refusals, people coming and going).
  std::function<void(const std::string& line)> say;
};
