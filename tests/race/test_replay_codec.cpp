// The replay file: what is written reads back the same, and anything that is not a whole
// replay of ours is refused with a reason instead of becoming a different race.
#include <gtest/gtest.h>

#include <string>

#include "race/replay_codec.h"

namespace {

TReplay SampleReplay() {
  TReplay replay;
  replay.gameVersion = "1.11";
  replay.track = "Ruze";
  replay.trackChecksum = std::string(64, 'c');
  replay.settingsChecksum = std::string(64, '7');
  replay.raceType = 3;
  replay.difficulty = 1;
  replay.laps = 5;
  replay.seed = 0xFEEDFACECAFEBEEFull;
  replay.startedAt = 1765650000;
  replay.keep = true;
  replay.ending = TReplayEnding::CalledOff;
  replay.playerPlace = 4;
  replay.playerBestLap = 45678;
  for (int id = 12; id >= 1; --id) {
    TReplayShip ship;
    ship.id = id;
    ship.controller = id == 5 ? 1 : 0;
    ship.pts = 30 - id;
    ship.randno = 1000 - id;
    ship.racingline = id % 10;
    ship.position = 13 - id;
    ship.shield = 1.0 / 3.0 + id;
    ship.handling = 2.7182818;
    ship.accel = 0.085 * 1.0123;
    ship.topspeed = 7.1;
    ship.x = 1234.5f + static_cast<float>(id);
    ship.y = -3.25f;
    ship.direction = 270;
    replay.ships.push_back(ship);
  }
  for (int update = 0; update < 5000; ++update) replay.controls.Append(static_cast<uint8_t>((update / 90) % 3 ? 4 : 5));
  return replay;
}

void ExpectSameShips(const std::vector<TReplayShip>& a, const std::vector<TReplayShip>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].id, b[i].id);
    EXPECT_EQ(a[i].controller, b[i].controller);
    EXPECT_EQ(a[i].pts, b[i].pts);
    EXPECT_EQ(a[i].randno, b[i].randno);
    EXPECT_EQ(a[i].racingline, b[i].racingline);
    EXPECT_EQ(a[i].position, b[i].position);
    // Bit for bit: a ship one ulp faster is another race.
    EXPECT_EQ(a[i].shield, b[i].shield);
    EXPECT_EQ(a[i].accel, b[i].accel);
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].direction, b[i].direction);
  }
}

}  // namespace

TEST(ReplayCodec, ReadsBackWhatItWroteBitForBit) {
  const TReplay written = SampleReplay();
  const std::string bytes = EncodeReplay(written);
  const TReplayRead read = DecodeReplay(bytes);
  ASSERT_TRUE(read.ok) << read.reason;
  const TReplay& replay = read.replay;
  EXPECT_EQ(replay.gameVersion, written.gameVersion);
  EXPECT_EQ(replay.track, written.track);
  EXPECT_EQ(replay.trackChecksum, written.trackChecksum);
  EXPECT_EQ(replay.settingsChecksum, written.settingsChecksum);
  EXPECT_EQ(replay.raceType, 3);
  EXPECT_EQ(replay.difficulty, 1);
  EXPECT_EQ(replay.laps, 5);
  EXPECT_EQ(replay.seed, written.seed);
  EXPECT_EQ(replay.startedAt, written.startedAt);
  EXPECT_TRUE(replay.keep);
  EXPECT_EQ(replay.ending, TReplayEnding::CalledOff);
  EXPECT_EQ(replay.playerPlace, 4);
  EXPECT_EQ(replay.playerBestLap, 45678);
  EXPECT_EQ(replay.PlayerShip(), 5);
  ExpectSameShips(replay.ships, written.ships);
  EXPECT_EQ(EncodeReplay(replay), bytes);
}

