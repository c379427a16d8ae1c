#include "shell/race_session.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "race/car.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_tunables.h"
#include "race/race_views.h"
#include "race/format_time.h"
#include "race/scripted_driver.h"
#include "race/weapon.h"
#include "race/weapon_pickup.h"
#include "shell/command_line.h"
#include "core/game_language.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "core/random.h"
#include "platform/clock.h"
#include "shell/race_engine.h"
#include "shell/race_hash_lines.h"
#include "shell/replay_recorder.h"
#include "shell/sync_test.h"
#include "progress/replay_library.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "core/controls.h"
#include "core/game_types.h"
#include "shell/command_messages.h"

namespace {

constexpr int kShips = 12;


// The headless pass: no drawing, but the start sequence still runs once a pass as it does
// once a frame on screen, then the virtual clock moves on by one step.
class HeadlessRaceClient : public HeadlessRaceEngineClient {
 public:
  HeadlessRaceClient(int limitTime, TScriptedDriver* driver) : limitTime_(limitTime), driver_(driver) {}
  void Step() override {
    if (driver_) driver_->Think();
    StepRace();
  }
  int ProcessEvents() override { return (AllShipsDone() || GameTime > limitTime_) ? 1 : 0; }
  void CheckInput() override {}

 private:
  int limitTime_;
  TScriptedDriver* driver_;
};

}  // namespace

TComputerAtTheWheel::TComputerAtTheWheel(bool everyPlayer, bool secondPlayer) : before_(AllSeatHands()) {
  if (everyPlayer) SetSeatHands(1, TSeatHands::Computer);
  if (everyPlayer || secondPlayer) SetSeatHands(2, TSeatHands::Computer);
}

TComputerAtTheWheel::~TComputerAtTheWheel() { SetAllSeatHands(before_); }

ScriptAtTheControls::ScriptAtTheControls(const TScriptedDriver* driver) : before_(SeatOf(1)->hands) {
  SetControlSource(driver);
  if (driver && before_ == TSeatHands::Own) SetSeatHands(1, TSeatHands::Script);
}

ScriptAtTheControls::~ScriptAtTheControls() {
  SetControlSource(nullptr);
  if (SeatOf(1)->hands == TSeatHands::Script) SetSeatHands(1, before_);
}

TStepTapScope::TStepTapScope(TRaceStepTap* tap) : tap_(tap) {
  if (tap_) Race().taps.push_back(tap_);
}

TStepTapScope::~TStepTapScope() {
  if (tap_) std::erase(Race().taps, tap_);
}

uint64_t RaceSeed() { return Race().seed; }

void SeedRace(std::optional<uint64_t> seed) {
  // A race of its own (a track check) draws its seed from its own numbers, not the game's.
  Race().seed = seed ? *seed : Race().seen() ? NextSeed() : Race().random.NextSeed();
  Race().random.Seed(Race().seed);
}

void EnsureRaceTrack() {
  if (!Track) Track = TTrack::Create();
  if (!Track->tileset) Track->tileset = TTileSet::Create();
  InstallRaceTrackHooks();
}

void CreateShipsOnce() {
  if (!TCar::list().empty()) return;
  LoadRaceTunables();
  for (int team = 1; team <= kShips; ++team) TCar::Create(0, team);
}

namespace {

// The race start's state before the track is put on its grid.
void ReadyRaceStart(const std::string& trackName) {
  TWeapon::ClearAll();
  Race().countdownStep = 3;
  Log("Race:" + trackName);
  StartRaceClock();
  RaceTrack()->mode = kModeRacing;
  RaceTrack()->racestatus = 0;
}

// Races that end by elimination, and the time trial that ends when the player leaves it, have
// no lap limit to speak of.
void SetRaceLaps() {
  const TRaceSettings& race = Race().settings;
  RaceTrack()->totallaps = IsEliminationRace(race.type) || race.type == kRaceTimeTrial ? 99 : race.laps;
}

// The time trial: the player's ship alone on the track, and no weapon pads.
void ReadyTimeTrialShips() {
  if (Race().settings.type == kRaceTimeTrial) TCar::RaceAlone(TCar::SelectHumanCar());
}
void ReadyTimeTrialTrack() {
  if (Race().settings.type == kRaceTimeTrial) RemoveWeaponPads(*RaceTrack());
}

// The race's settings and its field as the options say, the menus' choice left alone.
void ReadyField(const RaceOptions& options) {
  Race().settings = {options.type, options.difficulty, options.laps, options.assist.value_or(Assist != 0)};
  CreateShipsOnce();
  TCar::RaceAllShips();
  EnsureRaceTrack();
  TCar::ResetCarsAll(1);
  TCar::SetHumanRacers(options.ship, options.ship2);
}

// The track loaded for the race as set, its grid, laps and seed.
bool LoadTrackForRace(const std::string& trackName) {
  ReadyRaceStart(trackName);
  ReadyTimeTrialShips();
  if (!RaceTrack()->LoadTrack(trackName, 1)) {
    RaceTrack()->mode = kModeIdle;
    TCar::RaceAllShips();
    return false;
  }
  ReadyTimeTrialTrack();
  SetRaceLaps();
  SeedRace();
  return true;
}

}  // namespace

