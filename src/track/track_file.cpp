/*
 * Turns a track into a flat run of ints and back: the colour, both grid levels cell by cell, then
 * tagged records. Reading loops over tags until the stream ends and appends each record to the
 * track's lists, so it expects an erased track. Writing emits the same order, closing each racing
 * line with a tag 6 that the reader counts to move to the next list. TByteSink collects those
 * writes in memory so two tracks can be compared by bytes. The path helpers name embedded and
 * save-folder files, and list the saved ones.
 */
#include "track/track_file.h"

#include <utility>

#include "platform/dir_listing.h"
#include "platform/embedded_files.h"
#include "platform/stream.h"
#include "core/game_state.h"
#include "track/track.h"

namespace {

// Levels, then columns (x), then cells (y), four ints each; each cell's life is not read and keeps
// what it had.
void ReadGrid(TStream& stream, TTrack& track) {
  for (auto& level : track.tile_level) {
    for (auto& column : level) {
      for (TTileData& cell : column) {
        cell.id = stream.ReadInt();
        cell.rotation = stream.ReadInt();
        cell.parentx = stream.ReadInt();
        cell.parenty = stream.ReadInt();
      }
    }
  }
}

TWayPoint ReadWayPoint(TStream& stream) {
  TWayPoint point;
  point.id = stream.ReadInt();
  point.x = stream.ReadInt();
  point.y = stream.ReadInt();
  return point;
}

// A record with a negative id is read and then dropped, so the stream stays aligned.
void ReadObject(TStream& stream, TTrack& track) {
  TTileData object;
  object.id = stream.ReadInt();
  object.rotation = stream.ReadInt();
  object.parentx = stream.ReadInt();
  object.parenty = stream.ReadInt();
  if (object.id >= 0) track.l_objects.push_back(object);
}

void ReadWayLine(TStream& stream, TTrack& track) {
  TWayLine line;
  line.id = stream.ReadInt();
  line.x1 = stream.ReadInt();
  line.y1 = stream.ReadInt();
  line.x2 = stream.ReadInt();
  line.y2 = stream.ReadInt();
  track.l_waylines.push_back(line);
}

// Records until the end; racing-line points after the tenth line's end have no line to go to
// and are dropped.
void ReadRecords(TStream& stream, TTrack& track) {
  // Counts the tag-6 records seen so far, choosing which racing line the next tag-3 points join.
  int line = 0;
  while (!stream.Eof()) {
    switch (stream.ReadInt()) {
      case kTagObject: ReadObject(stream, track); break;
      case kTagWayLine: ReadWayLine(stream, track); break;
      case kTagWayPoint: {
        const TWayPoint point = ReadWayPoint(stream);
        if (line < kRacingLines) track.l_waypoints[static_cast<size_t>(line)].push_back(point);
        break;
      }
      case kTagPitWayPoint: track.l_pitwaypoints.push_back(ReadWayPoint(stream)); break;
      case kTagWallPoint: track.l_wallpoints.push_back(ReadWayPoint(stream)); break;
      case kTagEndRacingLine:
        // Stops at kRacingLines, so any later ends cannot push the index past the last list.
        if (line < kRacingLines) ++line;
        break;
      default: break;  // unknown tags are skipped; their values are read as further tags
    }
  }
}

// Each point is written as four ints: the tag, then id, x and y.
void WriteWayPoints(TStream& stream, int tag, const TWayPointList& list) {
  for (const TWayPoint& point : list) {
    stream.WriteInt(tag);
    stream.WriteInt(point.id);
    stream.WriteInt(point.x);
    stream.WriteInt(point.y);
  }
}

void WriteGrid(TStream& stream, const TTrack& track) {
  for (const auto& level : track.tile_level) {
    for (const auto& column : level) {
      for (const TTileData& cell : column) {
        stream.WriteInt(cell.id);
        stream.WriteInt(cell.rotation);
        stream.WriteInt(cell.parentx);
        stream.WriteInt(cell.parenty);
      }
    }
  }
}

}  // namespace

void ReadTrackData(TStream& stream, TTrack& track) {
  track.SetTrackColour(stream.ReadInt());
  ReadGrid(stream, track);
  ReadRecords(stream, track);
}

namespace {

// A stream that keeps what is written to it.
class TByteSink : public TStream {
 public:
  // Reading and seeking are refused, so the sink only gathers writes, and its position is always
  // its size.
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* buffer, size_t count) override {
    bytes.append(static_cast<const char*>(buffer), count);
    return count;
  }
  int64_t Pos() const override { return static_cast<int64_t>(bytes.size()); }
  int64_t Size() const override { return static_cast<int64_t>(bytes.size()); }
  bool Seek(int64_t) override { return false; }
  void Close() override {}
  std::string bytes;
};

}  // namespace

// Writing into the sink yields exactly the bytes a save would put in the file; the string is moved
// out instead of copied.
std::string TrackFileBytes(const TTrack& track) {
  TByteSink sink;
  WriteTrackData(sink, track);
  return std::move(sink.bytes);
}

void WriteTrackData(TStream& stream, const TTrack& track) {
  stream.WriteInt(track.i_Colour);
  WriteGrid(stream, track);
  for (const TTileData& object : track.l_objects) {
    stream.WriteInt(kTagObject);
    stream.WriteInt(object.id);
    stream.WriteInt(object.rotation);
    stream.WriteInt(object.parentx);
    stream.WriteInt(object.parenty);
  }
  for (const TWayLine& line : track.l_waylines) {
    stream.WriteInt(kTagWayLine);
    stream.WriteInt(line.id);
    stream.WriteInt(line.x1);
    stream.WriteInt(line.y1);
    stream.WriteInt(line.x2);
    stream.WriteInt(line.y2);
  }
  for (const TWayPointList& line : track.l_waypoints) {
    WriteWayPoints(stream, kTagWayPoint, line);
    stream.WriteInt(kTagEndRacingLine);
  }
  WriteWayPoints(stream, kTagPitWayPoint, track.l_pitwaypoints);
  WriteWayPoints(stream, kTagWallPoint, track.l_wallpoints);
}

// Built-in tracks are looked up under the incbin prefix; saved tracks live in the save folder's
// Tracks directory.
std::string BuiltInTrackLocation(const std::string& name) { return "incbin::Inc/Tracks/" + name + ".trk"; }

std::string SavedTrackPath(const std::string& name) { return SaveFolder + "Tracks/" + name + ".trk"; }

std::vector<std::string> SavedTrackNames() {
  std::vector<std::string> names;
  DirListingPtr listing = ReadDir(SaveFolder + "Tracks");
  if (!listing) return names;
  for (std::string file = NextFile(listing.get()); !file.empty(); file = NextFile(listing.get())) {
    // Only names longer than four characters that end in ".trk" count, so "oval.trk" lists as
    // "oval" and a bare ".trk" is skipped.
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".trk") == 0) names.push_back(file.substr(0, file.size() - 4));
  }
  return names;
}

bool IsBuiltInTrack(const std::string& name) {
  // Converts the location to the embedded name and checks whether such a file exists.
  return FindEmbeddedFile(EmbeddedName(BuiltInTrackLocation(name))) != nullptr;
}

bool IsSafeTrackName(const std::string& name) {
  // Rejects the empty name, "." and "..", any forward or back slash, and any embedded NUL
  // character.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}
