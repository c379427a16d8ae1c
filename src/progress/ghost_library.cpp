/*
 * Stores one ghost per track in the save folder's Ghosts directory, named from the track.
 * LoadGhost reads and decodes a track's file and rejects anything too large, unreadable, or for
 * another track or checksum. SaveGhost encodes a ghost, enforces the same size limit and writes it
 * through WriteFileReplacing.
 */
#include "progress/ghost_library.h"

#include "core/game_state.h"
#include "core/log.h"
#include "platform/file_system.h"
#include "platform/open_stream.h"
#include "progress/replay_library.h"

std::string GhostPath(const std::string& track) { return SaveFolder + "Ghosts/" + FileSafeName(track) + ".qxg"; }

std::optional<TGhostLap> LoadGhost(const std::string& track, const std::string& trackChecksum) {
  StreamPtr stream = ReadStream(GhostPath(track));
  if (!stream) return std::nullopt;
  // A file larger than any ghost may be is refused unread.
  const TGhostRead read = stream->Size() > static_cast<int64_t>(kGhostMaxBytes)
                              ? TGhostRead{false, "the ghost is too large", {}}
                              : DecodeGhost(stream->ReadAll());
  if (!read.ok) {
    Log("Ghost skipped (" + read.reason + "): " + GhostPath(track), kLogError);
    return std::nullopt;
  }
  // Another track of the same file name, or this one changed since: not this track's ghost.
  if (read.ghost.track != track || read.ghost.trackChecksum != trackChecksum) return std::nullopt;
  return read.ghost;
}

bool SaveGhost(const TGhostLap& ghost) {
  const std::string bytes = EncodeGhost(ghost);
  const std::string path = GhostPath(ghost.track);
  // Checked on the encoded bytes before anything is written, so an oversized lap leaves the
  // existing ghost file as it was.
  if (bytes.size() > kGhostMaxBytes) {
    Log("Ghost not kept: a lap of " + std::to_string(ghost.path.size()) + " updates is longer than a ghost may be");
    return false;
  }
  // The directory is created before each write, in case the folder was removed since the last
  // save.
  if (CreateDir(SaveFolder + "Ghosts/", true) && WriteFileReplacing(path, bytes)) return true;
  Log("Ghost could not be written: " + path, kLogError);
  return false;
}
