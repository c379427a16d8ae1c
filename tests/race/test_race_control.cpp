// The start sequence and the end of a race: the countdown, the record write and the
// race type's result.
#include <algorithm>
#include <vector>

#include "core/game_db.h"
#include "core/game_state.h"
#include "platform/audio_driver.h"
#include "locale/locale.h"
#include "race/race.h"
#include "race/screen_message.h"
#include "race_fixture.h"

namespace {

class StartSequenceTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    Track->racestatus = 0;
    Track->gridstarttime = 0;
    Race().countdownStep = 3;
    TScreenMessage::ClearAll();
    SoundQueue.clear();
  }
  void TearDown() override {
    TScreenMessage::ClearAll();
    SoundQueue.clear();
    RaceTest::TearDown();
  }
  void At(int sinceGrid) {
    GameTime = start_ + sinceGrid;
    UpdateStartSequence();
  }
  int start_ = 100000;
};

TEST_F(StartSequenceTest, CountsDownThreeTwoOneThenStartsAtSixSeconds) {
  TCar& player = AddShip(1000, 1000, 1);
  At(0);
  EXPECT_EQ(Track->gridstarttime, start_);
  EXPECT_FLOAT_EQ(player.shieldalpha, 1);
  At(3000);
  EXPECT_TRUE(TScreenMessage::list().empty());  // "after" 3000 ms, not at it
  const char* expected[] = {"3", "2", "1"};
  const int times[] = {3001, 4001, 5001};
  for (int i = 0; i < 3; ++i) {
    At(times[i]);
    ASSERT_EQ(TScreenMessage::list().size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(TScreenMessage::list().back().message, expected[i]);
    EXPECT_EQ(Track->racestatus, 0);
  }
  EXPECT_EQ(SoundQueue.size(), 3u);
  At(6001);
  EXPECT_EQ(Track->racestatus, 1);
  EXPECT_EQ(Track->racestarttime, start_ + 6001);
  EXPECT_EQ(Race().countdownStep, 3);
  EXPECT_EQ(SoundQueue.size(), 4u);
}

TEST_F(StartSequenceTest, AFrameLateAfterAStallGivesEveryCountAndTheStart) {
  AddShip();
  At(0);
  At(9000);
  ASSERT_EQ(TScreenMessage::list().size(), 4u);  // shown one after another at one place
  EXPECT_EQ(Track->racestatus, 1);
}

class RaceEndTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    ASSERT_EQ(OpenGameDb(":memory:"), 0);  // SQLite's OK
    GameDb->Query("CREATE TABLE records(trackname TEXT PRIMARY KEY, laprecord INTEGER, lapholder TEXT)");
    Track->name = "Ruze";
    Race().hooks.messageBox = [this](const std::string& key) { boxes_.push_back(key); };
    Race().hooks.checkAchievement = [this](int event) { events_.push_back(event); };
  }
  void TearDown() override {
    Race().hooks = TRaceHooks{};
    CloseGameDb();
    RaceTest::TearDown();
  }
  std::vector<std::string> boxes_;
  std::vector<int> events_;
};

TEST_F(RaceEndTest, QuitStoresTheLapRecordEvenWithAQuoteInTheHoldersName) {
  TCar& ship = AddShip();
  ship.racefinishtime = 90000;
  Track->laprecord = 28123;
  Track->lapholder = "O'Neil";
  QuitRace();
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 28123);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "O'Neil");
  EXPECT_EQ(Track->mode, 0);
  // Leaving again replaces the row instead of adding a second one.
  Track->laprecord = 27000;
  QuitRace();
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 27000);
}

// A headless race over its time limit is called off; before, its ships kept their terrain
// channels (twelve held channels) until the next race reset them.
TEST_F(RaceEndTest, ACalledOffRaceLetsGoOfWhatItHeldAndSettlesNothing) {
  const int channelsBefore = TChannel::HeldCount();
  for (int i = 0; i < 3; ++i) {
    TCar& ship = AddShip();
    ship.chn_MyTerrain = AllocChannel();
    ship.chn_MyFX = ship.chn_MyTerrain.get();
  }
  TCar::list().front()->racefinishtime = 90000;
  Track->laprecord = 28123;
  SoundQueue.push_back(nullptr);
  TScreenMessage::Create(10, 10, "GO!", 1000, 1);
  ASSERT_EQ(TChannel::HeldCount(), channelsBefore + 3);

  CallOffRace();

  EXPECT_EQ(TChannel::HeldCount(), channelsBefore);
  for (const TCar* ship : TCar::list()) EXPECT_EQ(ship->chn_MyFX, nullptr);
  EXPECT_TRUE(SoundQueue.empty());
  EXPECT_TRUE(TScreenMessage::list().empty());
  EXPECT_EQ(Track->mode, kModeIdle);
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 0) << "no record from a called-off race";
  EXPECT_TRUE(boxes_.empty()) << "no race type result";
}

