// The save folder failing under a running game: made read-only, filled up or removed while
// the game holds it, and a database file that cannot be read at start. Every save that
// cannot be made is reported, what was saved before stays whole, and the game goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "built_in_files.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/settings_modes.h"
#include "frontend/options_screen.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"
#include "progress/progress_reset.h"
#include "progress/ship_roster.h"
#include "race/race.h"
#include "race/race_fixture.h"
#include "shell/start_up.h"
#include "support/folder_snapshot.h"
#include "support/scoped_mount.h"
#include "support/temp_folder.h"
#include "track/track_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string EmbeddedSeed() {
  const EmbeddedFile* seed = FindEmbeddedFile("Inc/QX.db");
  return seed ? std::string(reinterpret_cast<const char*>(seed->bytes), seed->size) : std::string();
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// What the player saves during a run, one place at a time.
enum class Writer { kLapRecord, kOptions, kSettings, kShipUnlock, kTrack, kResetProgress, kDisplay };
// What happens to the save folder before the save. Locked: another copy of the game holds
// the database for writing the whole time, so the save waits its three seconds and gives up.
enum class Fault { kReadOnly, kFull, kRemoved, kLocked };

std::string Name(const testing::TestParamInfo<std::tuple<Writer, Fault>>& info) {
  static const char* writers[] = {"LapRecord", "Options", "Settings", "ShipUnlock", "Track", "ResetProgress", "Display"};
  static const char* faults[] = {"ReadOnly", "Full", "Removed", "Locked"};
  return std::string(writers[int(std::get<0>(info.param))]) + "_" + faults[int(std::get<1>(info.param))];
}

// A save folder on a small disk of its own, made by the game's first start, with a lap record
// and a saved track already in it: what a fault must not cost the player.
class SaveFolderFault : public RaceTest, public testing::WithParamInterface<std::tuple<Writer, Fault>> {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    if (const std::string why = MountsUnavailable(); !why.empty()) GTEST_SKIP() << why;
    RegisterBuiltInFiles();
    disk_.emplace(ScopedMount::Tmpfs(root_.path(), 1024 * 1024));
    ASSERT_TRUE(disk_->ok()) << "tmpfs: " << disk_->error();
    SaveFolder = root_ / "Quorvex/";
    ASSERT_EQ(PrepareSaveFolder(), 1);
    SetLogFilePath(logs_ / "test.log");
    SetLogging(1, [this](const std::string& line) { logged_.push_back(line); });
    ASSERT_EQ(DbChange({"INSERT INTO records VALUES('Ruze', 31000, 'Old')"}), 1);
    Track->name = "Ruze";
    editor_ = TTrack::Create();
    editor_->tileset = NamedTileSet();
    ASSERT_EQ(editor_->LoadTrack("Test_Track", 0), 1);
    editor_->hooks.messageBox = [this](const std::string& key) { boxes_.push_back(key); };
    ASSERT_EQ(editor_->SaveTrack("Mine"), 1);
    Race().hooks.messageBox = [this](const std::string& key) { boxes_.push_back(key); };
    boxes_.clear();
    before_ = FolderSnapshot(SaveFolder);
  }
  void TearDown() override {
    Race().hooks = TRaceHooks{};
    otherCopy_.reset();
    SetLogging(0);
    CloseLogFile();
    CloseGameDb();
    editor_.reset();
    readOnly_.reset();
    disk_.reset();
    SaveFolder.clear();
    RaceTest::TearDown();
  }

  void Break(Fault fault) {
    if (fault == Fault::kReadOnly) {
      readOnly_.emplace(ScopedMount::ReadOnly(SaveFolder));
      ASSERT_TRUE(readOnly_->ok()) << "read-only bind mount: " << readOnly_->error();
    } else if (fault == Fault::kFull) {
      ASSERT_TRUE(FillUp(root_.path()));
    } else if (fault == Fault::kLocked) {
      otherCopy_ = std::make_unique<TSQLiter>();
      ASSERT_EQ(otherCopy_->Open(GameDb->file, true), SQLITE_OK);
      ASSERT_EQ(otherCopy_->Query("BEGIN EXCLUSIVE;"), SQLITE_OK);
    } else {
      fs::remove_all(SaveFolder);
    }
  }

  // Tries the save; true when it was refused and the player hears of it where it matters.
  bool SaveIsRefused(Writer writer) {
    switch (writer) {
      case Writer::kLapRecord: {
        TCar& player = AddShip(1000, 1000, 1);
        player.name = "Ranger";
        Track->laprecord = 30000;
        Track->lapholder = "Ranger";
        Race().hooks.storeLapRecord = [](int) { Track->lapholder = "Ace"; };
        QuitRace();
        return boxes_ == std::vector<std::string>{"CMESSAGE_RECORDNOTSAVED"};
      }
      case Writer::kOptions:
        // The options screen shows "CMESSAGE_OPTIONSNOTSAVED" on 0 (the menu tests click it).
        LapCount = 9;
        return SaveOptions() == 0;
      case Writer::kSettings: {
        TSettingsChoice choice;
        choice.screen = 0;
        return SaveSettingsFromWindow(TModeList{}, {"en", "de"}, choice) == 0 &&
               Contains(logged_, "Could not write file: " + SettingsPath());
      }
      case Writer::kShipUnlock:
        UnlockShipGroup("Infra", [this](const std::string& key) { boxes_.push_back(key); });
        return boxes_ == std::vector<std::string>{"CMESSAGE_PROGRESSNOTSAVED"};
      case Writer::kTrack:
        editor_->l_objects.clear();  // a change the refused file must not carry
        return editor_->SaveTrack("Mine") == 0 && !boxes_.empty() && boxes_.back() == "CMESSAGE_TRACKNOTSAVED";
      case Writer::kResetProgress:
        // The options screen shows "CMESSAGE_PROGRESSNOTRESET" on 0.
        return ResetProgress() == 0;
      case Writer::kDisplay: {
        // The options screen shows "CMESSAGE_DISPLAYNOTSAVED" on 0.
        TDisplaySettings display = SavedDisplaySettings();
        display.mode = {1280, 720, 32, 60};
        display.vsync = 0;
        return SaveDisplaySettings(display) == 0 && Contains(logged_, "Could not write file: " + SettingsPath());
      }
    }
    return false;
  }

  TempFolder root_, logs_;
  std::optional<ScopedMount> disk_, readOnly_;
  decltype(TTrack::Create()) editor_;
  std::unique_ptr<TSQLiter> otherCopy_;
  std::map<std::string, std::string> before_;
  std::vector<std::string> logged_, boxes_;
};

