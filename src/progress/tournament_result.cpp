#include "progress/tournament_result.h"

#include <array>
#include <optional>
#include <string>

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "progress/ship_roster.h"
#include "race/race_control.h"

namespace {

// Achievement events a tournament can earn.
constexpr int kEventSpecialMedal = 6;
constexpr int kEventAllHardOpen = 7;
constexpr int kEventSuperHardSpecial = 19;
constexpr int kEventAllSpecial = 20;

constexpr std::array<const char*, 4> kChain = {"Micro", "Infra", "Gamma", "Super"};
constexpr std::array<int, 3> kDifficulties = {kDifficultyEasy, kDifficultyNormal, kDifficultyHard};

void ShowMessage(const TTournamentCalls& calls, const std::string& key) {
  if (calls.messageBox) calls.messageBox(key);
}

void Achieve(const TTournamentCalls& calls, int event) {
  if (calls.checkAchievement) calls.checkAchievement(event);
}

// First place with the first place's points in every race.
bool IsSpecial(const TTournament& t, int standing, int points) {
  return standing == 1 && points == static_cast<int>(t.l_tracknames.size()) * GetPositionPoints(1);
}

// 1 when kept; 0 when the database refused the change (it keeps the state before).
int StoreState(const std::string& name, const std::string& column, int value) {
  return DbChange({"UPDATE tournaments SET " + column + " = " + std::to_string(value) + " WHERE name = '" + SqlText(name) +
            "'"});
}

void ShowMedalMessage(const TTournament& t, int standing, int points, const TTournamentCalls& calls) {
  if (IsSpecial(t, standing, points)) {
    ShowMessage(calls, "CMESSAGE_CONGRATSSPECIAL");
    Achieve(calls, kEventSpecialMedal);
  } else if (standing == 1) {
    ShowMessage(calls, "CMESSAGE_CONGRATSGOLD");
  } else if (standing == 2) {
    ShowMessage(calls, "CMESSAGE_CONGRATSSILVER");
  } else if (standing == 3) {
    ShowMessage(calls, "CMESSAGE_CONGRATSBRONZE");
  } else {
    ShowMessage(calls, "CMESSAGE_TOURNAMENTOVER");
  }
}

// A special medal (-2) or a never-finished tournament (0) takes any standing. A read the
// database refused tells nothing, so the write itself keeps a better standing stored.
int StoreBestStanding(const TTournament& t, int standing) {
  const std::optional<int> stored = TryTournamentState(t.name, Difficulty);
  if (stored && standing >= *stored && *stored >= 1) return 1;
  Log("Tournament " + t.name + " " + DifficultyName(Difficulty) + ": best standing " + std::to_string(standing));
  const std::string column = DifficultyName(Difficulty), value = std::to_string(standing);
  return DbChange({"UPDATE tournaments SET " + column + " = " + value + " WHERE name = '" + SqlText(t.name) +
                   "' AND NOT (" + column + " >= 1 AND " + column + " <= " + value + ")"});
}

// A read the database refused is no sign of an open tournament: the unlock is tried, and
// only a locked state is ever changed, so a medal won there already stays.
int OpenNextTournament(const TTournament& t, int standing, const TTournamentCalls& calls) {
  if (standing >= 4) return 1;
  const std::optional<int> state = TryTournamentState(t.unlocks, Difficulty);
  if (state && *state != kTournamentLocked) return 1;
  const std::string column = DifficultyName(Difficulty);
  if (!DbChange({"UPDATE tournaments SET " + column + " = " + std::to_string(kTournamentOpen) + " WHERE name = '" +
                 SqlText(t.unlocks) + "' AND " + column + " = " + std::to_string(kTournamentLocked)})) {
    return 0;
  }
  ShowMessage(calls, "CMESSAGE_TOURNAMENTUNLOCKED");
  return 1;
}

bool AllHardOpen() {
  for (const char* name : kChain) {
    if (TournamentState(name, kDifficultyHard) == kTournamentLocked) return false;
  }
  return true;
}

bool AllSpecial() {
  for (const char* name : kChain) {
    for (const int difficulty : kDifficulties) {
      if (TournamentState(name, difficulty) != kTournamentSpecial) return false;
    }
  }
  return true;
}

void CheckChainAchievements(const TTournamentCalls& calls) {
  if (AllHardOpen()) Achieve(calls, kEventAllHardOpen);
  if (TournamentState("Super", kDifficultyHard) == kTournamentSpecial) Achieve(calls, kEventSuperHardSpecial);
  if (AllSpecial()) Achieve(calls, kEventAllSpecial);
}

}  // namespace

void ApplyTournamentResult(const TTournament& t, int standing, int points, const TTournamentCalls& calls) {
  ShowMedalMessage(t, standing, points, calls);
  int saved = StoreBestStanding(t, standing);
  if (IsSpecial(t, standing, points)) saved &= StoreState(t.name, DifficultyName(Difficulty), kTournamentSpecial);
  saved &= OpenNextTournament(t, standing, calls);
  // What the database refused is not won: the player hears so rather than of an unlock.
  if (!saved) ShowMessage(calls, "CMESSAGE_PROGRESSNOTSAVED");
  CheckChainAchievements(calls);
  if (standing == 1) UnlockShipGroup(t.unlocks, calls.messageBox);
}
