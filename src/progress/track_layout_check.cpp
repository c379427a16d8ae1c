#include "progress/track_layout_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "race/race.h"
#include "race/car.h"
#include "race/geometry.h"
#include "track/tile_names.h"
#include "track/tile_set.h"
#include "track/track.h"

namespace {

// The road is read every this many pixels along a line: finer than any kerb or wall gap.
constexpr float kSampleStep = 8;
// Terrain as the ships read it.
constexpr int kOffTrack = 0;
constexpr int kPitLane = 2;
constexpr const char* kGridPlaces[3] = {"1-4", "5-8", "9-12"};

struct TSpot {
  float x = 0, y = 0;
};

int Cell() { return static_cast<int>(RaceTrack()->mastertilesize); }

void Name(TTrackCheckReport& report, TTrackProblem problem, const TSpot& at) {
  report.problem = problem;
  report.Place(static_cast<int>(at.x), static_cast<int>(at.y), Cell());
}

// The points of the stretch from a to b, every kSampleStep pixels, both ends included.
template <class Visit>
void WalkStretch(const TSpot& a, const TSpot& b, Visit visit) {
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if (!visit(TSpot{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t})) return;
  }
}

// The first spot of the stretch off the road, if any.
std::optional<TSpot> FirstOffRoad(const TSpot& a, const TSpot& b) {
  std::optional<TSpot> off;
  WalkStretch(a, b, [&off](const TSpot& s) {
    if (OnRoad(s.x, s.y)) return true;
    off = s;
    return false;
  });
  return off;
}

TSpot At(const TWayPoint& p) { return TSpot{static_cast<float>(p.x), static_cast<float>(p.y)}; }

bool CheckGrid(TTrackCheckReport& report) {
  for (int i = 0; i < 3; ++i) {
    const int count = RaceTrack()->CountTiles(kGridTileNames[i]);
    if (count == 1) continue;
    report.problem = count == 0 ? TTrackProblem::kGridTileMissing : TTrackProblem::kGridTileTwice;
    report.places = kGridPlaces[i];
    report.count = count;
    return true;
  }
  return false;
}

bool TouchesRoad(const TWayLine& line) {
  bool touches = false;
  WalkStretch(TSpot{float(line.x1), float(line.y1)}, TSpot{float(line.x2), float(line.y2)}, [&touches](const TSpot& s) {
    touches = OnRoad(s.x, s.y);
    return !touches;
  });
  return touches;
}

bool CheckCheckpoints(TTrackCheckReport& report) {
  const auto& lines = RaceTrack()->l_waylines;
  if (lines.empty()) {
    report.problem = TTrackProblem::kNoCheckpoints;
    return true;
  }
  for (const TWayLine& line : lines) {
    if (line.x2 >= 0 && line.y2 >= 0) continue;
    report.line = line.id;
    Name(report, TTrackProblem::kCheckpointOneEnd, TSpot{float(line.x1), float(line.y1)});
    return true;
  }
  // Laps count only over lines 1, 2, 3 ... in turn, so a gap in the numbers ends every lap.
  for (int id = 1; id <= static_cast<int>(lines.size()); ++id) {
    if (std::any_of(lines.begin(), lines.end(), [id](const TWayLine& l) { return l.id == id; })) continue;
    report.problem = TTrackProblem::kCheckpointMissing;
    report.line = id;
    return true;
  }
  for (const TWayLine& line : lines) {
    if (TouchesRoad(line)) continue;
    report.line = line.id;
    Name(report, TTrackProblem::kCheckpointOffRoad, TSpot{(line.x1 + line.x2) / 2.0f, (line.y1 + line.y2) / 2.0f});
    return true;
  }
  return false;
}

// Where the stretch a-b first crosses a wall (each wall point joined to the one before it,
// unless its id is 0), if it does.
std::optional<TSpot> FirstWallCrossing(const TSpot& a, const TSpot& b) {
  std::optional<TSpot> first;
  float nearest = 2;
  const TWayPoint* previous = nullptr;
  for (const TWayPoint& wall : RaceTrack()->l_wallpoints) {
    if (previous && wall.id > 0) {
      const TInterceptPoint hit = TInterceptPoint::Intersect(a.x, a.y, b.x, b.y, float(wall.x), float(wall.y),
                                                             float(previous->x), float(previous->y));
      if (hit.intercept && hit.intercept_AB < nearest) {
        nearest = hit.intercept_AB;
        first = TSpot{hit.x, hit.y};
      }
    }
    previous = &wall;
  }
  return first;
}

struct TLineProblems {
  TTrackProblem point, stretch, wall;
};

