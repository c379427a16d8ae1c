/*
 * Prints a track file's summary for --track-info. Built-in tracks are tried first, and the saved
 * tracks are tried only for a plain name. The file's data is read into a fresh TTrack, and
 * TrackInfoText describes it as one "column: value" line each. The status is 1 when neither
 * location opens.
 */
#include "shell/track_info.h"

#include <cstdio>

#include "platform/open_stream.h"
#include "shell/command_line.h"
#include "core/game_state.h"
#include "track/track.h"
#include "track/track_file.h"
#include "shell/command_messages.h"

namespace {

int UsedTrackCells(const TTrack& track) {
  int cells = 0;
  // Only the cells of tile_level[1] whose IsParent holds are counted; other levels add nothing.
  for (const auto& column : track.tile_level[1]) {
    for (const TTileData& cell : column) cells += cell.IsParent() ? 1 : 0;
  }
  return cells;
}

// The point counts of the racing lines that have points, in line order: "60, 59, 62, 60".
std::string RacingLinePoints(const TTrack& track) {
  std::string text;
  for (const TWayPointList& line : track.l_waypoints) {
    if (line.empty()) continue;
    // Empty lines are skipped, so the list shows counts but not which line each belongs to. The
    // comma goes only before the second and later counts.
    text += (text.empty() ? "" : ", ") + std::to_string(line.size());
  }
  return text.empty() ? "none" : text;
}

// Only a plain file name may reach the save folder's tracks.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::string TrackInfoText(const std::string& name, long long bytes, const TTrack& track) {
  std::string text;
  const auto line = [&text](const char* column, const std::string& value) { text += std::string(column) + ": " + value + "\n"; };
  line("name", name);
  line("bytes", std::to_string(bytes));
  line("colour", std::to_string(track.i_Colour));
  line("used track cells", std::to_string(UsedTrackCells(track)));
  line("objects", std::to_string(track.l_objects.size()));
  line("checkpoints", std::to_string(track.l_waylines.size()));
  line("points per used racing line", RacingLinePoints(track));
  line("pit points", std::to_string(track.l_pitwaypoints.size()));
  line("wall points", std::to_string(track.l_wallpoints.size()));
  return text;
}

int RunTrackInfo(const CommandLineOptions& options) {
  const std::string& name = options.trackInfo;
  StreamPtr stream = ReadStream(BuiltInTrackLocation(name));
  // A built-in track shadows a saved track with the same name.
  if (!stream && IsPlainName(name)) stream = ReadStream(SavedTrackPath(name));
  if (!stream) {
    TellNoSuchTrack(name);
    return 1;
  }
  // The size is taken from the stream before its data is read.
  const long long bytes = static_cast<long long>(stream->Size());
  TTrack track;
  ReadTrackData(*stream, track);
  stream->Close();
  std::fputs(TrackInfoText(name, bytes, track).c_str(), stdout);
  return 0;
}