TEST_P(SaveFolderFault, TheSaveIsReportedAndWhatWasSavedStaysWhole) {
  const auto [writer, fault] = GetParam();
  Break(fault);
  EXPECT_TRUE(SaveIsRefused(writer)) << testing::PrintToString(boxes_);
  if (fault == Fault::kRemoved) {
    EXPECT_EQ(FileType(SaveFolder), 0) << "nothing half-written turns up where the folder was";
  } else {
    EXPECT_EQ(FolderSnapshot(SaveFolder), before_) << "no file changed, cut short or left beside the old one";
  }
  // The game goes on: the open database still reads, and no transaction is left hanging.
  otherCopy_.reset();
  EXPECT_EQ(DbGetInt("keypause", "options", 1), 27);
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 31000);
  EXPECT_TRUE(sqlite3_get_autocommit(GameDb->db));
}

INSTANTIATE_TEST_SUITE_P(EveryPlaceThatSaves, SaveFolderFault,
                         testing::Combine(testing::Values(Writer::kLapRecord, Writer::kOptions, Writer::kSettings,
                                                          Writer::kShipUnlock, Writer::kTrack, Writer::kResetProgress,
                                                          Writer::kDisplay),
                                          testing::Values(Fault::kReadOnly, Fault::kFull, Fault::kRemoved)),
                         Name);
// Only the database is locked by another copy; the files beside it are not.
INSTANTIATE_TEST_SUITE_P(EveryDatabaseSave, SaveFolderFault,
                         testing::Combine(testing::Values(Writer::kLapRecord, Writer::kOptions, Writer::kShipUnlock,
                                                          Writer::kResetProgress),
                                          testing::Values(Fault::kLocked)),
                         Name);

// A start on a save folder whose database cannot be read.
class BrokenDatabaseStart : public testing::Test {
 protected:
  void SetUp() override {
    RegisterBuiltInFiles();
    SaveFolder = save_.path();
    SetLogFilePath(logs_ / "test.log");
    SetLogging(1, [this](const std::string& line) { logged_.push_back(line); });
  }
  void TearDown() override {
    SetLogging(0);
    CloseLogFile();
    CloseGameDb();
    SaveFolder.clear();
    StartUpNotice.clear();
    StartUpNoticeItem.clear();
  }
  void Start() {
    ASSERT_EQ(PrepareSaveFolder(), 1);
    ReportSaveFolderState();
  }

  TempFolder save_, logs_;
  std::vector<std::string> logged_;
};

struct BrokenFile {
  const char* what;
  std::string bytes;  // empty with folder set: a folder stands there
  bool folder = false;
};

