#include "shell/headless_tournament.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/game_db.h"
#include "core/game_language.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/game_types.h"
#include "core/ordinal.h"
#include "locale/locale.h"
#include "progress/achievement.h"
#include "progress/ship_roster.h"
#include "progress/tournament.h"
#include "progress/tournament_run.h"
#include "progress/tournament_standings.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "shell/achievement_setup.h"
#include "shell/command_line.h"
#include "shell/race_engine.h"
#include "shell/race_session.h"
#include "shell/command_messages.h"

namespace {

int Refuse(const std::string& line) {
  std::fprintf(stderr, "quorvex: %s\n", line.c_str());
  return 2;
}

std::string FormatStandings(const std::vector<StandingRow>& rows) {
  std::string text;
  char line[96];
  std::snprintf(line, sizeof line, "%-5s %-12s %6s\n", "Place", "Ship", "Points");
  text += line;
  for (const StandingRow& row : rows) {
    std::snprintf(line, sizeof line, "%-5d %-12s %6d%s\n", row.place, row.name.c_str(), row.points,
                  row.human ? "  (you)" : "");
    text += line;
  }
  return text;
}

// What may be unlocked: each tournament's state on this difficulty, each ship's padlock.
struct Unlockables {
  std::map<std::string, int> tournaments;
  std::vector<ShipRow> ships;
};

Unlockables ReadUnlockables() {
  Unlockables now;
  for (const auto& t : TTournament::list()) now.tournaments[t->name] = TournamentState(t->name, Difficulty);
  now.ships = ReadShipRows();
  return now;
}

// The achievements awarded now, by number.
std::vector<int> AwardedAchievements() {
  std::vector<int> awarded;
  for (const auto& achievement : TAchievement::list()) {
    if (achievement->awarded) awarded.push_back(achievement->id);
  }
  return awarded;
}

void PrintNewAchievements(const std::vector<int>& before) {
  for (const auto& achievement : TAchievement::list()) {
    if (!achievement->awarded || std::find(before.begin(), before.end(), achievement->id) != before.end()) continue;
    std::printf("Achievement: %s\n", achievement->name.c_str());
  }
}

void PrintUnlocked(const Unlockables& before, const Unlockables& after) {
  for (const auto& [name, state] : after.tournaments) {
    if (before.tournaments.at(name) == kTournamentLocked && state != kTournamentLocked) {
      std::printf("Unlocked: tournament %s on %s\n", name.c_str(), DifficultyName(Difficulty).c_str());
    }
  }
  for (size_t i = 0; i < after.ships.size() && i < before.ships.size(); ++i) {
    if (!before.ships[i].locked || after.ships[i].locked) continue;
    std::printf("Unlocked: ship %s\n", after.ships[i].name.c_str());
  }
}

// The achievements for the length of one tournament: set up from the database (or the
// store), wired to the race, and let go afterwards with their pictures and channel.
class AchievementsInPlay {
 public:
  AchievementsInPlay() : saved_(Race().hooks) { SetUpAchievements(); }
  AchievementsInPlay(const AchievementsInPlay&) = delete;
  AchievementsInPlay& operator=(const AchievementsInPlay&) = delete;
  ~AchievementsInPlay() {
    TAchievement::ClearAll();
    Race().hooks.checkAchievement = saved_.checkAchievement;
    Race().hooks.updateAchievements = saved_.updateAchievements;
  }

 private:
  TRaceHooks saved_;
};

struct HeadlessRun {
  RaceOptions race;
  bool trackMissing = false;
};

// A race of the tournament on the ships as they stand; false when the track does not load.
bool RunTournamentRace(const std::string& track) {
  if (!LoadRaceTrack(track)) return false;
  RunLoadedRaceHeadless();
  return true;
}

TTournamentCalls HeadlessCalls(HeadlessRun& run) {
  TTournamentCalls calls;
  calls.runRace = [&run](const std::string& track) {
    std::printf("Race %d : %s\n", Race().hooks.tournamentRaceNumber(), track.c_str());
    if (RunTournamentRace(track)) return;
    TellNoSuchTrack(track);
    run.trackMissing = true;
    RaceType = Race().settings.type = kRaceNone;  // as if the player had left: the rest of the tournament is skipped
  };
  calls.showStandings = [] {
    const std::vector<StandingRow> rows = TournamentStandings();
    std::fputs(FormatStandings(rows).c_str(), stdout);
    return PlayerStanding(rows);
  };
  calls.messageBox = [](const std::string& key) { std::printf("Message: %s\n", TLocale::getText(key).c_str()); };
  calls.checkAchievement = [](int event) { TAchievement::CheckAchievement(event); };
  calls.updateAchievements = [] { TAchievement::UpdateDatabase(); };
  return calls;
}

// The reason the tournament cannot be run, or "".
std::string Refusal(const std::string& name, int ship, int difficulty) {
  if (!TTournament::Find(name)) return "no tournament named '" + name + "' in Settings/Tournaments.ini";
  if (TournamentState(name, difficulty) == kTournamentLocked) return TLocale::getText("CMESSAGE_TOURNAMENTLOCKED");
  if (ship < 1) return "--tournament needs the player's ship: --ship 1 to 12";
  if (ShipLocked(ship)) return TLocale::getText("CMESSAGE_SHIPLOCKED");
  return "";
}

int RunHeadlessTournament(const CommandLineOptions& options) {
  // Printed for scripts: English unless --lang asks otherwise.
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  HeadlessRun run;
  run.race.ship = options.race.ship < 0 ? 1 : options.race.ship;
  run.race.type = kRaceTournament;
  run.race.difficulty = options.race.difficulty;
  run.race.laps = options.race.laps;
  const std::string refusal = Refusal(options.tournament, run.race.ship, run.race.difficulty);
  if (!refusal.empty()) return Refuse(refusal);
  const TTournament& tournament = *TTournament::Find(options.tournament);
  RaceType = kRaceTournament;
  Difficulty = run.race.difficulty;
  std::printf("Tournament %s, %s, ship %s\n", tournament.name.c_str(), DifficultyName(Difficulty).c_str(),
              DbGetString("name", "team", run.race.ship).c_str());
  const Unlockables before = ReadUnlockables();
  // Achievements are won and kept as in a played tournament.
  const AchievementsInPlay achievements;
  const std::vector<int> awardedBefore = AwardedAchievements();
  // The ships are chosen and reset once for the whole tournament, as the ship screen's Race!
  // does: every later race starts from the grid the track's loading makes of the last results.
  ReadyShips(run.race);
  {
    // The player's ship, steered by the computer driver.
    const TComputerAtTheWheel autopilot(true, false);
    RunTournament(tournament, HeadlessCalls(run));
  }
  if (run.trackMissing) return 2;
  const std::vector<StandingRow> standings = TournamentStandings();
  std::printf("Result: %s place, %d points\n", Ordinal(PlayerStanding(standings)).c_str(), PlayerPoints());
  PrintUnlocked(before, ReadUnlockables());
  PrintNewAchievements(awardedBefore);
  return 0;
}

}  // namespace

int RunTournamentCommand(const CommandLineOptions& options) {
  if (!options.headless) return Refuse("--tournament needs --headless for now");
  return RunHeadlessTournament(options);
}
