// The achievements over the real race code: each is awarded once, from the player's events
// only, held in memory during the race and written to a fresh copy of the seed database at
// the race's end.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "built_in_files.h"
#include "core/game_db.h"
#include "core/log.h"
#include "locale/locale.h"
#include "platform/file_system.h"
#include "progress/achievement.h"
#include "race/race.h"
#include "race/race_fixture.h"
#include "race/screen_message.h"
#include "support/temp_folder.h"

namespace {

// Ids of the achievements these tests use.
constexpr int kSpeedKing = 1, kAcePilot = 2, kDefender = 14, kHunter = 15, kPacifist = 17;

class AchievementTest : public RaceTest {
 protected:
  // On top of the race fixture, this sets up a fresh copy of the seed database, log lines captured
  // into log_, cleared screen messages, the language file, achievements read from the database,
  // and race hooks routed to TAchievement.
  void SetUp() override {
    RaceTest::SetUp();
    RegisterBuiltInFiles();
    ASSERT_EQ(CopyFile("incbin::Inc/QX.db", db_ / "QX.db"), 1);
    ASSERT_EQ(OpenGameDb(db_ / "QX.db"), SQLITE_OK);
    SetLogFilePath(db_ / "test.log");
    SetLogging(1, [this](const std::string& text) { log_.push_back(text); });
    TScreenMessage::ClearAll();
    ASSERT_EQ(TLocale::LoadFromBLF(std::string(QX_DATA_DIR) + "/Languages/QX.blf"), 1);
    TAchievement::SetUp();
    // The race calls the updateAchievements hook at its end, which is when
    // TAchievement::UpdateDatabase writes the flags.
    Race().hooks.checkAchievement = [](int event) { TAchievement::CheckAchievement(event); };
    Race().hooks.updateAchievements = [] { TAchievement::UpdateDatabase(); };
  }
  void TearDown() override {
    // The hooks are reset first, before the achievements they point into are cleared.
    Race().hooks = TRaceHooks{};
    TAchievement::ClearAll();
    TScreenMessage::ClearAll();
    SetLogging(0);
    CloseLogFile();
    TLocale::Clear();
    CloseGameDb();
    RaceTest::TearDown();
  }

  // Awarded reads the in-memory flag and Stored reads the database row; the two differ until the
  // race end writes.
  static int Awarded(int id) { return TAchievement::Find(id)->awarded; }
  static int Stored(int id) { return DbGetInt("awarded", "achievements", id); }
  int LogLines(const std::string& text) const {
    int count = 0;
    // Log lines end in CRLF, so the expected text has it appended.
    for (const std::string& line : log_) count += line == text + "\r\n" ? 1 : 0;
    return count;
  }

  TempFolder db_;
  std::vector<std::string> log_;
};

// The 1 stored for id 7 before SetUp runs again is read into memory. The list holds twenty
// achievements in id order, index 13 being id 14's. FileName turns spaces into underscores.
TEST_F(AchievementTest, SetUpMakesTheTwentyInOrderWithTheStoredFlags) {
  DbSetInt("achievements", "awarded", 1, 7);
  TAchievement::SetUp();
  ASSERT_EQ(TAchievement::list().size(), 20u);
  EXPECT_EQ(TAchievement::list().front()->name, "Speed King");
  EXPECT_EQ(TAchievement::list()[13]->desc, "Use Shield to protect yourself from a Missile");
  EXPECT_EQ(TAchievement::list().back()->id, 20);
  EXPECT_EQ(Awarded(7), 1);
  EXPECT_EQ(Awarded(6), 0);
  EXPECT_EQ(TAchievement::FileName("Minefield Mayhem"), "Minefield_Mayhem");
}

// The second check of an awarded achievement shows no new message but is still logged, giving two
// log lines.
TEST_F(AchievementTest, AwardedOnceASecondEventOnlyLogs) {
  TAchievement::CheckAchievement(kSpeedKing);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TScreenMessage::list()[0].message, "Achievement! Speed King");
  EXPECT_EQ(TScreenMessage::list()[0].y, ScreenH - 180);
  TAchievement::CheckAchievement(kSpeedKing);
  EXPECT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(LogLines("CheckAchievement:1"), 2);
  EXPECT_EQ(Awarded(kSpeedKing), 1);
}

TEST_F(AchievementTest, TheMessageIsInThePlayersLanguage) {
  TLocale::SetCurrentLocale("de");
  TAchievement::CheckAchievement(kAcePilot);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TScreenMessage::list()[0].message, TLocale::getText("Achievement!") + " Fliegerass");
}

// Ids 0, 21 and -3 lie outside 1 to 20: no message is shown, but each call is still logged.
TEST_F(AchievementTest, UnknownIdsOnlyLog) {
  for (const int id : {0, 21, -3}) TAchievement::CheckAchievement(id);
  EXPECT_TRUE(TScreenMessage::list().empty());
  EXPECT_EQ(LogLines("CheckAchievement:21"), 1);
}

