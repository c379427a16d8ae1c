#include "progress/ghost_library.h"

#include <fstream>
#include <iterator>

#include "core/game_state.h"
#include "core/log.h"
#include "platform/file_system.h"
#include "progress/replay_library.h"

std::string GhostPath(const std::string& track) { return SaveFolder + "Ghosts/" + FileSafeName(track) + ".qxg"; }

std::optional<TGhostLap> LoadGhost(const std::string& track, const std::string& trackChecksum) {
  std::ifstream in(GhostPath(track), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (bytes.size() > kGhostMaxBytes) break;
  }
  const TGhostRead read = DecodeGhost(bytes);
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
  if (bytes.size() > kGhostMaxBytes) {
    Log("Ghost not kept: a lap of " + std::to_string(ghost.path.size()) + " updates is longer than a ghost may be");
    return false;
  }
  const std::string temporary = path + ".part";
  bool written = CreateDir(SaveFolder + "Ghosts/", true) != 0;
  if (written) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    written = out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
  }
  if (written && RenameFile(temporary, path)) return true;
  DeleteFile(temporary);
  Log("Ghost could not be written: " + path, kLogError);
  return false;
}