TEST_F(RaceEndTest, APlayersNewRecordAsksForTheHoldersName) {
  int asked = 0;
  Race().hooks.storeLapRecord = [&](int) {
    ++asked;
    Track->lapholder = "Ace";
  };
  TCar& player = AddShip(1000, 1000, 1);
  player.name = "Ranger";
  Track->laprecord = 30000;
  Track->lapholder = "Ranger";
  QuitRace();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "Ace");
  QuitRace();  // the stored record is the track's now: no second question
  EXPECT_EQ(asked, 1);
}

// In a race of two the record is asked for whichever person set it, and stored under the
// typed name; without a way to ask (headless) it stays under the ship's name.
TEST_F(RaceEndTest, PlayerTwosNewRecordIsStoredAsPlayerOnesIs) {
  for (const bool asking : {true, false}) {
    TCar::list().clear();
    CarStore().clear();
    GameDb->Query("DELETE FROM records");
    std::vector<int> askedFor;
    Race().hooks.storeLapRecord = nullptr;
    if (asking) {
      Race().hooks.storeLapRecord = [&](int player) {
        askedFor.push_back(player);
        Track->lapholder = "Bea";
      };
    }
    AddShip(1000, 1000, 1).name = "Ranger";
    AddShip(1000, 1000, 2).name = "Sting";
    AddShip().name = "Krait";
    Track->laprecord = 29000;
    Track->lapholder = "Sting";
    QuitRace();
    EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 29000);
    EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), asking ? "Bea" : "Sting");
    EXPECT_EQ(askedFor, asking ? std::vector<int>{2} : std::vector<int>{});
  }
  // A computer ship's record is nobody's to name.
  int asked = 0;
  Race().hooks.storeLapRecord = [&](int) { ++asked; };
  Track->laprecord = 28000;
  Track->lapholder = "Krait";
  QuitRace();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "Krait");
}

// Another copy of the game on the same save folder stored a faster record meanwhile: this
// copy's older one does not replace it.
TEST_F(RaceEndTest, AFasterRecordStoredByAnotherCopyOfTheGameStays) {
  GameDb->Query("INSERT INTO records VALUES('Ruze', 25000, 'Other')");
  TCar& ship = AddShip();
  ship.racefinishtime = 90000;
  Track->laprecord = 27000;
  Track->lapholder = "Mine";
  QuitRace();
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 25000);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "Other");
  EXPECT_EQ(DbGetIntWhere("COUNT(*)", "records", "trackname", "Ruze"), 1);
}

// The old row goes and the new one comes together: when the new one cannot be written (a
// trigger refuses it here, as a full disk would), the old record stays and the player is told.
TEST_F(RaceEndTest, ARecordThatCannotBeWrittenKeepsTheOldOneAndTellsThePlayer) {
  GameDb->Query("INSERT INTO records VALUES('Ruze', 31000, 'Old')");
  GameDb->Query("CREATE TRIGGER refuse BEFORE INSERT ON records BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Race().hooks.storeLapRecord = [](int) { Track->lapholder = "Ace"; };
  TCar& player = AddShip(1000, 1000, 1);
  player.name = "Ranger";
  Track->laprecord = 30000;
  Track->lapholder = "Ranger";
  QuitRace();
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 31000);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "Old");
  EXPECT_NE(std::find(boxes_.begin(), boxes_.end(), "CMESSAGE_RECORDNOTSAVED"), boxes_.end());
}

// A record driven with the assist is kept here and marked; a later one without the assist
// is not, and the track looks the mark up with its record.
TEST_F(RaceEndTest, ARecordDrivenWithTheAssistIsKeptMarked) {
  TCar& player = AddShip(1000, 1000, 1);
  player.name = "Ranger";
  Track->name = "Ruze";
  for (const bool assisted : {true, false}) {
    Track->laprecord = assisted ? 30000 : 29000;
    Track->lapholder = "Ranger";
    Track->laprecordassisted = assisted;
    QuitRace();
    Track->laprecordassisted = !assisted;
    Track->LookUpLapRecord();
    EXPECT_EQ(Track->laprecord, assisted ? 30000 : 29000);
    EXPECT_EQ(Track->laprecordassisted, assisted);
    Track->mode = kModeRacing;
    Race().settings.type = kRaceNormal;
  }
}

