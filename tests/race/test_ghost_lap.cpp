// The ghost lap: its path read back as written (to the pixel and the hundredth of a degree),
// the point between two updates, and broken files refused with their reason.
#include <gtest/gtest.h>

#include <string>

#include "race/ghost_lap.h"

namespace {

// Carries a comma in the track name, a non-ASCII driver name and 2600 path points whose headings
// step by 7 around 0 to 359.
TGhostLap SampleGhost() {
  TGhostLap ghost;
  ghost.track = "Ruze, the old one";
  ghost.trackChecksum = std::string(64, 'a');
  ghost.driver = "Jürgen";
  ghost.ship = 7;
  ghost.laptime = 41234;
  ghost.splits = {9000, 20000, 33000};
  for (int i = 0; i < 2600; ++i) {
    ghost.path.push_back(TGhostPoint{100.0f + static_cast<float>(i), 2000.0f - static_cast<float>(i) / 2, static_cast<float>((i * 7) % 360)});
  }
  return ghost;
}

}  // namespace

// Positions must come back within half a pixel and headings within 0.01 degrees, checked at every
// 97th point. Re-encoding the decoded ghost must give the same bytes.
TEST(GhostLap, ReadsBackWhatItWrote) {
  const TGhostLap written = SampleGhost();
  const std::string bytes = EncodeGhost(written);
  EXPECT_LT(bytes.size(), kGhostMaxBytes);
  const TGhostRead read = DecodeGhost(bytes);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.ghost.track, written.track);
  EXPECT_EQ(read.ghost.driver, "Jürgen");
  EXPECT_EQ(read.ghost.ship, 7);
  EXPECT_EQ(read.ghost.laptime, 41234);
  EXPECT_EQ(read.ghost.splits, written.splits);
  ASSERT_EQ(read.ghost.path.size(), written.path.size());
  for (size_t i = 0; i < written.path.size(); i += 97) {
    EXPECT_NEAR(read.ghost.path[i].x, written.path[i].x, 0.5f);
    EXPECT_NEAR(read.ghost.path[i].y, written.path[i].y, 0.5f);
    EXPECT_NEAR(read.ghost.path[i].direction, written.path[i].direction, 0.01f);
  }
  EXPECT_EQ(EncodeGhost(read.ghost), bytes);
}

// With 16 per update, 8 lies halfway from the first point to the second: x 8, y 4, heading 350 to
// 10 through 0. Times before 0 stay at the first point, and times past the end stay at the last.
TEST(GhostLap, BetweenTwoUpdatesTheGhostIsBetweenItsPoints) {
  TGhostLap ghost;
  ghost.path = {{0, 0, 350}, {16, 8, 10}, {32, 16, 20}};
  const TGhostPoint half = ghost.At(8, 16);
  EXPECT_FLOAT_EQ(half.x, 8);
  EXPECT_FLOAT_EQ(half.y, 4);
  EXPECT_NEAR(half.direction, 0, 0.01) << "the short way round, through north";
  EXPECT_FLOAT_EQ(ghost.At(-50, 16).x, 0);
  EXPECT_FLOAT_EQ(ghost.At(100000, 16).x, 32) << "its lap over, the ghost waits at the line";
}

namespace {

// spoil changes a sample's encoded bytes; reason is the exact message DecodeGhost must give.
struct BrokenGhost {
  const char* name;
  void (*spoil)(std::string& bytes);
  const char* reason;
};

const BrokenGhost kBroken[] = {
    {"NotAGhost", [](std::string& b) { b[2] = 'R'; }, "not a ghost lap"},
    {"NewerFormat", [](std::string& b) { b[4] = 9; }, "ghost format 9 is not supported"},
    {"CutShort", [](std::string& b) { b.resize(b.size() - 3); }, "truncated"},
    {"TrailingBytes", [](std::string& b) { b += '\0'; }, "unexpected bytes after the end"},
    {"BadHeading", [](std::string& b) { b[b.size() - 1] = static_cast<char>(0xFF); }, "a heading is out of range"},
    {"TooLarge", [](std::string& b) { b.resize(kGhostMaxBytes + 1, 'x'); }, "the ghost is too large"},
};

class BrokenGhostTest : public testing::TestWithParam<BrokenGhost> {};

}  // namespace

// A refused read also leaves the path empty.
TEST_P(BrokenGhostTest, IsRefusedWithItsReason) {
  std::string bytes = EncodeGhost(SampleGhost());
  GetParam().spoil(bytes);
  const TGhostRead read = DecodeGhost(bytes);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, GetParam().reason);
  EXPECT_TRUE(read.ghost.path.empty());
}

INSTANTIATE_TEST_SUITE_P(Ghosts, BrokenGhostTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenGhost>& ghost) { return std::string(ghost.param.name); });
