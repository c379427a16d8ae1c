// The replay file: what is written reads back the same, and anything that is not a whole
// replay of ours is refused with a reason instead of becoming a different race.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "race/replay_codec.h"

namespace {

// Every field is set away from its default, so a field the codec drops shows up. Ships are added
// from id 12 down to 1, so index 4 is ship 8. Ship 5 is driven by player 1 and ship 8 by player 2.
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
    ship.controller = id == 5 ? 1 : id == 8 ? 2 : 0;
    ship.pts = 30 - id;
    ship.randno = 1000 - id;
    ship.racingline = id % 10;
    ship.position = 13 - id;
    // Values such as 1/3 + id and 0.085 × 1.0123 need every bit of the double to survive.
    ship.shield = 1.0 / 3.0 + id;
    ship.handling = 2.7182818;
    ship.accel = 0.085 * 1.0123;
    ship.topspeed = 7.1;
    ship.x = 1234.5f + static_cast<float>(id);
    ship.y = -3.25f;
    ship.direction = 270;
    replay.ships.push_back(ship);
  }
  // Holds 5 for updates 0–89 and 4 for updates 90–269, then repeats. Both records are 5000 updates
  // long, as the decoder requires.
  for (int update = 0; update < 5000; ++update) replay.controls.Append(static_cast<uint8_t>((update / 90) % 3 ? 4 : 5));
  for (int update = 0; update < 5000; ++update) {
    // Holds 66 for updates 0–69 and 4 for updates 70–139, then repeats.
    replay.controls2.Append(static_cast<uint8_t>((update / 70) % 2 ? 4 : 66));
  }
  replay.computerDrove = TReplay::kComputerDrovePlayer2;
  replay.assist = true;
  return replay;
}

// Compares the ship lists in order, with exact equality even for floating-point fields.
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
  // PlayerShip returns the id of the ship with controller 1, or with the given controller: 5 and 8
  // in the sample.
  EXPECT_EQ(replay.PlayerShip(), 5);
  EXPECT_EQ(replay.PlayerShip(2), 8);
  EXPECT_EQ(replay.computerDrove, TReplay::kComputerDrovePlayer2);
  EXPECT_TRUE(replay.assist);
  ExpectSameShips(replay.ships, written.ships);
  for (const auto& [got, wrote] :
       {std::pair{&replay.controls, &written.controls}, {&replay.controls2, &written.controls2}}) {
    TReplayCursor a(*got), b(*wrote);
    // Runs to one past the last update, so both cursors must also agree on what they give after
    // the record ends.
    for (uint32_t update = 0; update <= wrote->Updates(); ++update) ASSERT_EQ(a.Next(), b.Next()) << update;
  }
  // Decoding and then encoding again must give identical bytes.
  EXPECT_EQ(EncodeReplay(replay), bytes);
}

// A replay of one player made before a second could race reads as it did, and is written
// back in its own format byte for byte (marking it to keep changes nothing else in it).
TEST(ReplayCodec, AnOlderFormatReadsAndWritesBackAsItWas) {
  TReplay older = SampleReplay();
  // Index 12 − 8 is ship 8, player 2's ship. Clearing it and player 2's record leaves a one-player
  // race that the first format can hold.
  older.ships[12 - 8].controller = 0;
  older.controls2.Clear();
  older.computerDrove = 0;
  older.assist = false;
  older.fileFormat = 1;
  const std::string bytes = EncodeReplay(older);
  // Byte 4 holds the file format.
  ASSERT_EQ(bytes[4], 1);
  const TReplayRead read = DecodeReplay(bytes);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.replay.fileFormat, 1);
  EXPECT_EQ(read.replay.PlayerShip(), 5);
  EXPECT_EQ(read.replay.controls.Updates(), 5000u);
  EXPECT_EQ(read.replay.controls2.Updates(), 0u);
  EXPECT_EQ(EncodeReplay(read.replay), bytes);
  TReplay kept = read.replay;
  kept.keep = false;
  const std::string rewritten = EncodeReplay(kept);
  ASSERT_EQ(rewritten.size(), bytes.size());
  size_t differing = 0;
  for (size_t i = 0; i < bytes.size(); ++i) differing += rewritten[i] != bytes[i] ? 1 : 0;
  EXPECT_EQ(differing, 1u) << "the keep mark alone";
  // A second player cannot be put into the older format: such a replay is written as new.
  TReplay joined = read.replay;
  joined.ships[12 - 8].controller = 2;
  EXPECT_EQ(EncodeReplay(joined)[4], kReplayFormatVersion);
}

// A race of two recorded before the assist existed was raced without it, and stays in its
// format until it holds an assisted race.
TEST(ReplayCodec, ASecondFormatFileRacedWithoutTheAssist) {
  TReplay older = SampleReplay();
  older.assist = false;
  older.fileFormat = 2;
  const std::string bytes = EncodeReplay(older);
  ASSERT_EQ(bytes[4], 2);
  // The sample's current-format encoding is exactly three bytes longer.
  ASSERT_EQ(bytes.size() + 3, EncodeReplay(SampleReplay()).size()) << "the newer format adds two counts of online people and the assist mark";
  const TReplayRead read = DecodeReplay(bytes);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_FALSE(read.replay.assist);
  EXPECT_EQ(read.replay.PlayerShip(2), 8);
  EXPECT_EQ(EncodeReplay(read.replay), bytes);
  TReplay assisted = read.replay;
  assisted.assist = true;
  EXPECT_EQ(EncodeReplay(assisted)[4], kReplayFormatVersion);
}