// A replay shows the record its race was run against: a record replaced later is kept with
// the time it went, and the track looks up what stood at a race's start.
TEST_F(RaceEndTest, TheRecordThatStoodWhenARaceStartedIsFoundAfterItWasBeaten) {
  // The race replacing it started this very second, as a headless race does.
  const int64_t before = int64_t(std::time(nullptr));
  AddShip().name = "Krait";
  for (const bool hadOne : {true, false}) {
    GameDb->Query("DELETE FROM records");
    GameDb->Query(std::string("DROP TABLE IF EXISTS ") + kRecordHistoryTable);
    if (hadOne) GameDb->Query("INSERT INTO records VALUES('Ruze', 31000, 'Old')");
    for (int race = 0; race < 2; ++race) {
      // The second race drives no faster: nothing is replaced, nothing noted.
      Track->laprecord = 30000;
      Track->lapholder = "Krait";
      Track->mode = kModeRacing;
      QuitRace();
    }
    EXPECT_EQ(DbGetIntWhere("COUNT(*)", kRecordHistoryTable, "trackname", "Ruze"), 1);
    Track->LookUpLapRecordAt(before);
    EXPECT_EQ(Track->laprecord, hadOne ? 31000 : 0);
    EXPECT_EQ(Track->lapholder, hadOne ? "Old" : "");
    Track->LookUpLapRecordAt(int64_t(std::time(nullptr)) + 10);
    EXPECT_EQ(Track->laprecord, 30000) << "a race started since runs against the new record";
    EXPECT_EQ(Track->lapholder, "Krait");
  }
}

TEST_F(RaceEndTest, ARaceLeftFromThePauseScreenStoresNoRecord) {
  int asked = 0;
  Race().hooks.storeLapRecord = [&](int) { ++asked; };
  TCar& player = AddShip(1000, 1000, 1);
  player.name = "Ranger";
  Track->laprecord = 30000;
  Track->lapholder = "Ranger";
  RaceType = Race().settings.type = kRaceNone;
  QuitRace();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 0);
  EXPECT_EQ(Track->mode, kModeIdle);
}

// The computer ships still racing when the race ends come home a moment after the last
// finisher ahead of them; with nobody home yet (the player left early) none is given a time,
// a place's points or a finished look.
TEST_F(RaceEndTest, ShipsStillRacingAreTimedOnlyBehindAFinisher) {
  for (const bool anyoneHome : {true, false}) {
    TCar::list().clear();
    CarStore().clear();
    TCar& player = AddShip(1000, 1000, 1);
    TCar& first = AddShip(1200, 1000);
    TCar& second = AddShip(1400, 1000);
    player.lapscomplete = first.lapscomplete = second.lapscomplete = 1;
    if (anyoneHome) {
      first.racefinishtime = 90000;
      first.lapscomplete = 3;
    }
    FinishRace();
    EXPECT_EQ(second.racefinishtime > 0, anyoneHome);
    if (anyoneHome) {
      EXPECT_GT(second.racefinishtime, first.racefinishtime);
      EXPECT_GT(second.pts, 0);
      EXPECT_EQ(player.racefinishtime, 0) << "a person is never given a time";
    } else {
      EXPECT_EQ(first.racefinishtime, 0);
      EXPECT_EQ(first.pts + second.pts + player.pts, 0);
      for (const RaceResultRow& row : RaceResultRows()) EXPECT_EQ(row.time, TLocale::getText("Racing")) << row.name;
    }
  }
}

TEST_F(RaceEndTest, EachRaceTypeShowsItsResult) {
  const struct {
    int raceType;
    bool playerWins;
    const char* box;
    int achievement;
  } cases[] = {
      {1, true, "", 1},
      {1, false, "", 0},
      {3, true, "CMESSAGE_ELIMINATOR_WIN", 4},
      {3, false, "CMESSAGE_ELIMINATOR_LOSE", 0},
      {4, true, "CMESSAGE_SURVIVAL_WIN", 3},
      {4, false, "CMESSAGE_SURVIVAL_LOSE", 0},
  };
  for (const auto& c : cases) {
    TCar::list().clear();
    CarStore().clear();
    boxes_.clear();
    events_.clear();
    RaceType = Race().settings.type = c.raceType;
    TCar& player = AddShip(1000, 1000, 1);
    TCar& rival = AddShip();
    TCar& winner = c.playerWins ? player : rival;
    TCar& loser = c.playerWins ? rival : player;
    winner.racefinishtime = 50000;
    winner.lapscomplete = 3;
    loser.lapscomplete = 2;
    loser.damage = 100;
    QuitRace();
    EXPECT_EQ(boxes_.empty() ? std::string() : boxes_.front(), c.box) << c.raceType;
    EXPECT_EQ(events_.empty() ? 0 : events_.front(), c.achievement) << c.raceType;
  }
}

}  // namespace