TEST(ReplayCodec, HeldControlsCostARunNotAnUpdateEach) {
  TReplay replay = SampleReplay();
  replay.controls.Clear();
  // Five laps of 45 s at 62.5 updates a second, the player changing what is held twice a second.
  const int updates = 5 * 45 * 62;
  for (int update = 0; update < updates; ++update) replay.controls.Append(static_cast<uint8_t>(4 | ((update / 31) % 2)));
  EXPECT_LT(EncodeReplay(replay).size(), 32u * 1024u);

  TReplayCursor cursor(replay.controls);
  for (int update = 0; update < updates; ++update) ASSERT_EQ(cursor.Next(), 4 | ((update / 31) % 2)) << update;
  EXPECT_EQ(cursor.Next(), 0) << "nothing is held after the recording";
}

TEST(ReplayCodec, EveryCutShortFileIsRefused) {
  const std::string bytes = EncodeReplay(SampleReplay());
  for (size_t length = 0; length < bytes.size(); ++length) {
    const TReplayRead read = DecodeReplay(std::string_view(bytes).substr(0, length));
    ASSERT_FALSE(read.ok) << "cut at " << length;
    EXPECT_FALSE(read.reason.empty());
  }
}

namespace {

struct BrokenReplay {
  const char* name;
  // Spoils the bytes of the sample replay.
  void (*spoil)(std::string& bytes, const TReplay& replay);
  const char* reason;
};

size_t ShipsOffset(const TReplay& replay) {
  return 4 + 2 + 1 + replay.gameVersion.size() + 1 + replay.track.size() + 1 + 64 + 1 + 64 + 3 + 8 + 8 + 1 + 1 + 1 + 4;
}

const BrokenReplay kBroken[] = {
    {"NotOurs", [](std::string& b, const TReplay&) { b[0] = 'P'; }, "not a replay file"},
    {"NewerFormat", [](std::string& b, const TReplay&) { b[4] = 2; }, "replay format 2 is not supported"},
    {"TrailingBytes", [](std::string& b, const TReplay&) { b += "x"; }, "unexpected bytes after the end"},
    {"NoShips", [](std::string& b, const TReplay& r) { b[ShipsOffset(r)] = 0; }, "the number of ships is out of range"},
    {"ThirteenShips", [](std::string& b, const TReplay& r) { b[ShipsOffset(r)] = 13; },
     "the number of ships is out of range"},
    {"ShipTwice", [](std::string& b, const TReplay& r) { b[ShipsOffset(r) + 1 + 56] = b[ShipsOffset(r) + 1]; },
     "a ship is on the grid twice"},
    {"UnknownRaceType",
     [](std::string& b, const TReplay& r) { b[4 + 2 + 1 + r.gameVersion.size() + 1 + r.track.size() + 130] = 9; },
     "the race type is out of range"},
    {"BrokenChecksum",
     [](std::string& b, const TReplay& r) { b[4 + 2 + 1 + r.gameVersion.size() + 1 + r.track.size() + 1] = 'Z'; },
     "a checksum is broken"},
    {"RunsAddUpToMore", [](std::string& b, const TReplay&) { b[b.size() - 1] = 0x7F; },
     "the control record does not add up"},
    {"OverLongRecord",
     [](std::string& b, const TReplay& r) {
       const size_t at = ShipsOffset(r) + 1 + 12 * 56;
       b[at + 3] = 0x7F;
     },
     "the control record is too long"},
};

class BrokenReplayTest : public testing::TestWithParam<BrokenReplay> {};

}  // namespace

TEST_P(BrokenReplayTest, IsRefusedWithItsReason) {
  const TReplay sample = SampleReplay();
  std::string bytes = EncodeReplay(sample);
  GetParam().spoil(bytes, sample);
  const TReplayRead read = DecodeReplay(bytes);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, GetParam().reason);
  EXPECT_TRUE(read.replay.ships.empty()) << "nothing half-read is handed on";
}

INSTANTIATE_TEST_SUITE_P(Replays, BrokenReplayTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenReplay>& replay) { return std::string(replay.param.name); });

TEST(ReplayCodec, AnOversizedFileIsRefusedUnread) {
  const std::string huge(kReplayMaxBytes + 1, 'Q');
  const TReplayRead read = DecodeReplay(huge);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "the file is too large to be a replay");
}