// Every point on the road first (a point put wrong is the cause; the stretches to it only
// show it), then each stretch to the next point on the road and through no wall; a loop
// closes from its last point back to its first, as the ships drive it.
bool CheckLine(const TWayPointList& points, bool loop, const TLineProblems& problems, TTrackCheckReport& report) {
  for (const TWayPoint& p : points) {
    if (OnRoad(static_cast<float>(p.x), static_cast<float>(p.y))) continue;
    report.point = p.id;
    Name(report, problems.point, At(p));
    return true;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const TWayPoint& p = points[i];
    const bool last = i + 1 == points.size();
    if (last && (!loop || points.size() < 2)) break;
    const TWayPoint& q = last ? points.front() : points[i + 1];
    report.point = p.id;
    report.next = q.id;
    if (const std::optional<TSpot> off = FirstOffRoad(At(p), At(q))) {
      Name(report, problems.stretch, *off);
      return true;
    }
    if (const std::optional<TSpot> wall = FirstWallCrossing(At(p), At(q))) {
      Name(report, problems.wall, *wall);
      return true;
    }
  }
  return false;
}

bool CheckRacingLines(TTrackCheckReport& report) {
  const auto& lines = RaceTrack()->l_waypoints;
  if (std::none_of(lines.begin(), lines.end(), [](const TWayPointList& l) { return l.size() > 1; })) {
    report.problem = TTrackProblem::kNoRacingLine;
    return true;
  }
  for (size_t n = 0; n < lines.size(); ++n) {
    report.line = static_cast<int>(n);
    const TLineProblems problems{TTrackProblem::kRacingPointOffRoad, TTrackProblem::kRacingSegmentOffRoad,
                                 TTrackProblem::kRacingLineThroughWall};
    if (CheckLine(lines[n], true, problems, report)) return true;
  }
  report.line = report.point = report.next = 0;
  return false;
}

float DistanceToStretch(const TSpot& p, const TSpot& a, const TSpot& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

// A ship turns in only when its racing line brings it this close to the pit entry.
bool EntryReachable(const TSpot& entry) {
  for (const TWayPointList& line : RaceTrack()->l_waypoints) {
    if (line.size() < 2) continue;
    for (size_t i = 0; i < line.size(); ++i) {
      const TWayPoint& q = line[(i + 1) % line.size()];
      if (DistanceToStretch(entry, At(line[i]), At(q)) < kPitTurnInDistance) return true;
    }
  }
  return false;
}

bool OverPitSurface(const TWayPointList& pit) {
  bool found = false;
  for (size_t i = 0; i + 1 < pit.size() && !found; ++i) {
    WalkStretch(At(pit[i]), At(pit[i + 1]), [&found](const TSpot& s) {
      found = TCar::GetTerrain(1, s.x, s.y) == kPitLane;
      return !found;
    });
  }
  return found || (pit.size() == 1 && TCar::GetTerrain(1, float(pit[0].x), float(pit[0].y)) == kPitLane);
}

bool CheckPitLane(TTrackCheckReport& report) {
  const TWayPointList& pit = RaceTrack()->l_pitwaypoints;
  if (pit.empty()) {
    report.problem = TTrackProblem::kNoPitLane;
    return true;
  }
  const TLineProblems problems{TTrackProblem::kPitPointOffRoad, TTrackProblem::kPitSegmentOffRoad,
                               TTrackProblem::kPitLaneThroughWall};
  if (CheckLine(pit, false, problems, report)) return true;
  report.point = report.next = 0;
  if (!OverPitSurface(pit)) {
    report.problem = TTrackProblem::kPitNoSurface;
    return true;
  }
  const TWayPoint* entry = TTrack::GetWayPoint(1, pit);
  if (entry && !EntryReachable(At(*entry))) {
    report.point = entry->id;
    Name(report, TTrackProblem::kPitEntryUnreachable, At(*entry));
    return true;
  }
  return false;
}

}  // namespace

bool OnRoad(float x, float y) {
  // The terrain reader clamps to the grid's edge cells; beyond the grid there is no road.
  const float w = static_cast<float>(RaceTrack()->trackw) * RaceTrack()->mastertilesize;
  const float h = static_cast<float>(RaceTrack()->trackh) * RaceTrack()->mastertilesize;
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  return TCar::GetTerrain(1, x, y) != kOffTrack;
}

bool FindLayoutProblem(TTrackCheckReport& report) {
  if (!RaceTrack()) return false;
  return CheckGrid(report) || CheckCheckpoints(report) || CheckRacingLines(report) || CheckPitLane(report);
}