void ChooseRace(const RaceOptions& options) {
  RaceType = options.type;
  Difficulty = options.difficulty;
  LapCount = options.laps;
}

void ReadyShips(const RaceOptions& options) {
  ChooseRace(options);
  ReadyField(options);
}

bool LoadRaceTrack(const std::string& trackName, std::optional<bool> assist) {
  Race().settings = {RaceType, Difficulty, LapCount, assist.value_or(Assist != 0)};
  return LoadTrackForRace(trackName);
}

bool PrepareRace(const RaceOptions& options) {
  ReadyShips(options);
  return LoadRaceTrack(options.track, options.assist);
}

void StartRaceOnTrack(const RaceOptions& options, std::optional<uint64_t> seed) {
  ReadyField(options);
  ReadyRaceStart(RaceTrack()->name);
  RaceTrack()->PutOnGrid(0);
  SetRaceLaps();
  SeedRace(seed);
}

void StepRace(TRace& race) {
  if (&race != &Race()) {
    const TRaceInPlace place(race);
    StepRace(race);
    return;
  }
  TTrack* track = race.track();
  if (!track) return;
  // What only a watched race needs: its views, the zoom and the cameras.
  if (race.seen()) {
    ArrangeRaceViews(ScreenW, ScreenH);
    track->UpdateTrackScale();
    // Each half of a split screen has a camera of its own besides the shared one.
    if (SplitScreen()) UpdateRaceCameras();
  }
  if (track->mode != kModeRacing) return;
  ReadRaceClock();
  // By index: a tap may run steps of its own with the taps set aside (the sync test).
  for (size_t i = 0; i < race.taps.size(); ++i) race.taps[i]->BeforeStep();
  TCar::UpdateAll();
  TWeapon::UpdateAll();
  if (race.seen()) TParticle::UpdateParticlesAll();
  // The start sequence is timed in steps too, so the start signal falls on the same update
  // however the frames fell.
  UpdateStartSequence();
  TickRaceClock();
  for (size_t i = 0; i < race.taps.size(); ++i) race.taps[i]->AfterStep();
}

void StepRace() { StepRace(Race()); }

void StepRaceHeadless() {
  StepRace();
  AdvanceVirtualClock(UpdateInterval);
}

TTrackCheckCalls TrackCheckCalls(std::function<bool(float done)> progress) {
  TTrackCheckCalls calls;
  calls.startRace = [](int laps, int difficulty) {
    if (!RaceTrack()) return false;
    RaceOptions race;
    race.track = RaceTrack()->name;
    race.ship = 0;
    race.type = kRaceNormal;
    race.difficulty = difficulty;
    race.laps = laps;
    StartRaceOnTrack(race);
    return true;
  };
  // The check's race runs on its own clock: the game's, virtual or not, does not move.
  calls.step = [] { StepRace(); };
  calls.allShipsDone = AllShipsDone;
  calls.progress = std::move(progress);
  return calls;
}

namespace {

std::string LapText(const TCar& ship) { return std::to_string(std::max(0, ship.lapscomplete) + 1); }

std::string DestroyedLines() {
  std::string text;
  for (const TCar* ship : TCar::list()) {
    if (ship->damage < 100) continue;
    const int at = ship->dietime > 0 ? ship->dietime - Track->racestarttime : 0;
    char weapons[48];
    std::snprintf(weapons, sizeof weapons, ", %.1f of its damage from weapons", ship->damageledger.weapon);
    text += "Destroyed: " + ship->name + " by " + (ship->destroyedby ? ship->destroyedby : "damage") + " in lap " +
            LapText(*ship) + " at " + FormatTime(at, 0) + weapons + "\n";
  }
  return text;
}

}  // namespace

std::string FormatScriptedSummary(const TScriptedDriver& driver, const HeadlessRaceOutcome& outcome) {
  std::string text = std::string("Race time: ") + FormatTime(outcome.raceTimeMs, 0) +
                     (outcome.calledOff ? " (called off)" : "") + "\n";
  text += DestroyedLines();
  const TCar* player = TCar::SelectPlayerCar();
  if (!player) return text;
  char damage[32], taken[128];
  std::snprintf(damage, sizeof damage, "%.1f", std::max(0.0f, driver.DamageWhenFirstDriving()));
  const TCar::TDamageLedger& ledger = player->damageledger;
  std::snprintf(taken, sizeof taken, "; damage taken from walls %.1f, ships %.1f, ground %.1f, weapons %.1f",
                ledger.wall, ledger.ship, ledger.terrain, ledger.weapon);
  text += std::string("Player: ") + player->name + " (" + DriverKindName(driver.Kind()) + "), place " +
          std::to_string(player->position) + ", damage " + damage + " when it first drove, " +
          (player->damage >= 100 ? "destroyed in lap " + LapText(*player) : std::string("not destroyed")) + taken +
          "\n";
  return text;
}

