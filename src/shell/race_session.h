// One race from the command line or from the menus: choosing the ships, loading the track
// with its grid, stepping the simulation, and the results as a table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/track_check.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/seats.h"

struct CommandLineOptions;
class TScriptedDriver;

struct RaceOptions {
  std::string track;
  // Team id of player 1's ship; 0 lets the computer drive all twelve.
  int ship = 0;
  // Team id of player 2's ship in a race of two; 0: nobody sits in player 2's seat.
  int ship2 = 0;
  // 1 normal, 3 eliminator, 4 survival.
  int type = 1;
  // 1 easy, 2 normal, 3 hard.
  int difficulty = 2;
  int laps = 3;
  // The race's steering assist; none: the options' choice (Assist).
  std::optional<bool> assist;
};

// The options' race type, difficulty and laps as the game's choice (as the menus make it).
void ChooseRace(const RaceOptions& options);
// The options' race type, difficulty and laps chosen and taken by the race, the ships made once and
// reset, and the chosen ones made player 1's and player 2's (0: nobody).
void ReadyShips(const RaceOptions& options);
// Puts the options into the game state, resets the ships, makes the chosen one the
// player's, and loads the track with its grid (Track->mode 2, racestatus 0). False, with
// nothing changed on the ships' side, when the track cannot be loaded.
bool PrepareRace(const RaceOptions& options);
// The race start on a track for the ships as they are: weapons cleared, the countdown set,
// the track loaded with its grid (Track->mode 2, racestatus 0) and its laps (99 for races
// that end by elimination). False, with the track idle, when it cannot be loaded.
bool LoadRaceTrack(const std::string& trackName, std::optional<bool> assist = std::nullopt);
// A race on the one track as it stands in memory, no file read (the editor's work, or the
// track a check copies): the options' type, difficulty and laps, the ships reset (the
// player's by options.ship, 0 for none) and put on the track's grid.
void StartRaceOnTrack(const RaceOptions& options, std::optional<uint64_t> seed = std::nullopt);
// One simulation step of the race while racing: the track, then (on the race clock) the
// taps, the ships, the weapons, the particles and the start sequence. The race is put in
// place for the step when it is not there already.
void StepRace(TRace& race);
// A step of the race in place.
void StepRace();

// A tap on the race for the scope's length (none for null).
class TStepTapScope {
 public:
  explicit TStepTapScope(TRaceStepTap* tap);
  ~TStepTapScope();
  TStepTapScope(const TStepTapScope&) = delete;
  TStepTapScope& operator=(const TStepTapScope&) = delete;

 private:
  TRaceStepTap* tap_;
};
// The race's taps set aside for the scope's length, and put back after: watching a replay
// in the middle of a race records nothing of it.
class TStepTapsSetAside {
 public:
  TStepTapsSetAside() { kept_.swap(Race().taps); }
  ~TStepTapsSetAside() { kept_.swap(Race().taps); }
  TStepTapsSetAside(const TStepTapsSetAside&) = delete;
  TStepTapsSetAside& operator=(const TStepTapsSetAside&) = delete;

 private:
  std::vector<TRaceStepTap*> kept_;
};

// The seed of the race being run. Every race is seeded after its set-up, with a seed drawn
// from the game's generator (or the one given, to run a recorded race again).
uint64_t RaceSeed();
void SeedRace(std::optional<uint64_t> seed = std::nullopt);
// One pass of a race on the virtual clock, as the headless runner makes it: the game time,
// one step, the start sequence, then the clock on by one step.
void StepRaceHeadless();
// True once every ship's race is over, or the race ended by elimination.
bool AllShipsDone();


// The track check's race, stepped here on the virtual clock; progress as given.
TTrackCheckCalls TrackCheckCalls(std::function<bool(float done)> progress);

// One line a ship, fixed columns, for the standard output.
std::string FormatResults(const std::vector<RaceResultRow>& rows);

// The one track with its tile set and the race's hooks, made when missing.
void EnsureRaceTrack();
// Shared ships for the run: the twelve of the team table, made once.
void CreateShipsOnce();

// Prepares the race and runs it on the virtual clock until every ship is home, then leaves it
// as a played race is left (QuitRace: points, the lap record, the race type's result). A race
// not over after kHeadlessRaceLimitMs is called off as it stands. False, with nothing run,
// when the track does not load.
// How a headless race went beyond its table.
struct HeadlessRaceOutcome {
  // Game time from the start signal to the end (or to the call-off).
  int raceTimeMs = 0;
  bool calledOff = false;
};
// A scripted driver, when given, holds player 1's controls (the options' ship) throughout.
bool RunRaceHeadless(const RaceOptions& race, TScriptedDriver* driver = nullptr,
                     HeadlessRaceOutcome* outcome = nullptr);
// The race already loaded on the track (Track->mode 2, racestatus 0), run on the virtual
// clock until every ship is home and left as a played race is left, or called off as it
// stands after kHeadlessRaceLimitMs; the driver, when given, at the player's controls.
void RunLoadedRaceHeadless(TScriptedDriver* driver = nullptr, HeadlessRaceOutcome* outcome = nullptr);
// The scripted player holds the controls for the length of one race (nobody when null), and
// gives them back.
class ScriptAtTheControls {
 public:
  explicit ScriptAtTheControls(const TScriptedDriver* driver);
  ~ScriptAtTheControls();
  ScriptAtTheControls(const ScriptAtTheControls&) = delete;
  ScriptAtTheControls& operator=(const ScriptAtTheControls&) = delete;

 private:
  // Player 1's seat's hands before the script took them.
  TSeatHands before_;
};

// The computer driver at the wheel of the people's seats (every player's, or player 2's
// alone) for the length of a headless race or tournament, then the hands given back as found.
class TComputerAtTheWheel {
 public:
  TComputerAtTheWheel(bool everyPlayer, bool secondPlayer);
  ~TComputerAtTheWheel();
  TComputerAtTheWheel(const TComputerAtTheWheel&) = delete;
  TComputerAtTheWheel& operator=(const TComputerAtTheWheel&) = delete;

 private:
  std::array<TSeatHands, kSeatCount> before_;
};

// What a scripted player's race adds below the table: the race time, every destroyed ship
// with its cause, and the player's place, damage when it first drove and its end.
std::string FormatScriptedSummary(const TScriptedDriver& driver, const HeadlessRaceOutcome& outcome);

// --race with --headless: the twelve computer ships race on the virtual clock and the
// results are printed. 0 when the race was run, 2 for a track that does not load.
int RunHeadlessRace(const CommandLineOptions& options);
// The longest headless race, in game time: a race that has not ended by then (ships stuck,
// a survival race nobody loses) is called off and printed as it stands.
inline constexpr int kHeadlessRaceLimitMs = 30 * 60 * 1000;
