// The track check on the game's own tracks: every built-in track is sound, tracks broken on
// purpose are each named by their own problem, and the check leaves the game as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_db.h"
#include "core/game_language.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "progress/track_check.h"
#include "progress/track_layout_check.h"
#include "progress/track_race_watch.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/screen_message.h"
#include "shell/command_line.h"
#include "shell/race_session.h"
#include "shell/start_up.h"
#include "headless_game_fixture.h"
#include "support/temp_folder.h"
#include "support/track_bytes.h"
#include "track/tile_names.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

// The built-in track names in the order the tests use them. Each one becomes its own BuiltInTrack
// instance. APitEntryNoRacingLineComesNearIsNamed walks them in this order and stops at the first
// whose pit lane strays from the racing lines.
const char* const kBuiltInTracks[] = {"Test_Track", "Lazcon", "Ruze",     "Vozeru",   "Babstar", "Traztan", "Dreksu",
                                      "Mexxin",     "Kefla",  "Zekkeron", "Plazmina", "Sattiros", "Qatt"};

// Each test starts a headless game with default options and English text, and makes sure a race
// track exists before it loads one of its own.
class TrackCheck : public HeadlessGame {
 protected:
  void SetUp() override {
    StartGame(CommandLineOptions{});
    LoadLanguage("en");
    EnsureRaceTrack();
  }
  // Passes nullptr where ProgressRisesToTheEndAndCanCallTheCheckOff passes a progress function, so
  // these checks run without anyone watching their progress.
  static TTrackCheckReport Check() { return CheckTrack(TrackCheckCalls(nullptr)); }
  // LoadTrack returning 1 counts as loaded; on any other value the track name is printed with the
  // failure.
  static void Load(const std::string& name) { ASSERT_EQ(Track->LoadTrack(name, 0), 1) << name; }
};

class BuiltInTrack : public TrackCheck, public testing::WithParamInterface<const char*> {};

TEST_P(BuiltInTrack, IsSoundWithEveryShipHome) {
  Load(GetParam());
  const TTrackCheckReport report = Check();
  EXPECT_TRUE(report.Sound()) << TrackCheckText(report);
  // Twelve ships start on every built-in track, and all twelve must finish. A sound verdict alone
  // would not show that.
  EXPECT_EQ(report.ships, 12);
  EXPECT_EQ(report.finished, 12) << TrackCheckText(report);
  // Three laps of a built-in track take the fastest ship between ten seconds and two minutes each.
  EXPECT_GT(report.bestlap, 10000);
  EXPECT_LT(report.bestlap, 120000);
}

// ValuesIn makes one instance per name, so a broken built-in track fails under its own index.
INSTANTIATE_TEST_SUITE_P(Every, BuiltInTrack, testing::ValuesIn(kBuiltInTracks));

// --- tracks broken on purpose, each from a sound built-in track ---

void RemoveGridTile(const char* tileName) {
  // Visits every cell of tile level 1 and resets each cell that carries the named tile to a
  // default TTileData. Cells with a negative id are skipped before their name is looked up.
  for (auto& column : Track->tile_level[1]) {
    for (TTileData& cell : column) {
      if (cell.id >= 0 && Track->tileset->TrackTileName(cell.id) == tileName) cell = TTileData{};
    }
  }
}

// A wall across the stretch from racing line 0's point `from` to the next, square to it.
void WallAcrossRacingLine(int from) {
  const TWayPointList& line = Track->l_waypoints[0];
  // `from` counts points from 1, so the stretch runs from index from-1 to index from. For 20 that
  // is indices 19 and 20, which the report calls points 20 and 21.
  const TWayPoint& a = line[static_cast<size_t>(from - 1)];
  const TWayPoint& b = line[static_cast<size_t>(from)];
  // The wall is centred on the stretch's midpoint.
  const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const int dx = b.x - a.x, dy = b.y - a.y;
  const int n = static_cast<int>(Track->l_wallpoints.size());
  // Short enough to stay between the road's edges: it blocks the line, not the whole road.
  Track->l_wallpoints.push_back(TWayPoint::Create(0, mx - dy / 4, my + dx / 4));
  Track->l_wallpoints.push_back(TWayPoint::Create(n + 2, mx + dy / 4, my - dx / 4));
}

