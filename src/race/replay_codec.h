// The replay file: a small binary format of ours, little-endian throughout.
//   "QXRP", u16 format version, then the race (see docs/ARCHITECTURE.md, "Replays").
// Reading trusts nothing: every count is bounded and every byte accounted for, and a file
// that is not whole gives a reason instead of a race.
#pragma once

#include <string>
#include <string_view>

#include "race/replay.h"

// 2 adds player 2's controls and who the computer drove; version 1 files are still read.
inline constexpr int kReplayFormatVersion = 3;
// Larger files are refused before they are read: a 30-minute race is about 20 KiB.
inline constexpr size_t kReplayMaxBytes = 4 * 1024 * 1024;
// About 74 hours of updates at 62 a second; a recording stops there.
inline constexpr uint32_t kReplayMaxUpdates = 1u << 24;
inline constexpr int kReplayMaxShips = 12;

// In the newest format, or in version 1 for a replay read from a version 1 file that holds
// nothing of a second player (so that it writes back to the very same bytes).
std::string EncodeReplay(const TReplay& replay);

struct TReplayRead {
  bool ok = false;
  // Why the bytes are not a replay, in a few words ("truncated", "format 7 is not supported").
  std::string reason;
  TReplay replay;
};
TReplayRead DecodeReplay(std::string_view bytes);