std::vector<BrokenFile> BrokenFiles() {
  std::string noise(8192, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  RegisterBuiltInFiles();
  return {{"cut short", EmbeddedSeed().substr(0, 3000)},
          {"random bytes", noise},
          {"empty", ""},
          {"a folder", "", true}};
}

// The broken file is kept aside, never deleted; a fresh database starts; the player is told
// once where the old one went; a second broken start keeps the first copy too.
TEST_F(BrokenDatabaseStart, TheBrokenFileIsKeptAsideAndAFreshOneStarts) {
  for (const BrokenFile& broken : BrokenFiles()) {
    SCOPED_TRACE(broken.what);
    fs::remove_all(SaveFolder + "Database");
    if (broken.folder) {
      save_.Write("Database/QX.db/inside", "x");
    } else {
      save_.Write("Database/QX.db", broken.bytes);
    }
    for (const char* aside : {"Database/QX.db.broken", "Database/QX.db.broken.1"}) {
      logged_.clear();
      Start();
      EXPECT_EQ(StartUpNotice, "CMESSAGE_DATABASEBROKEN");
      EXPECT_EQ(StartUpNoticeItem, save_ / aside);
      EXPECT_TRUE(Contains(logged_, "Error: The game database could not be read (")) << testing::PrintToString(logged_);
      if (broken.folder) {
        EXPECT_EQ(save_.Read(std::string(aside) + "/inside"), "x");
      } else {
        EXPECT_EQ(FileType(save_ / aside), 1);
        EXPECT_EQ(save_.Read(aside), broken.bytes);
      }
      EXPECT_EQ(save_.Read("Database/QX.db"), EmbeddedSeed());
      EXPECT_EQ(DbGetInt("keypause", "options", 1), 27);
      EXPECT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 1);
      CloseGameDb();
      // Broken again on the next start: the first copy stays as it was.
      if (broken.folder) {
        fs::remove(SaveFolder + "Database/QX.db");
        save_.Write("Database/QX.db/inside", "x");
      } else {
        save_.Write("Database/QX.db", broken.bytes);
      }
    }
  }
}

TEST_F(BrokenDatabaseStart, AGoodDatabaseOpensWithNothingToTell) {
  Start();
  CloseGameDb();
  Start();
  EXPECT_TRUE(StartUpNotice.empty());
  EXPECT_FALSE(Contains(logged_, "Error: "));
  EXPECT_EQ(FileType(save_ / "Database/QX.db.broken"), 0);
}

// Another copy of the game holding the database for writing while this one starts: the
// check cannot read it, which says nothing of the file, so it is neither set aside nor
// replaced, and the progress in it is there once the other copy lets go.
TEST_F(BrokenDatabaseStart, ADatabaseHeldByAnotherCopyIsNotTakenForBroken) {
  Start();
  ASSERT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 1);
  const std::string path = GameDb->file;
  CloseGameDb();
  TSQLiter otherCopy;
  ASSERT_EQ(otherCopy.Open(path, true), SQLITE_OK);
  ASSERT_EQ(otherCopy.Query("BEGIN EXCLUSIVE;"), SQLITE_OK);
  logged_.clear();
  Start();
  EXPECT_TRUE(StartUpNotice.empty()) << StartUpNotice;
  EXPECT_EQ(FileType(save_ / "Database/QX.db.broken"), 0);
  otherCopy.Query("COMMIT;");
  otherCopy.Close();
  EXPECT_EQ(DbGetInt("laps", "options", 1), 9);
}

// Broken, and the folder cannot be written either: the game runs on the built-in defaults,
// every save is refused, the player is told once, and the broken file is left as it lies.
TEST_F(BrokenDatabaseStart, InAReadOnlyFolderTheGameRunsOnTheDefaultsAndSavesNothing) {
  if (const std::string why = MountsUnavailable(); !why.empty()) GTEST_SKIP() << why;
  Start();
  CloseGameDb();
  save_.Write("Database/QX.db", "not a database at all");
  const auto before = FolderSnapshot(SaveFolder);
  ScopedMount readOnly = ScopedMount::ReadOnly(SaveFolder);
  ASSERT_TRUE(readOnly.ok()) << readOnly.error();
  logged_.clear();
  Start();
  EXPECT_EQ(StartUpNotice, "CMESSAGE_DATABASEUNUSABLE");
  EXPECT_TRUE(Contains(logged_, "nothing will be saved")) << testing::PrintToString(logged_);
  EXPECT_TRUE(Contains(logged_, "The save folder cannot be written (")) << testing::PrintToString(logged_);
  EXPECT_EQ(DbGetInt("keypause", "options", 1), 27);
  EXPECT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 0);
  EXPECT_EQ(DbGetInt("laps", "options", 1), 5);
  CloseGameDb();
  EXPECT_EQ(FolderSnapshot(SaveFolder), before);
}

// The log on a disk with no room: the line still reaches the game, and nothing stops.
TEST(FullLogDisk, LoggingToAFullDeviceGoesOn) {
  std::vector<std::string> lines;
  SetLogFilePath("/dev/full");
  SetLogging(1, [&](const std::string& line) { lines.push_back(line); });
  Log("still here");
  SetLogging(0);
  CloseLogFile();
  EXPECT_TRUE(Contains(lines, "still here"));
}

}  // namespace