// A spot of the world with no road under it, found on the track's own grid.
TWayPoint OffRoadSpot() {
  // Scans column by column and returns the centre of the first cell with no tile id and a negative
  // parentx. The code treats cells as 256 units square, so cell (2,3) gives (640,896).
  for (int cx = 0; cx < kTrackW; ++cx) {
    for (int cy = 0; cy < kTrackH; ++cy) {
      const TTileData& cell = Track->tile_level[1][static_cast<size_t>(cx)][static_cast<size_t>(cy)];
      if (cell.id < 0 && cell.parentx < 0) return TWayPoint::Create(0, cx * 256 + 128, cy * 256 + 128);
    }
  }
  // The origin is returned only when no cell qualifies.
  return TWayPoint::Create(0, 0, 0);
}

struct BrokenCase {
  const char* name;
  // Runs on the loaded Ruze just before the check.
  std::function<void()> breakIt;
  // The one problem the check must report for this case, out of all it could find.
  TTrackProblem problem;
  // A part of the English sentence that names the place to fix.
  const char* names;
};

// Gives gtest the case's name to print in place of the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenTrack : public TrackCheck, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTrack, FailsWithItsOwnProblemNamed) {
  Load("Ruze");
  GetParam().breakIt();
  const TTrackCheckReport report = Check();
  const std::string text = TrackCheckText(report);
  // Each case must fail, name its own problem, and name its place in English. No '@' may appear in
  // the text, since that character marks a missing text key.
  EXPECT_FALSE(report.Sound()) << text;
  EXPECT_EQ(report.problem, GetParam().problem) << text;
  EXPECT_NE(text.find(GetParam().names), std::string::npos) << text;
  EXPECT_EQ(text.find('@'), std::string::npos) << "a text key is missing: " << text;
}

// The last lambda names each instance after its case, e.g.
// Ruze/BrokenTrack.FailsWithItsOwnProblemNamed/NoGrid.
INSTANTIATE_TEST_SUITE_P(
    Ruze, BrokenTrack,
    testing::Values(
        BrokenCase{"NoGrid", [] { for (const char* tile : kGridTileNames) RemoveGridTile(tile); },
                   TTrackProblem::kGridTileMissing, "places 1-4"},
        BrokenCase{"SecondGridTile",
                   [] {
                     const TWayPoint spot = OffRoadSpot();
                     const int grid = 10;  // "Track_11.png", places 5-8
                     // Stops the case if tile 10 is no longer the second grid tile, rather than
                     // testing the wrong tile.
                     ASSERT_EQ(Track->tileset->TrackTileName(grid), kGridTileNames[1]);
                     // The extra grid tile goes on an off-road cell, so no road tile of Ruze is
                     // replaced.
                     Track->tile_level[1][static_cast<size_t>(spot.x / 256)][static_cast<size_t>(spot.y / 256)] =
                         TTileData{grid, 0, -1, -1, 0};
                   },
                   TTrackProblem::kGridTileTwice, "places 5-8 is there 2 times"},
        BrokenCase{"NoCheckpoints", [] { Track->l_waylines.clear(); }, TTrackProblem::kNoCheckpoints,
                   "no checkpoints"},
        BrokenCase{"CheckpointOffTheRoad",
                   [] {
                     const TWayPoint spot = OffRoadSpot();
                     // Index 4 is the checkpoint the report calls "Checkpoint 5"; the report
                     // counts from 1.
                     TWayLine& line = Track->l_waylines[4];
                     // A flat checkpoint 120 units long, centred at +128 inside a 256-wide cell.
                     // It spans cx*256+68 to cx*256+188, so it lies wholly within the empty cell.
                     line = TWayLine{line.id, spot.x - 60, spot.y, spot.x + 60, spot.y};
                   },
                   TTrackProblem::kCheckpointOffRoad, "Checkpoint 5 does not touch the road"},
        BrokenCase{"CheckpointNoShipCrosses",
                   [] {
                     // A stub at the edge of the road, where no ship drives.
                     TWayLine& line = Track->l_waylines[4];
                     const float dx = float(line.x2 - line.x1), dy = float(line.y2 - line.y1);
                     const float length = std::hypot(dx, dy);
                     float along = 0;
                     // Walks along the checkpoint in steps of 2 units until the first point on the
                     // road. If none is found, `along` ends at the line's length.
                     while (along < length && !OnRoad(line.x1 + dx * along / length, line.y1 + dy * along / length)) {
                       along += 2;
                     }
                     // Moves the start 16 units back from where the road begins, and the end 32
                     // units past the new start. This leaves a stub straddling the road's edge.
                     // For a horizontal line of 400 whose road starts at along=100, the stub
                     // covers 84 to 116 from the old start.
                     line.x1 += static_cast<int>(dx * (along - 16) / length);
                     line.y1 += static_cast<int>(dy * (along - 16) / length);
                     line.x2 = line.x1 + static_cast<int>(dx * 32 / length);
                     line.y2 = line.y1 + static_cast<int>(dy * 32 / length);
                   },
                   TTrackProblem::kCheckpointNotCrossed, "No ship crossed checkpoint 5"},
        BrokenCase{"CheckpointSomeShipsDrivePast",
                   [] {
                     // Across part of the road only: the ships on one side cross it, the rest
                     // lap on past it without their laps counting.
                     TWayLine& line = Track->l_waylines[4];
                     // Keeps the first 53% of the checkpoint. A line from x 0 to 200 becomes 0 to
                     // 106.
                     line.x2 = line.x1 + (line.x2 - line.x1) * 53 / 100;
                     line.y2 = line.y1 + (line.y2 - line.y1) * 53 / 100;
                   },
                   TTrackProblem::kShipMissesCheckpoint, "without crossing its next checkpoint 5"},
        BrokenCase{"RacingLineThroughAWall", [] { WallAcrossRacingLine(20); }, TTrackProblem::kRacingLineThroughWall,
                   "Racing line 0 runs through a wall between points 20 and 21"},
        BrokenCase{"RacingPointOffTheRoad",
                   [] {
                     const TWayPoint spot = OffRoadSpot();
                     TWayPoint& point = Track->l_waypoints[1][6];
                     point.x = spot.x;
                     point.y = spot.y;
                   },
                   TTrackProblem::kRacingPointOffRoad, "Racing line 1 leaves the road at point 7"},
        BrokenCase{"NoPitLane", [] { Track->l_pitwaypoints.clear(); }, TTrackProblem::kNoPitLane, "no pit lane"},
        BrokenCase{"PitLaneOffTheRoad",
                   [] {
                     const TWayPoint spot = OffRoadSpot();
                     TWayPointList& pit = Track->l_pitwaypoints;
                     // Only the first pit point moves, so the report names point 1.
                     pit.front().x = spot.x;
                     pit.front().y = spot.y;
                   },
                   TTrackProblem::kPitPointOffRoad, "pit lane leaves the road at point 1"}),
    [](const testing::TestParamInfo<BrokenCase>& c) { return std::string(c.param.name); });

