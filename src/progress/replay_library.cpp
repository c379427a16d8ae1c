/*
 * Stores finished races as replay files in the save folder's Replays directory and lists, marks,
 * prunes and deletes them. SaveRaceReplay names the file from the track and start time, writes it
 * through WriteReplayFile, then calls PruneReplays. PruneReplays relies on ListReplays returning
 * entries newest first. Every read goes through ReadReplayFile, which caps the size before
 * decoding. The keep flag lives inside the replay itself, so marking a replay rewrites its whole
 * file.
 */
#include "progress/replay_library.h"

#include <algorithm>
#include <ctime>

#include "core/game_state.h"
#include "core/log.h"
#include "platform/dir_listing.h"
#include "platform/file_system.h"
#include "platform/open_stream.h"

namespace {

constexpr const char* kExtension = ".qxr";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// localtime_r converts into the caller's own tm, so no shared static buffer is involved.
std::tm LocalTime(int64_t secondsSince1970) {
  const std::time_t at = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  localtime_r(&at, &local);
  return local;
}

// "2026-12-13_203015": the race's start in a file name.
std::string FileTimeText(int64_t startedAt) {
  const std::tm local = LocalTime(startedAt);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &local);
  return text;
}

}  // namespace

// Track names may hold characters a file name should not: keep letters, digits, - and _.
std::string FileSafeName(const std::string& name) {
  std::string safe;
  // Works byte by byte, so a multi-byte UTF-8 character becomes one "_" per byte: "Aé" gives
  // "A__". An empty name gives "track", and longer results are cut to 64 bytes.
  for (unsigned char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    safe.push_back(plain ? static_cast<char>(c) : '_');
  }
  return safe.empty() ? "track" : safe.substr(0, 64);
}

std::string ReplayDateText(int64_t startedAt) {
  const std::tm local = LocalTime(startedAt);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string ReplayFolder() { return SaveFolder + "Replays/"; }

TReplayRead ReadReplayFile(const std::string& path) {
  TReplayRead result;
  StreamPtr stream = ReadStream(path);
  if (!stream) {
    result.reason = "the file cannot be opened";
    return result;
  }
  // The size is checked before ReadAll, so an oversized stream is never read into memory; a
  // negative Size is refused as well.
  if (stream->Size() < 0 || static_cast<size_t>(stream->Size()) > kReplayMaxBytes) {
    result.reason = "the file is too large to be a replay";
    return result;
  }
  return DecodeReplay(stream->ReadAll());
}

bool WriteReplayFile(const std::string& path, const TReplay& replay) {
  if (WriteFileReplacing(path, EncodeReplay(replay))) return true;
  Log("Replay could not be written: " + path, kLogError);
  return false;
}

std::string ReplayFileName(const TReplay& replay) {
  const std::string stem = FileSafeName(replay.track) + "_" + FileTimeText(replay.startedAt);
  std::string name = stem + kExtension;
  // Tries "_2" through "_999" while the path exists: two races on one track started in the same
  // second give "Track_2026-12-13_203015.qxr", then "Track_2026-12-13_203015_2.qxr".
  for (int n = 2; FileType(ReplayFolder() + name) != 0 && n < 1000; ++n) name = stem + "_" + std::to_string(n) + kExtension;
  return name;
}

std::string SaveRaceReplay(const TReplay& replay) {
  if (!CreateDir(ReplayFolder(), true)) {
    Log("Replay folder could not be made: " + ReplayFolder(), kLogError);
    return std::string();
  }
  const std::string path = ReplayFolder() + ReplayFileName(replay);
  if (!WriteReplayFile(path, replay)) return std::string();
  Log("Replay saved: " + path);
  // Pruning after the write counts the new replay among the kept twenty; a failed write returns
  // before any pruning.
  PruneReplays();
  return path;
}

void PruneReplays() {
  int unkept = 0;
  for (const TReplayEntry& entry : ListReplays()) {
    if (entry.replay.keep) continue;
    // Entries arrive newest first, so counting only unkept ones deletes everything past the
    // twentieth newest: with 23 unkept, the 3 oldest go. Kept replays, and files that fail to
    // read, are never removed here.
    if (++unkept > kReplaysKept) {
      DeleteFile(entry.path);
      Log("Replay removed to make room: " + entry.path);
    }
  }
}

std::vector<TReplayEntry> ListReplays() {
  std::vector<TReplayEntry> entries;
  DirListingPtr listing = ReadDir(ReplayFolder());
  if (!listing) return entries;
  // Next gives an empty name once the listing is exhausted.
  for (std::string name = listing->Next(); !name.empty(); name = listing->Next()) {
    if (!EndsWith(name, kExtension)) continue;
    const std::string path = ReplayFolder() + name;
    TReplayRead read = ReadReplayFile(path);
    if (!read.ok) {
      Log("Replay skipped (" + read.reason + "): " + path, kLogError);
      continue;
    }
    entries.push_back(TReplayEntry{path, name, std::move(read.replay)});
  }
  // Newest first by the race's start; the name breaks ties the same way every time.
  std::stable_sort(entries.begin(), entries.end(), [](const TReplayEntry& a, const TReplayEntry& b) {
    if (a.replay.startedAt != b.replay.startedAt) return a.replay.startedAt > b.replay.startedAt;
    // For equal starts the larger name comes first: "X_2.qxr" sorts before "X.qxr" because '_'
    // follows '.', so a later duplicate of that second counts as newer.
    return a.fileName > b.fileName;
  });
  return entries;
}

bool SetReplayKeep(const std::string& path, bool keep) {
  TReplayRead read = ReadReplayFile(path);
  if (!read.ok) {
    Log("Replay could not be marked (" + read.reason + "): " + path, kLogError);
    return false;
  }
  // The whole replay is decoded and re-encoded with only keep changed.
  read.replay.keep = keep;
  return WriteReplayFile(path, read.replay);
}

bool DeleteReplay(const std::string& path) {
  // DeleteFile reports success as nonzero; the outcome is logged at the normal level either way.
  const bool gone = DeleteFile(path) != 0;
  Log((gone ? "Replay deleted: " : "Replay could not be deleted: ") + path);
  return gone;
}
