// A fresh copy of the seed database, a data folder of the test's own for Tournaments.ini, and
// every message box and achievement event recorded.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "built_in_files.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "platform/file_system.h"
#include "progress/tournament.h"
#include "progress/tournament_calls.h"
#include "race/car.h"
#include "support/temp_folder.h"

// The four tournaments as shipped: each opens the next, three tracks apiece but the last.
inline constexpr const char* kChainFile =
    "name=Micro\nunlocks=Infra\ntracks=3\nT1\nT2\nT3\n"
    "name=Infra\nunlocks=Gamma\ntracks=3\nT4\nT5\nT6\n"
    "name=Gamma\nunlocks=Super\ntracks=3\nT7\nT8\nT9\n"
    "name=Super\nunlocks=\ntracks=4\nT10\nT11\nT12\nT13\n";

class ProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterBuiltInFiles();
    ASSERT_EQ(CopyFile("incbin::Inc/QX.db", db_ / "QX.db"), 1);
    ASSERT_EQ(OpenGameDb(db_ / "QX.db"), SQLITE_OK);
    savedRoot_ = DataRoot;
    DataRoot = data_.path();
    Difficulty = kDifficultyEasy;
    RaceType = kRaceTournament;
  }

  void TearDown() override {
    CloseGameDb();
    DataRoot = savedRoot_;
    TTournament::list().clear();
    TCar::list().clear();
    CarStore().clear();
    RaceType = kRaceNone;
  }

  // Writes Tournaments.ini into the data folder and loads it.
  int Load(const std::string& text = kChainFile) {
    data_.Write("Settings/Tournaments.ini", text);
    return TTournament::LoadTournaments();
  }

  // Calls that record what the player would see.
  TTournamentCalls Recording() {
    TTournamentCalls calls;
    calls.messageBox = [this](const std::string& key) { messages_.push_back(key); };
    calls.checkAchievement = [this](int event) { events_.push_back(event); };
    return calls;
  }

  bool Achieved(int event) const { return std::find(events_.begin(), events_.end(), event) != events_.end(); }

  void SetState(const std::string& name, const std::string& column, int value) {
    GameDb->Query("UPDATE tournaments SET " + column + " = " + std::to_string(value) + " WHERE name = '" +
                  SqlText(name) + "'");
  }

  std::vector<int> ShipLocks() const {
    std::vector<int> locks;
    for (int id = 1; id <= 12; ++id) locks.push_back(DbGetInt("locked", "team", id));
    return locks;
  }

  TempFolder db_, data_;
  std::string savedRoot_;
  std::vector<std::string> messages_;
  std::vector<int> events_;
};