// How near the racing lines, drawn as the ships drive them, come to a point.
float DistanceToRacingLines(const TWayPoint& p) {
  // Stays at 1e9 when no racing line has two points.
  float nearest = 1e9f;
  for (const TWayPointList& line : Track->l_waypoints) {
    // Treats each line as a closed loop: the modulo joins the last point back to the first.
    // Single-point lines are skipped.
    for (size_t i = 0; line.size() > 1 && i < line.size(); ++i) {
      const TWayPoint& a = line[i];
      const TWayPoint& b = line[(i + 1) % line.size()];
      const float dx = float(b.x - a.x), dy = float(b.y - a.y);
      const float length2 = dx * dx + dy * dy;
      // Projects p onto the segment and clamps t to [0,1] to get the nearest point on it; a
      // zero-length segment uses a. For a=(0,0), b=(100,0), p=(150,40), t is 1.5, clamped to 1,
      // giving a distance of hypot(50,40) ≈ 64.
      const float t = length2 > 0 ? std::clamp((float(p.x - a.x) * dx + float(p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
      nearest = std::min(nearest, std::hypot(float(p.x) - (float(a.x) + dx * t), float(p.y) - (float(a.y) + dy * t)));
    }
  }
  return nearest;
}

// The pit lane cut down to a stretch of its own that no racing line comes near: on the road,
// over the pit surface, but no ship ever turns in.
TEST_F(TrackCheck, APitEntryNoRacingLineComesNearIsNamed) {
  for (const char* name : kBuiltInTracks) {
    Load(name);
    TWayPointList& pit = Track->l_pitwaypoints;
    // Searches up to end()-1 so entry+1 is always a valid point. The extra 16 units keeps the
    // chosen point clearly beyond the turn-in distance.
    const auto entry = std::find_if(pit.begin(), pit.end() - 1, [](const TWayPoint& p) {
      return DistanceToRacingLines(p) > kPitTurnInDistance + 16;
    });
    if (entry == pit.end() - 1) continue;
    // The whole pit lane becomes this two-point stretch, numbered 1 and 2.
    const TWayPointList stretch{TWayPoint::Create(1, entry->x, entry->y),
                                TWayPoint::Create(2, (entry + 1)->x, (entry + 1)->y)};
    pit = stretch;
    const TTrackCheckReport report = Check();
    EXPECT_EQ(report.problem, TTrackProblem::kPitEntryUnreachable) << name << ": " << TrackCheckText(report);
    // The report places the problem at the stretch's first point.
    EXPECT_EQ(report.x, stretch[0].x);
    EXPECT_EQ(report.y, stretch[0].y);
    // Only the first built-in track with such a point is tested.
    return;
  }
  FAIL() << "no built-in pit lane strays from the racing lines";
}

// --- the race watched ---

// Eleven ships move on every tenth of a second; one stays where it is, hitting a wall.
TEST_F(TrackCheck, AShipThatStopsGettingOnIsNamedWithItsPlace) {
  Load("Ruze");
  CreateShipsOnce();
  // Put the track into a three-lap race so the watch sees ships racing rather than the editor.
  Track->mode = kModeRacing;
  Track->racestatus = 1;
  Track->totallaps = 3;
  // The fourth ship in the list is the one held in place.
  TCar* stuck = TCar::list()[3];
  stuck->x = 1000;
  stuck->y = 700;
  TTrackRaceWatch watch;
  // 150 steps of 100 ms give fifteen seconds of game time. Each step also moves every other ship
  // on by 20 units.
  for (int step = 0; step < 150; ++step) {
    GameTime += 100;
    for (TCar* ship : TCar::list()) {
      // oldx and oldy are set before moving, so the watch sees each step's movement.
      ship->oldx = ship->x;
      ship->oldy = ship->y;
      if (ship != stuck) ship->x += 20;
    }
    // x cycles through 1000, 1001 and 1002, hence the tolerance of 3 on report.x.
    stuck->x = 1000 + static_cast<float>(step % 3);  // it shakes against the wall, no further
    stuck->lastwallcollision = GameTime;
    watch.Observe();
    // Over stays false on every step, so the watch keeps watching while the ship is stuck.
    EXPECT_EQ(watch.Over(), false);
  }
  TTrackCheckReport report;
  watch.Report(report);
  EXPECT_EQ(report.problem, TTrackProblem::kShipStuckAtWall);
  EXPECT_EQ(report.ship, stuck->name);
  EXPECT_NEAR(report.x, 1000, 3);
  EXPECT_EQ(report.y, 700);
  // 1000/256 and 700/256 truncate to cell 3 and cell 2.
  EXPECT_EQ(report.cellx, 3);
  EXPECT_EQ(report.celly, 2);
  const std::string text = TrackCheckText(report);
  // The text is matched only up to "at 100", so it holds whichever of 1000 to 1002 is printed.
  EXPECT_NE(text.find(stuck->name + " got stuck against a wall at 100"), std::string::npos) << text;
  EXPECT_NE(text.find("(cell 3, 2)"), std::string::npos) << text;
}

// --- what the check leaves behind ---

TEST_F(TrackCheck, LeavesTheTrackTheShipsAndTheGameAsItFoundThem) {
  Load("Ruze");
  // Editor state, an object's life, the camera, one ship, the human racer, a screen message, the
  // hooks, the track bytes, the ship order, the game time, the stored lap record, the random
  // generator and the clock are all set or recorded here. Each is compared after the check.
  Track->mode = kModeEditorMenu;
  Track->editing = 1;
  Track->editlevel = 5;
  Track->currentracingline = 2;
  Track->l_objects.front().life = 12345;
  CameraX = -300;
  CameraY = -200;
  CreateShipsOnce();
  TCar::SetHumanRacer(4, 0);
  TCar* ship = TCar::list().front();
  ship->x = 1234;
  ship->pts = 17;
  ship->nextwp = &Track->l_waypoints[0][3];
  TScreenMessage::Create(400, 300, "Track saved", 2000, 1);
  // The game's hooks: a results screen or a lap record must not reach the player.
  int resultsShown = 0, recordsStored = 0;
  Race().hooks.showRaceInfo = [&resultsShown](const std::string&, const std::vector<RaceResultRow>&) { ++resultsShown; };
  Race().hooks.storeLapRecord = [&recordsStored](int) { ++recordsStored; };
  // A serialised snapshot of the whole track, compared byte for byte afterwards.
  const std::string bytes = TrackBytes();
  const std::vector<TCar*> order = TCar::list();
  const TTrack* track = Track.get();
  const int gameTime = GameTime;
  const int record = DbGetIntWhere("laprecord", "records", "trackname", "Ruze");
  // The generator's state is copied, so the next Rand after the check can be predicted from it.
  const RandomGenerator random = SaveRnd();
  // The clock reading must be unchanged after the check.
  const int clock = MilliSecs();

  const TTrackCheckReport report = Check();
  ASSERT_TRUE(report.Sound()) << TrackCheckText(report);

  EXPECT_EQ(Track.get(), track);
  EXPECT_EQ(TrackBytes(), bytes);
  EXPECT_EQ(Track->mode, kModeEditorMenu);
  EXPECT_EQ(Track->editing, 1);
  EXPECT_EQ(Track->editlevel, 5);
  EXPECT_EQ(Track->currentracingline, 2);
  EXPECT_EQ(Track->l_objects.front().life, 12345);
  EXPECT_EQ(CameraX, -300);
  EXPECT_EQ(CameraY, -200);
  EXPECT_EQ(TCar::list(), order);
  EXPECT_EQ(ship->x, 1234);
  EXPECT_EQ(ship->pts, 17);
  EXPECT_EQ(ship->nextwp, &Track->l_waypoints[0][3]);
  EXPECT_EQ(TCar::SelectById(4)->controller, 1);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TScreenMessage::list().front().message, "Track saved");
  EXPECT_EQ(GameTime, gameTime);
  EXPECT_EQ(MilliSecs(), clock);
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), record) << "the check stored no lap record";
  EXPECT_EQ(resultsShown, 0);
  EXPECT_EQ(recordsStored, 0);
  // The check must put back the game's own hooks: the ones set above, not empty ones.
  EXPECT_TRUE(Race().hooks.showRaceInfo) << "the game's hooks are back";
  // Clears the hooks, whose lambdas hold references to this test's locals, before the test
  // returns.
  Race().hooks = TRaceHooks{};
  RandomGenerator expected = random;
  // Rand(1, N) must equal 1 + Below(N) from the saved generator, so the check drew nothing from
  // the game's random numbers.
  EXPECT_EQ(Rand(1, 1000000), static_cast<int>(1 + expected.Below(1000000))) << "the game's random numbers go on";
}

