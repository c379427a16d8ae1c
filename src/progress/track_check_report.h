// What a track check found: whether the track is sound, how its race went, and the first
// problem, named so that a builder can find it and fix it.
#pragma once

#include <string>

// The problems a check can name, in the order it looks for them: what is wrong in the
// track's data first, then what went wrong in its race.
enum class TTrackProblem {
  kNone,
  kGridTileMissing,        // places: which grid tile
  kGridTileTwice,          // places, count
  kNoCheckpoints,
  kCheckpointOneEnd,       // line
  kCheckpointMissing,      // line: the number no line carries
  kCheckpointOffRoad,      // line, at
  kNoRacingLine,
  kRacingPointOffRoad,     // line (0..9), point, at
  kRacingSegmentOffRoad,   // line, point, next, at
  kRacingLineThroughWall,  // line, point, next, at: where it crosses
  kNoPitLane,
  kPitPointOffRoad,        // point, at
  kPitSegmentOffRoad,      // point, next, at
  kPitLaneThroughWall,     // point, next, at
  kPitNoSurface,
  kPitEntryUnreachable,    // at: the pit entry
  kCheckpointNotCrossed,   // line, at: its middle
  kCheckpointOutOfOrder,   // line, previous
  kShipStuckAtWall,        // ship, at
  kShipStuck,              // ship, at
  kShipMissesCheckpoint,   // ship, line, at: the line's middle
  kShipWrecked,            // ship, at
  kRaceUnfinished,         // count: minutes of race
  kStopped                 // the check was called off (the window is closing)
};

struct TTrackCheckReport {
  // Ships in the race and ships that finished every lap.
  int ships = 0;
  int finished = 0;
  // The best lap of the race in ms (0 for none) and who drove it.
  int bestlap = 0;
  std::string bestlapShip;

  TTrackProblem problem = TTrackProblem::kNone;
  // What the problem names; unused fields stay as they are.
  std::string places;  // "1-4", "5-8" or "9-12"
  std::string ship;
  int line = 0;
  int previous = 0;
  int point = 0;
  int next = 0;
  int count = 0;
  // Where, in world pixels, and the grid cell there.
  int x = 0;
  int y = 0;
  int cellx = 0;
  int celly = 0;

  // No problem, and every ship home.
  bool Sound() const { return problem == TTrackProblem::kNone && ships > 0 && finished == ships; }
  // Names the problem with its place: world pixels and the grid cell there.
  void Place(int worldx, int worldy, int cellSize);
};

// The report in the player's language, one sentence a line: sound or not, the problem, the
// ships that finished and the best lap.
std::string TrackCheckText(const TTrackCheckReport& report);
// The same in two parts, for a message box: the heading's text key, whose "$item" takes the
// details, each of which starts a new line.
std::string TrackCheckHeadingKey(const TTrackCheckReport& report);
std::string TrackCheckDetails(const TTrackCheckReport& report);
// The text key of the report's problem sentence; empty for none.
std::string TrackProblemKey(TTrackProblem problem);