// Nobody in player 2's seat still gives a record as long as player 1's, and a record
// longer than player 1's is never read as a race.
TEST(ReplayCodec, PlayerTwosRecordIsAsLongAsPlayerOnes) {
  TReplay alone = SampleReplay();
  alone.controls2.Clear();
  const TReplayRead read = DecodeReplay(EncodeReplay(alone));
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.replay.controls2.Updates(), 5000u);
  TReplay longer = SampleReplay();
  // One extra update makes player 2's record 5001 updates against player 1's 5000.
  longer.controls2.Append(1);
  const TReplayRead refused = DecodeReplay(EncodeReplay(longer));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.reason, "the two players' control records differ in length");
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
  // A cursor past the end keeps returning 0.
  EXPECT_EQ(cursor.Next(), 0) << "nothing is held after the recording";
}

TEST(ReplayCodec, EveryCutShortFileIsRefused) {
  const std::string bytes = EncodeReplay(SampleReplay());
  // Every prefix, from empty to one byte short, must fail with some reason.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const TReplayRead read = DecodeReplay(std::string_view(bytes).substr(0, length));
    ASSERT_FALSE(read.ok) << "cut at " << length;
    EXPECT_FALSE(read.reason.empty());
  }
}

namespace {

// name becomes the test's name, spoil changes one part of the encoded sample, and reason is the
// exact text DecodeReplay must give.
struct BrokenReplay {
  const char* name;
  // Spoils the bytes of the sample replay.
  void (*spoil)(std::string& bytes, const TReplay& replay);
  const char* reason;
};

// For the sample, with "1.11" and "Ruze" four bytes each, this sums to 172: the ship count byte.
// Each ship then takes 56 bytes, starting with its id.
size_t ShipsOffset(const TReplay& replay) {
  return 4 + 2 + 1 + replay.gameVersion.size() + 1 + replay.track.size() + 1 + 64 + 1 + 64 + 3 + 8 + 8 + 1 + 1 + 1 + 4;
}

// Where the newer format's tail starts: who the computer drove, then player 2's record.
size_t SecondPlayerOffset(const TReplay& replay) {
  TReplay older = replay;
  older.ships[12 - 8].controller = 0;
  older.controls2.Clear();
  older.computerDrove = 0;
  older.assist = false;
  older.fileFormat = 1;
  return EncodeReplay(older).size();
}

// The controller byte of the ship at index i of the grid.
size_t ControllerOffset(const TReplay& replay, size_t i) { return ShipsOffset(replay) + 1 + 56 * i + 1; }

const BrokenReplay kBroken[] = {
    {"NotOurs", [](std::string& b, const TReplay&) { b[0] = 'P'; }, "not a replay file"},
    {"NewerFormat", [](std::string& b, const TReplay&) { b[4] = 4; }, "replay format 4 is not supported"},
    {"FormatZero", [](std::string& b, const TReplay&) { b[4] = 0; }, "replay format 0 is not supported"},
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
    {"RunsAddUpToMore", [](std::string& b, const TReplay& r) { b[SecondPlayerOffset(r) - 1] = 0x7F; },
     "the control record does not add up"},
    // The last run's length comes before the online tail's two counts and the assist mark.
    {"SecondPlayersRunsAddUpToMore", [](std::string& b, const TReplay&) { b[b.size() - 4] = 0x7F; },
     "the second player's control record does not add up"},
    {"UnknownAssistMark", [](std::string& b, const TReplay&) { b[b.size() - 1] = 2; }, "the assist mark is broken"},
    {"UnknownComputerMark", [](std::string& b, const TReplay& r) { b[SecondPlayerOffset(r)] = 4; },
     "the computer driver's mark is broken"},
    {"SecondPlayersRecordTooLong", [](std::string& b, const TReplay& r) { b[SecondPlayerOffset(r) + 4] = 0x7F; },
     "the second player's control record is too long"},
    {"PlayerOneInTwoShips", [](std::string& b, const TReplay& r) { b[ControllerOffset(r, 0)] = 1; },
     "a player drives two ships"},
    {"ControllerThreeWithoutARecord", [](std::string& b, const TReplay& r) { b[ControllerOffset(r, 0)] = 3; },
     "a ship's person has no control record"},
    {"ControllerThirteen", [](std::string& b, const TReplay& r) { b[ControllerOffset(r, 0)] = 13; },
     "a ship's controller is out of range"},
    {"SecondPlayerInTheOlderFormat",
     [](std::string& b, const TReplay& r) {
       // Cuts the file back to the older format's length and marks it format 1. Ship 8 still has
       // controller 2, which that format cannot hold.
       b.resize(SecondPlayerOffset(r));
       b[4] = 1;
     },
     "a ship's controller is out of range"},
    {"OverLongRecord",
     [](std::string& b, const TReplay& r) {
       // 172 + 1 + 12 × 56 = 845, the first byte after the last ship.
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
  // Whatever the reason, the refused result carries no ships.
  EXPECT_TRUE(read.replay.ships.empty()) << "nothing half-read is handed on";
}

// Each case is named after its name field, so a failure names the spoiled part.
INSTANTIATE_TEST_SUITE_P(Replays, BrokenReplayTest, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<BrokenReplay>& replay) { return std::string(replay.param.name); });

TEST(ReplayCodec, AnOversizedFileIsRefusedUnread) {
  // One byte over kReplayMaxBytes. The size reason is expected, not any reason about the content.
  const std::string huge(kReplayMaxBytes + 1, 'Q');
  const TReplayRead read = DecodeReplay(huge);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.reason, "the file is too large to be a replay");
}