// Awarding during the race leaves the row at 0 until QuitRace. The race end then also stores Speed
// King for the player's first-place finish, while Hunter, never earned, stays 0.
TEST_F(AchievementTest, TheDatabaseIsWrittenAtTheRaceEndAndNotBefore) {
  TCar& player = AddShip(1000, 1000, 1);
  player.position = 1;
  player.racefinishtime = 60000;
  TAchievement::CheckAchievement(kAcePilot);
  EXPECT_EQ(Stored(kAcePilot), 0);
  QuitRace();
  EXPECT_EQ(Stored(kAcePilot), 1);
  EXPECT_EQ(Stored(kSpeedKing), 1);  // the win, checked by the race end itself
  EXPECT_EQ(Stored(kHunter), 0);
}

// Another copy of the game on the same save folder stored an award this copy never read:
// this copy's race end keeps it.
TEST_F(AchievementTest, AnAwardStoredByAnotherCopyOfTheGameIsKept) {
  // Hunter's flag is written after SetUp read the flags, so in memory it is 0. The race-end write
  // must leave the stored 1 in place.
  DbSetInt("achievements", "awarded", 1, kHunter);
  TCar& player = AddShip(1000, 1000, 1);
  player.position = 1;
  player.racefinishtime = 60000;
  QuitRace();
  EXPECT_EQ(Stored(kHunter), 1);
  EXPECT_EQ(Stored(kSpeedKing), 1);
}

TEST_F(AchievementTest, HunterNeedsTwoKillsInOneRace) {
  TCar& player = AddShip(1000, 1000, 1);
  TCar& other = AddShip(1200, 1000, 0);
  player.AddKill();
  other.AddKill();
  other.AddKill();  // a computer ship's kills count for its row, never for an achievement
  player.shotsfired = 4;
  player.damagetaken = 12;
  // ResetCarsAll(1) zeroes kills, shots and damage, so the kill before it does not count toward
  // the two needed.
  TCar::ResetCarsAll(1);
  EXPECT_EQ(player.kills, 0);
  EXPECT_EQ(player.shotsfired, 0);
  EXPECT_EQ(player.damagetaken, 0);
  player.AddKill();
  EXPECT_EQ(Awarded(kHunter), 0);
  player.AddKill();
  EXPECT_EQ(Awarded(kHunter), 1);
}

TEST_F(AchievementTest, DefenderOnlyForTheShieldedPlayerHitByAMissile) {
  struct Case {
    int controller;
    float shieldAlpha;
    int weapon;
    int awarded;
  };
  // Only the player (controller 1) with shield alpha 40 hit by weapon 6 earns it. No shield, a
  // computer ship, or weapon 8 do not.
  const Case cases[] = {{1, 40, 6, 1}, {1, 0, 6, 0}, {0, 40, 6, 0}, {1, 40, 8, 0}};
  for (const Case& c : cases) {
    TAchievement::Find(kDefender)->awarded = 0;
    TCar& ship = AddShip(1000, 1000, c.controller);
    ship.weaponshieldalpha = c.shieldAlpha;
    ship.Hit(c.weapon, 0, 0);
    EXPECT_EQ(Awarded(kDefender), c.awarded) << "controller " << c.controller << ", shield " << c.shieldAlpha
                                             << ", weapon " << c.weapon;
    TCar::list().clear();
  }
}

class PacifistTest : public AchievementTest, public testing::WithParamInterface<int> {};

// Finishing last is enough, as long as no shot was fired in the race.
TEST_P(PacifistTest, FinishingLastWithoutFiring) {
  const int shots = GetParam();
  Track->totallaps = 1;
  Track->racestarttime = GameTime;
  Track->l_waylines = {TWayLine{1, 1000, 900, 1000, 1100}, TWayLine{2, 2000, 900, 2000, 1100},
                       TWayLine{3, 3000, 900, 3000, 1100}};
  TCar& winner = AddShip(1000, 1000, 0);
  TCar& player = AddShip(1000, 1000, 1);
  player.shotsfired = shots;
  for (TCar* ship : {&winner, &player}) {
    // Each step moves the ship along x at y 1000, from the old position across a wayline, and
    // CheckWayLines registers the crossing.
    for (const auto& [from, to] : {std::pair{990.f, 1010.f}, {1500.f, 2500.f}, {2500.f, 3500.f}, {990.f, 1010.f}}) {
      GameTime += 5000;
      ship->oldx = from;
      ship->x = to;
      ship->oldy = ship->y = 1000;
      ship->CheckWayLines();
    }
  }
  ASSERT_GT(player.racefinishtime, winner.racefinishtime);
  EXPECT_EQ(Awarded(kPacifist), shots == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shots, PacifistTest, testing::Values(0, 1));

}  // namespace
