// Loading a track into the one TTrack, and saving the editor's work.
#include <algorithm>
#include <iterator>

#include "platform/digest.h"
#include "platform/file_system.h"
#include "platform/open_stream.h"
#include "core/game_state.h"
#include "core/log.h"
#include "track/tile_names.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

// The built-in copy comes first; a saved file is opened only when the name passes IsSafeTrackName.
StreamPtr OpenTrack(const std::string& name) {
  StreamPtr stream = ReadStream(BuiltInTrackLocation(name));
  if (!stream && IsSafeTrackName(name)) stream = ReadStream(SavedTrackPath(name));
  return stream;
}

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Reads the whole file from the same source LoadTrack would use.
bool ReadTrackFileBytes(const std::string& name, std::string& bytes) {
  StreamPtr stream = OpenTrack(name);
  if (!stream) return false;
  bytes = stream->ReadAll();
  stream->Close();
  return true;
}

std::string TrackFileChecksum(const std::string& name) {
  std::string bytes;
  // No track yields an empty string instead of a digest.
  return ReadTrackFileBytes(name, bytes) ? Sha256Hex(bytes) : std::string();
}

int TTrack::LoadTrack(const std::string& trackName, int startmusic) {
  Log("LoadTrack:" + trackName);
  // The track is erased before opening, so a name that cannot be found leaves an empty track, the
  // old name and a return of 0.
  EraseTrack();
  StreamPtr stream = OpenTrack(trackName);
  if (!stream) return 0;
  ReadTrackData(*stream, *this);
  stream->Close();
  name = trackName;
  PutOnGrid(startmusic);
  return 1;
}

// Refreshes lap record, ships, extents and scale for the new track, optionally starts the music,
// clears particles, then restarts the race clock at GameTime with gridstarttime at 0.
void TTrack::PutOnGrid(int startmusic) {
  LookUpLapRecord();
  Call(hooks.resetCars);
  UpdateMapExtent();
  UpdateTrackScale();
  if (startmusic) Call(hooks.startMusic);
  Call(hooks.clearParticles);
  racestarttime = GameTime;
  gridstarttime = 0;
  Call(hooks.flushMouse);
  Log("racestarttime: " + std::to_string(racestarttime));
}

int TTrack::SaveTrack(const std::string& trackName) {
  // Every grid tile name must appear exactly once, or the save is refused.
  const bool gridsOnce = std::all_of(std::begin(kGridTileNames), std::end(kGridTileNames),
                                     [this](const char* grid) { return CountTiles(grid) == 1; });
  if (!gridsOnce) {
    ShowMessage("CMESSAGE_EDITORWARNING_GRID");
    return 0;
  }
  const bool noRacingLine = std::all_of(l_waypoints.begin(), l_waypoints.end(),
                                        [](const TWayPointList& line) { return line.empty(); });
  // Missing racing lines, pit lane or checkpoints only warn; the save still goes ahead.
  if (noRacingLine) ShowMessage("CMESSAGE_EDITORWARNING_RACINGLINES");
  if (l_pitwaypoints.empty()) ShowMessage("CMESSAGE_EDITORWARNING_PITLANE");
  if (l_waylines.empty()) ShowMessage("CMESSAGE_EDITORWARNING_CHECKPOINTS");
  if (!IsSafeTrackName(trackName)) {
    Log("SaveTrack: not a usable track name: " + trackName, kLogError);
    ShowMessage("CMESSAGE_TRACKNAMEBAD");
    return 0;
  }
  // Written beside the old file first, so a full disk never costs the player the track.
  const std::string path = SavedTrackPath(trackName);
  // The data goes to a ".part" file that is renamed over the real path only after a write without
  // failure.
  const std::string temporary = path + ".part";
  StreamPtr stream = WriteStream(temporary);
  bool written = false;
  if (stream) {
    WriteTrackData(*stream, *this);
    stream->Close();
    written = !stream->Failed() && RenameFile(temporary, path);
  }
  if (!written) {
    // Any failure removes the partial file and leaves an existing save in place.
    DeleteFile(temporary);
    Log("SaveTrack: could not write " + path, kLogError);
    ShowMessage("CMESSAGE_TRACKNOTSAVED");
    return 0;
  }
  return 1;
}
