// A ghost lap: the best time-trial lap on a track, kept as the ship's path over the lap
// (where it was and where it pointed at every update) and the times it crossed each
// checkpoint, so that a later lap can be raced against it and timed against it line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TGhostPoint {
  float x = 0, y = 0, direction = 0;
};

struct TGhostLap {
  std::string track;
  // SHA-256 (hex) of the track file the lap was driven on: a changed track has no ghost.
  std::string trackChecksum;
  // The team id of the ship, for its picture.
  int ship = 0;
  // The player's name when it came from the leaderboard; empty for one's own.
  std::string driver;
  int laptime = 0;
  // Milliseconds from the lap's start to the crossing of each checkpoint line after the
  // start line, in the order of the lines.
  std::vector<int> splits;
  // One point an update from the lap's start.
  std::vector<TGhostPoint> path;

  // Where the ghost is ms after its lap started, between the two updates around it; the
  // last point once its lap is over.
  TGhostPoint At(int ms, int updateInterval) const;
};

inline constexpr int kGhostFormatVersion = 1;
// The service's limit, and the reader's: a ghost of about four minutes a lap.
inline constexpr size_t kGhostMaxBytes = 64 * 1024;

// "QXGH", u16 version, texts (track, track SHA-256, driver), u8 ship, i32 lap time, u16
// splits and their i32 times, u32 points and their x, y (i16 pixels) and heading (u16 in
// 1/100 degree).
std::string EncodeGhost(const TGhostLap& ghost);
struct TGhostRead {
  bool ok = false;
  std::string reason;
  TGhostLap ghost;
};
TGhostRead DecodeGhost(std::string_view bytes);