bool AllShipsDone() {
  if (!Track || Track->racestatus == 0) return false;
  for (const TCar* ship : TCar::list()) {
    if (!ship->RaceIsOver()) return false;
  }
  return true;
}

std::string FormatResults(const std::vector<RaceResultRow>& rows) {
  std::string text;
  char line[160];
  std::snprintf(line, sizeof line, "%-5s %-12s %-10s %-10s %4s %6s %5s %5s\n", "Place", "Ship", "Time", "Best lap",
                "Laps", "Points", "Kills", "Shots");
  text += line;
  // Scripts read "<- player" after a race of one; a race of two or more names each person's row.
  const bool more = std::any_of(rows.begin(), rows.end(), [](const RaceResultRow& row) { return row.human >= 2; });
  for (const RaceResultRow& row : rows) {
    const std::string mark = row.human == 0 ? "" : !more ? "  <- player" : "  <- P" + std::to_string(row.human);
    std::snprintf(line, sizeof line, "%-5d %-12s %-10s %-10s %4d %6d %5d %5d%s\n", row.place, row.name.c_str(),
                  row.time.c_str(), row.bestlap.c_str(), row.laps, row.points, row.kills, row.shots, mark.c_str());
    text += line;
  }
  return text;
}

bool RunRaceHeadless(const RaceOptions& race, TScriptedDriver* driver, HeadlessRaceOutcome* outcome) {
  if (!PrepareRace(race)) return false;
  RunLoadedRaceHeadless(driver, outcome);
  return true;
}

void RunLoadedRaceHeadless(TScriptedDriver* driver, HeadlessRaceOutcome* outcome) {
  const ScriptAtTheControls controls(driver);
  HeadlessRaceClient client(GameTime + kHeadlessRaceLimitMs, driver);
  RaceEngine(client);
  if (outcome) {
    outcome->raceTimeMs = Track->racestatus == 1 ? GameTime - Track->racestarttime : 0;
    outcome->calledOff = !AllShipsDone();
  }
  if (AllShipsDone()) {
    QuitRace();
  } else {
    // No finish times are made up for a race that did not end: the table shows it as it stands.
    TellCalledOff();
    CallOffRace();
  }
}

int RunHeadlessRace(const CommandLineOptions& options) {
  // The printed table is for scripts: English unless --lang asks otherwise.
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  RaceOptions race;
  race.track = options.race.track;
  race.ship = 0;
  race.type = options.race.type;
  race.difficulty = options.race.difficulty;
  race.laps = options.race.laps;
  // A race without a window reads no options: the assist only when the command line asks.
  race.assist = options.race.assist.value_or(false);
  std::optional<TScriptedDriver> driver;
  TDriverKind kind;
  const bool scripted = ParseDriverKind(options.race.driver, kind);
  const bool two = options.race.players == 2;
  if (scripted || two) {
    // Player 1 drives ship 1 unless another was named.
    race.ship = options.race.ship > 0 ? options.race.ship : 1;
  }
  if (scripted) driver.emplace(kind, options.seed ? *options.seed : 0);
  if (two) race.ship2 = SecondPlayerShip(options.race, race.ship);
  // Nobody sits at the keyboard: the computer drives the people's ships the script does not.
  const TComputerAtTheWheel wheel(two && !scripted, two && scripted);
  const TSeatedPlayers seated(two ? 2 : 1);
  HeadlessRaceOutcome outcome;
  if (!PrepareRace(race)) {
    TellNoSuchTrack(race.track);
    return 2;
  }
  const bool record = !options.race.record.empty();
  if (record) RaceRecorder().Begin();
  std::optional<TSyncTest> sync;
  if (options.syncTest > 0) sync.emplace(options.syncTest);
  std::optional<TRaceHashLines> hashes;
  if (options.hashEvery > 0) hashes.emplace(options.hashEvery, stdout);
  {
    // The recorder notes the controls before the sync test does; the hashes come last.
    const TStepTapScope tap(record ? &RaceRecorder() : nullptr);
    const TStepTapScope check(sync ? &*sync : nullptr);
    const TStepTapScope hashLines(hashes ? &*hashes : nullptr);
    RunLoadedRaceHeadless(driver ? &*driver : nullptr, &outcome);
  }
  std::fputs(FormatResults(RaceResultRows()).c_str(), stdout);
  if (driver) std::fputs(FormatScriptedSummary(*driver, outcome).c_str(), stdout);
  if (sync) {
    if (sync->Mismatches() > 0) std::fprintf(stderr, "quorvex: sync test: %s\n", sync->FirstMismatch().c_str());
    std::printf("%s\n", sync->Summary().c_str());
    if (sync->Mismatches() > 0) return 1;
  }
  if (!record) return 0;
  RaceRecorder().Stop();
  const TReplay replay = RaceRecorder().Take(outcome.calledOff ? TReplayEnding::CalledOff : TReplayEnding::Finished);
  if (!WriteReplayFile(options.race.record, replay)) {
    std::fprintf(stderr, "quorvex: the replay could not be written to %s\n", options.race.record.c_str());
    return 1;
  }
  return 0;
}
