// The replays folder: the newest twenty kept, a kept one never removed, files written whole
// or not at all, and a broken file skipped without taking the others with it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_state.h"
#include "progress/replay_library.h"
#include "support/scoped_mount.h"
#include "support/temp_folder.h"

namespace {

// SaveFolder is pointed at a fresh temp folder for each test and cleared afterwards, so every
// replay lands under home_.
class ReplayLibrary : public testing::Test {
 protected:
  void SetUp() override { SaveFolder = home_.path(); }
  void TearDown() override { SaveFolder.clear(); }

  // A minimal valid replay: one ship, one control entry and fixed checksums. Only the track, the
  // start time and the keep mark vary.
  static TReplay Race(const std::string& track, int64_t startedAt, bool keep = false) {
    TReplay replay;
    replay.gameVersion = "1.11";
    replay.track = track;
    replay.trackChecksum = std::string(64, '0');
    replay.settingsChecksum = std::string(64, '1');
    replay.startedAt = startedAt;
    replay.keep = keep;
    TReplayShip ship;
    ship.id = 1;
    ship.controller = 1;
    replay.ships.push_back(ship);
    replay.controls.Append(4);
    return replay;
  }

  // Start times in the order ListReplays returns them.
  static std::vector<int64_t> Starts() {
    std::vector<int64_t> starts;
    for (const TReplayEntry& entry : ListReplays()) starts.push_back(entry.replay.startedAt);
    return starts;
  }

  TempFolder home_;
};

}  // namespace

// One kept replay at day+5, then 25 unkept ones at day+100 to day+124. The twenty newest unkept
// ones (day+105 to day+124) and the kept one remain, 21 in all. Newest first puts day+105 at index
// 19 and the kept one last.
TEST_F(ReplayLibrary, KeepsTheNewestTwentyAndEveryKeptOne) {
  const int64_t day = 1765584000;
  SaveRaceReplay(Race("Ruze", day + 5, true));
  for (int race = 0; race < 25; ++race) ASSERT_FALSE(SaveRaceReplay(Race("Kefla", day + 100 + race)).empty());
  const std::vector<int64_t> starts = Starts();
  ASSERT_EQ(starts.size(), 21u);
  EXPECT_EQ(starts.front(), day + 124) << "newest first";
  EXPECT_EQ(starts[19], day + 105) << "the five oldest unkept ones went";
  EXPECT_EQ(starts.back(), day + 5) << "the kept one stays however old";
}

// Saving the same replay twice gives two distinct paths and two files. The name starts with the
// track, its space and comma turned into underscores, and then an underscore.
TEST_F(ReplayLibrary, NamesCarryTrackDateAndTimeAndNeverOverwrite) {
  const TReplay replay = Race("My Track,1", 1765650000);
  const std::string first = SaveRaceReplay(replay);
  const std::string second = SaveRaceReplay(replay);
  const std::string name = std::filesystem::path(first).filename().string();
  EXPECT_EQ(name.rfind("My_Track_1_", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 4), ".qxr");
  EXPECT_NE(first, second);
  EXPECT_EQ(ListReplays().size(), 2u);
}

// The keep mark is written into the file itself: reading it back shows it, and it can be cleared
// the same way.
TEST_F(ReplayLibrary, KeepMarkSurvivesAndCanBeTakenBack) {
  const std::string path = SaveRaceReplay(Race("Ruze", 100));
  ASSERT_TRUE(SetReplayKeep(path, true));
  EXPECT_TRUE(ReadReplayFile(path).replay.keep);
  ASSERT_TRUE(SetReplayKeep(path, false));
  EXPECT_FALSE(ReadReplayFile(path).replay.keep);
  EXPECT_TRUE(DeleteReplay(path));
  EXPECT_TRUE(ListReplays().empty());
}

// Both a file with the right extension but broken contents and a file of another kind are left out
// of the list. Neither is deleted.
TEST_F(ReplayLibrary, ABrokenFileIsSkippedAndLeftAlone) {
  SaveRaceReplay(Race("Ruze", 200));
  home_.Write("Replays/garbage.qxr", "QXRP\x01\x00 not really");
  home_.Write("Replays/notes.txt", "not a replay at all");
  ASSERT_EQ(ListReplays().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(home_ / "Replays/garbage.qxr")) << "a broken file is the player's, not ours to remove";
  const TReplayRead read = ReadReplayFile(home_ / "Replays/garbage.qxr");
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.reason.empty());
  // A missing file gives this fixed reason rather than a parse error.
  EXPECT_EQ(ReadReplayFile(home_ / "Replays/none.qxr").reason, "the file cannot be opened");
}

// The test is skipped where mounts cannot be made. Under the read-only mount, both saving and
// setting the keep mark fail, and the earlier file's mark is still false afterwards.
TEST_F(ReplayLibrary, AFullOrReadOnlyFolderLosesNothing) {
  if (const std::string why = MountsUnavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::string earlier = SaveRaceReplay(Race("Ruze", 300));
  ASSERT_FALSE(earlier.empty());
  {
    const ScopedMount readOnly = ScopedMount::ReadOnly(ReplayFolder());
    ASSERT_TRUE(readOnly.ok()) << readOnly.error();
    EXPECT_EQ(SaveRaceReplay(Race("Ruze", 301)), "");
    EXPECT_FALSE(SetReplayKeep(earlier, true));
  }
  EXPECT_FALSE(ReadReplayFile(earlier).replay.keep);
  // The folder is emptied and recreated so that the 4096-byte mount starts empty.
  std::filesystem::remove_all(ReplayFolder());
  std::filesystem::create_directories(ReplayFolder());
  {
    const ScopedMount full = ScopedMount::Tmpfs(ReplayFolder(), 4096);
    ASSERT_TRUE(full.ok()) << full.error();
    TReplay big = Race("Ruze", 302);
    // 20000 extra control entries make the replay too big for the 4096-byte mount. The save must
    // fail and leave no partial file behind.
    for (int update = 0; update < 20000; ++update) big.controls.Append(static_cast<uint8_t>(update % 2));
    EXPECT_EQ(SaveRaceReplay(big), "");
    EXPECT_TRUE(ListReplays().empty()) << "no half-written replay is left behind";
    std::error_code ignored;
    EXPECT_TRUE(std::filesystem::is_empty(ReplayFolder(), ignored));
  }
}
