// The soak's first phase: races and tournaments on the virtual clock, one after another in
// one process, each started as a --headless run of the game starts it.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/random.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "progress/tournament.h"
#include "shell/command_line.h"
#include "shell/headless_tournament.h"
#include "shell/race_session.h"
#include "shell/start_up.h"
#include "soak_lines.h"
#include "track/track_file.h"

namespace {

// The tracks built into the program: every tournament's, and the test track.
std::vector<std::string> BuiltInTracks() {
  std::vector<std::string> names;
  const auto add = [&names](const std::string& name) {
    // Only built-in tracks are kept, and a track shared by several tournaments is listed once, so
    // each track has the same chance of being picked.
    if (IsBuiltInTrack(name) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (const auto& tournament : TTournament::list()) {
    for (const std::string& track : tournament->l_tracknames) add(track);
  }
  add("Test_Track");
  return names;
}

// The tournaments a player could start on that difficulty now.
std::vector<std::string> OpenTournaments(int difficulty) {
  std::vector<std::string> names;
  for (const auto& tournament : TTournament::list()) {
    // Locked tournaments are skipped; the list may come back empty on a difficulty where none is
    // open yet.
    if (TournamentState(tournament->name, difficulty) != kTournamentLocked) names.push_back(tournament->name);
  }
  return names;
}

// Each run draws its numbers and its clock's jitter from its own seed, as --seed does.
CommandLineOptions SeededRun(uint64_t seed) {
  CommandLineOptions options;
  options.headless = true;
  options.seed = seed;
  options.lang = "en";
  // Seeding the game's numbers and the clock's jitter from the run's seed lets one soak seed
  // repeat every race the same way.
  SeedRnd(seed);
  SetVirtualClockJitter(UpdateInterval, seed);
  return options;
}

template <typename T>
const T& Pick(std::mt19937_64& rng, const std::vector<T>& from) {
  // from must not be empty: the tracks are checked in RunHeadlessSoak and the open tournaments in
  // RunOneTournament before any pick.
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

// Both ends are included: Between(rng, 1, 2) gives 1 or 2 laps.
int Between(std::mt19937_64& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

bool RunOneRace(std::mt19937_64& rng, const std::vector<std::string>& tracks) {
  // The run's seed is drawn before the track, type, difficulty and laps; changing the order of
  // these draws changes which races a given soak seed plays.
  CommandLineOptions options = SeededRun(rng());
  options.race.track = Pick(rng, tracks);
  options.race.type = Pick(rng, std::vector<int>{kRaceNormal, kRaceEliminator, kRaceSurvival});
  options.race.difficulty = Between(rng, kDifficultyEasy, kDifficultyHard);
  options.race.laps = Between(rng, 1, 2);
  // The line is printed before the race runs, so if the race crashes, the parent already knows
  // which race it was and reads the track from the word after "race".
  PrintProgress("race " + options.race.track + " type " + std::to_string(options.race.type) + " difficulty " +
                std::to_string(options.race.difficulty) + " laps " + std::to_string(options.race.laps));
  return RunHeadlessRace(options) == 0;
}

bool RunOneTournament(std::mt19937_64& rng) {
  CommandLineOptions options = SeededRun(rng());
  options.race.difficulty = Between(rng, kDifficultyEasy, kDifficultyHard);
  options.race.laps = 1;
  const std::vector<std::string> open = OpenTournaments(options.race.difficulty);
  // No open tournament counts as a failed run and ends the phase with status 1.
  if (open.empty()) return false;
  options.tournament = Pick(rng, open);
  PrintProgress("tournament " + options.tournament + " difficulty " + std::to_string(options.race.difficulty));
  return RunTournamentCommand(options) == 0;
}

}  // namespace

int RunHeadlessSoak(int races, int tournaments, unsigned long long seed) {
  UseVirtualClock(0);
  SetHeadlessGraphics(true);
  SetFramePacing(false);
  // The virtual clock, headless graphics and pacing are set before StartUp, which starts on the
  // soak's own seed.
  if (!StartUp(SeededRun(seed))) return 1;
  std::mt19937_64 rng(seed);
  const std::vector<std::string> tracks = BuiltInTracks();
  if (tracks.empty()) return 1;
  PrintMark("start", SettledCounts());
  for (int race = 1; race <= races; ++race) {
    if (!RunOneRace(rng, tracks)) return 1;
    PrintMark("race", SettledCounts());
  }
  for (int tournament = 1; tournament <= tournaments; ++tournament) {
    if (!RunOneTournament(rng)) return 1;
    // Tournaments are marked as "race" too, so the parent checks them in the same trace as the
    // races.
    PrintMark("race", SettledCounts());
  }
  // Only reached when every run succeeded; an early return skips this line, and the parent then
  // reports the phase as stopped before its end.
  PrintDone(races, tournaments);
  return 0;
}
