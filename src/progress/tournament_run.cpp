/*
 * Runs a tournament's tracks in order through the caller's hooks, after TCar::ResetPointsAll. For
 * each track, the race and then the standings happen only while RaceType still says tournament.
 * After the last track, the standing and points go to ApplyTournamentResult. Once the tournament
 * is left, later tracks are skipped, but the loop still runs to its end and updateAchievements is
 * still called once.
 */
#include "progress/tournament_run.h"

#include "core/game_state.h"
#include "core/game_types.h"
#include "progress/ship_roster.h"
#include "progress/tournament_result.h"
#include "progress/tournament_standings.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_hooks.h"

namespace {

constexpr int kEventAllShipsUnlocked = 5;

// The race banner reads the race number through Race().hooks for as long as the tournament runs.
class RaceNumberHook {
 public:
  // The lambda captures race by reference, so the banner reads the loop's counter as it moves;
  // that int must outlive this object.
  explicit RaceNumberHook(const int& race) { Race().hooks.tournamentRaceNumber = [&race] { return race; }; }
  RaceNumberHook(const RaceNumberHook&) = delete;
  RaceNumberHook& operator=(const RaceNumberHook&) = delete;
  ~RaceNumberHook() { Race().hooks.tournamentRaceNumber = nullptr; }
};

bool StillInTournament() { return RaceType == kRaceTournament; }

int ShowStandings(const TTournamentCalls& calls) {
  return calls.showStandings ? calls.showStandings() : PlayerStanding(TournamentStandings());
}

void AfterRace(const TTournament& t, int race, const TTournamentCalls& calls) {
  // race counts from 1, so with four tracks only the fourth call is the last and passes its
  // standing to the result.
  const bool last = race == static_cast<int>(t.l_tracknames.size());
  const int standing = ShowStandings(calls);
  if (last) ApplyTournamentResult(t, standing, PlayerPoints(), calls);
  if (AllShipsUnlocked() && calls.checkAchievement) calls.checkAchievement(kEventAllShipsUnlocked);
  if (calls.waitForContinue) calls.waitForContinue(last && standing == 1);
}

}  // namespace

void RunTournament(const TTournament& t, const TTournamentCalls& calls) {
  TCar::ResetPointsAll();
  int race = 1;
  const RaceNumberHook hook(race);
  for (const std::string& track : t.l_tracknames) {
    if (StillInTournament() && calls.runRace) calls.runRace(track);
    if (StillInTournament()) AfterRace(t, race, calls);
    ++race;
  }
  if (calls.updateAchievements) calls.updateAchievements();
}
