// The saved replays: the save folder's "Replays/", the newest twenty kept, older ones removed
// unless the player marked them to keep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "race/replay_codec.h"

inline constexpr int kReplaysKept = 20;

// A track name as a part of a file name: letters, digits, - and _ kept, anything else "_".
std::string FileSafeName(const std::string& name);

// A replay's start as the list of replays shows it: "2026-12-13 20:30", local time.
std::string ReplayDateText(int64_t startedAt);

// SaveFolder + "Replays/".
std::string ReplayFolder();

// Reads a replay file; a file that cannot be read or is not a replay gives the reason.
TReplayRead ReadReplayFile(const std::string& path);
// Writes beside the destination first, then renames over it, so a full disk or a crash never
// leaves half a replay; false (and a log line) when the file could not be written.
bool WriteReplayFile(const std::string& path, const TReplay& replay);

// "<track>_<date>_<time>.qxr" for the race's start (local time), with "_2", "_3" ... added
// when a replay of that second exists.
std::string ReplayFileName(const TReplay& replay);
// Saves a finished race's replay in the folder and removes the oldest unkept replays beyond
// kReplaysKept. The path written, or "" when it could not be (logged; the race itself is
// never touched by a failure here).
std::string SaveRaceReplay(const TReplay& replay);
// Removes unkept replays, oldest first, until at most kReplaysKept unkept ones remain.
void PruneReplays();

struct TReplayEntry {
  std::string path;
  std::string fileName;
  // The replay's race (controls included: a replay is small).
  TReplay replay;
};
// The folder's readable replays, newest first; unreadable files are logged and left alone.
std::vector<TReplayEntry> ListReplays();
// Marks a replay to keep (or not) by rewriting it; false when that failed.
bool SetReplayKeep(const std::string& path, bool keep);
bool DeleteReplay(const std::string& path);
