// The track check: looks at a track's data, then races it with twelve computer ships for
// three laps on the virtual clock, and says whether it is sound and, if not, what to fix
// first. It runs on the one loaded track as it stands (the editor's work in memory, or a
// file just loaded) and leaves the game exactly as it found it.
#pragma once

#include <functional>

#include "progress/track_check_report.h"

// What the check asks of the layers above it: a race on the track as it stands, stepped on
// the virtual clock, and now and then a frame for the player to watch.
struct TTrackCheckCalls {
  // Starts a normal race of every ship, all driven by the computer, on the one track as it
  // stands, with these laps and difficulty; false when no race can start.
  std::function<bool(int laps, int difficulty)> startRace;
  // One step of the race on the virtual clock, the start sequence included.
  std::function<void()> step;
  // True once every ship's race is over.
  std::function<bool()> allShipsDone;
  // How much of the check is done, 0..1; false calls the check off. Called with the game's
  // own state in place (its clock, ships, messages), so that it may draw a frame. May be empty.
  std::function<bool(float done)> progress;
};

// The check's race: three laps on normal difficulty, the same seed every time.
inline constexpr int kTrackCheckLaps = 3;
inline constexpr unsigned kTrackCheckSeed = 16;

// Checks the one loaded track. The race has no weapon pads: it tests the road, not the
// fight, and a ship shot to pieces would say nothing about the track.
TTrackCheckReport CheckTrack(const TTrackCheckCalls& calls);