TEST_F(TrackCheck, SaysTheSameOfTheSameTrackEveryTime) {
  Load("Test_Track");
  const TTrackCheckReport first = Check();
  // Reseeding and advancing the clock between the two checks must not change the result.
  SeedRnd(99);
  AdvanceVirtualClock(777);
  const TTrackCheckReport second = Check();
  EXPECT_EQ(first.bestlap, second.bestlap);
  EXPECT_EQ(first.bestlapShip, second.bestlapShip);
  EXPECT_EQ(TrackCheckText(first), TrackCheckText(second));
}

TEST_F(TrackCheck, ProgressRisesToTheEndAndCanCallTheCheckOff) {
  Load("Test_Track");
  std::vector<float> seen;
  // Returning true from the progress function lets the check go on.
  TTrackCheckCalls calls = TrackCheckCalls([&seen](float done) {
    seen.push_back(done);
    return true;
  });
  EXPECT_TRUE(CheckTrack(calls).Sound());
  // More than ten reports, never falling, from exactly 0 to exactly 1.
  ASSERT_GT(seen.size(), 10u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_EQ(seen.back(), 1.0f);

  int calls_made = 0;
  // Returns false on its fifth call. The check must stop at that first false and report kStopped,
  // with no further calls.
  calls.progress = [&calls_made](float) { return ++calls_made < 5; };
  const TTrackCheckReport stopped = CheckTrack(calls);
  EXPECT_EQ(stopped.problem, TTrackProblem::kStopped);
  EXPECT_EQ(calls_made, 5);
}

TEST_F(TrackCheck, ReportReadsInThePlayersLanguage) {
  Load("Ruze");
  Track->l_pitwaypoints.clear();
  // The report is made once in English, and its text is formed again in each language as it is
  // read.
  const TTrackCheckReport report = Check();
  LoadLanguage("de");
  const std::string german = TrackCheckText(report);
  EXPECT_NE(german.find("keine Boxengasse"), std::string::npos) << german;
  LoadLanguage("fr");
  const std::string french = TrackCheckText(report);
  EXPECT_NE(french.find("voie des stands"), std::string::npos) << french;
  EXPECT_EQ(french.find('@'), std::string::npos) << french;
}

}  // namespace
