/*
 * Runs online races without a window, from the command line. OnlineRaceCalls gives the network
 * layer headless stepping, the end test, the finish, and a preparation step that reports why a
 * set-up cannot run. RunServeCommand adds a set-up that seats people's ships, opens a server,
 * announces it to the server list and passes time until the race ends or a signal arrives.
 * RunJoinCommand joins a server with a scripted driver and says ready on reaching the lobby. Both
 * print the results, each person's name and ship and the desync count, and then keep the replay;
 * TOnlineSeats puts the two seats back on every return.
 */
#include "shell/online_command.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

#include "core/game_language.h"
#include "core/game_state.h"
#include "core/log.h"
#include "net/net_client.h"
#include "net/net_server.h"
#include "progress/leaderboard_client.h"
#include "progress/replay_library.h"
#include "progress/server_list.h"
#include "race/car.h"
#include "race/engine_fingerprint.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/scripted_driver.h"
#include "shell/command_line.h"
#include "shell/command_messages.h"
#include "shell/race_session.h"
#include "shell/replay_playback.h"
#include "shell/replay_recorder.h"

namespace {

// Each line goes both to the log, prefixed "Online: ", and to the standard error.
void Say(const std::string& line) {
  Log("Online: " + line);
  std::fprintf(stderr, "quorvex: %s\n", line.c_str());
}

// Online nobody on this machine sits in player 2's seat, and player 1's is whoever plays
// here (nobody on a server); the seats are the game's again afterwards.
class TOnlineSeats {
 public:
  // The seats are saved here and restored by the destructor on every return path, including early
  // refusals.
  TOnlineSeats() : before_{Race().seats[0].player, Race().seats[1].player} {}
  ~TOnlineSeats() {
    Race().seats[0].player = before_[0];
    Race().seats[1].player = before_[1];
  }
  TOnlineSeats(const TOnlineSeats&) = delete;
  TOnlineSeats& operator=(const TOnlineSeats&) = delete;
  // A server passes 0, which leaves seat 1 empty; a client passes the person number the server
  // gave it.
  void SeatHere(int person) {
    Race().seats[0].player = person;
    Race().seats[1].player = 0;
  }

 private:
  int before_[2];
};

}  // namespace

// A called-off race is announced and called off; any other ending closes the race the way a
// replay's end does.
void FinishOnlineRace(TReplayEnding ending) {
  if (ending == TReplayEnding::CalledOff) {
    TellCalledOff();
    CallOffRace();
  } else {
    EndReplayedRace();
  }
}

TNetRaceCalls OnlineRaceCalls() {
  TNetRaceCalls calls;
  // The flag marking a repeated step is ignored, so headless every step runs the same way.
  calls.step = [](bool) { StepRaceHeadless(); };
  calls.over = AllShipsDone;
  calls.finish = FinishOnlineRace;
  calls.say = Say;
  // Answers an empty string on success. Otherwise it answers the first problem found: a mismatch
  // between the server's set-up and this machine, or a track that does not load.
  calls.prepare = [](const TReplay& setUp) {
    const std::string mismatch = ReplayMismatch(setUp);
    if (!mismatch.empty()) return "the server's race cannot run here: " + mismatch;
    if (!PrepareReplayRace(setUp)) return "the server's track '" + setUp.track + "' does not load";
    return std::string();
  };
  return calls;
}

namespace {

// People's ships: person 1 and 2 as a race of two is set up, the others' made theirs after.
bool SetUpServedRace(const CommandLineOptions& options, const std::vector<int>& ships, uint64_t seed, TReplay& setUp) {
  RaceOptions race;
  race.track = options.race.track;
  // The first two ships fill the race's two seats; a missing one becomes ship 0.
  race.ship = ships.empty() ? 0 : ships[0];
  race.ship2 = ships.size() > 1 ? ships[1] : 0;
  race.type = options.race.type;
  race.difficulty = options.race.difficulty;
  race.laps = options.race.laps;
  // Everyone races with the assist or nobody does: off unless the server says --assist on.
  race.assist = options.race.assist.value_or(false);
  if (!PrepareRace(race)) return false;
  // From the third person on, each ship found by its id gets controller i + 1, so ships[2] goes to
  // person 3; an unknown id is skipped.
  for (size_t i = 2; i < ships.size(); ++i) {
    if (TCar* ship = TCar::SelectById(ships[i])) ship->controller = static_cast<int>(i) + 1;
  }
  // The seed goes in after the controllers are set, and the set-up replay is taken from the race
  // as it now stands.
  SeedRace(seed);
  setUp = ReplayOfRaceSetUp();
  return true;
}

void PrintPeople(const TReplay& record) {
  // names[i] belongs to person i + 1, and a ship that cannot be found prints as "-".
  for (size_t i = 0; i < record.names.size(); ++i) {
    const TCar* ship = TCar::SelectById(record.PlayerShip(static_cast<int>(i) + 1));
    std::printf("P%zu: %s on %s\n", i + 1, record.names[i].c_str(), ship ? ship->name.c_str() : "-");
  }
}

// The race kept among the replays, and written where --record asks.
int KeepRecord(const CommandLineOptions& options, const TReplay& record) {
  // --no-replay skips only the copy kept among the replays; a --record file is still written.
  if (!options.noReplay) SaveRaceReplay(record);
  // Answers 0 when no --record was given or when its file was written.
  if (options.race.record.empty() || WriteReplayFile(options.race.record, record)) return 0;
  std::fprintf(stderr, "quorvex: the replay could not be written to %s\n", options.race.record.c_str());
  return 1;
}

// Written only by the signal handlers below, through the volatile sig_atomic_t type that the C++
// standard lets a handler write.
volatile std::sig_atomic_t Interrupted = 0;

TServerListing ServerListingOf(const TNetServerSettings& settings, const TNetServer& server) {
  TServerListing self;
  self.name = settings.name;
  self.port = settings.port;
  self.track = settings.track;
  self.people = server.People();
  self.wanted = settings.wanted;
  self.version = settings.gameVersion;
  self.type = settings.type;
  return self;
}

}  // namespace

int RunServeCommand(const CommandLineOptions& options) {
  // Uses English unless --lang names another language.
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  TOnlineSeats seats;
  TNetServerSettings settings;
  settings.port = static_cast<uint16_t>(options.port);
  settings.name = options.driverName.empty() ? "Quorvex" : options.driverName;
  settings.track = options.race.track;
  settings.type = options.race.type;
  settings.difficulty = options.race.difficulty;
  settings.laps = options.race.laps;
  settings.wanted = options.race.players;
  // Without --seed, the current network clock in milliseconds seeds the race, so each run differs.
  settings.seed = options.seed ? *options.seed : static_cast<uint64_t>(NetNowMs());
  // With no UpdateInterval set, a step is 1000 / 60 ms, about 16.67 ms.
  settings.stepMs = UpdateInterval > 0 ? UpdateInterval : 1000.0 / 60;
  settings.gameVersion = VersionText;
  settings.engine = EngineSettingsFingerprint();
  // The limit is the headless time limit counted in steps. For example, a 60000 ms limit at 1000 /
  // 60 ms a step would give 3600 steps.
  settings.limitSteps = static_cast<uint32_t>(kHeadlessRaceLimitMs / settings.stepMs);
  TNetRaceCalls calls = OnlineRaceCalls();
  // The set-up leaves both seats empty on the server machine, since SeatHere(0) puts person 0 in
  // seat 1 and clears seat 2.
  calls.setUp = [&options, &seats](const std::vector<int>& ships, uint64_t seed, TReplay& setUp) {
    const bool made = SetUpServedRace(options, ships, seed, setUp);
    seats.SeatHere(0);
    return made;
  };
  TNetServer server(settings, calls);
  std::string error;
  if (!server.Open(error)) {
    std::fprintf(stderr, "quorvex: cannot serve: %s\n", error.c_str());
    return 2;
  }
  // SIGINT or SIGTERM only sets the flag, and the loop below sees it on its next pass.
  std::signal(SIGINT, [](int) { Interrupted = 1; });
  std::signal(SIGTERM, [](int) { Interrupted = 1; });
  // The service's list of servers hears of the race, for people to join and others to watch.
  TServerAnnouncer announcer(LeaderboardAddress());
  // Each pass calls Pass(5), then hands the announcer a fresh listing with the current people
  // count and the clock.
  while (!server.Over() && !Interrupted) {
    server.Pass(5);
    announcer.Poll(ServerListingOf(settings, server), NetNowMs());
  }
  // An interrupt gives 130, whether it comes before or during the race; a server that ended
  // without racing gives 2. Neither case prints results or keeps a record.
  if (!server.Racing()) return Interrupted ? 130 : 2;
  if (!server.Over()) return 130;
  FinishOnlineRace(server.Ending());
  std::fputs(FormatResults(RaceResultRows()).c_str(), stdout);
  PrintPeople(server.Record());
  std::printf("Desyncs: %d\n", server.Desyncs());
  // Output is flushed before the record is written and the server lingers for 10000, so the table
  // is already out while it waits.
  std::fflush(stdout);
  const int status = KeepRecord(options, server.Record());
  server.Linger(10000);
  return status;
}

int RunServersCommand(const CommandLineOptions&) {
  std::vector<TServerListing> servers;
  const std::string problem = FetchServerList(LeaderboardAddress(), servers);
  if (!problem.empty()) {
    std::fprintf(stderr, "quorvex: %s\n", problem.c_str());
    return 2;
  }
  for (const TServerListing& s : servers) {
    std::printf("%s:%d  %s  %s  %d/%d people  version %s\n", s.host.c_str(), s.port, s.name.c_str(), s.track.c_str(),
                s.people, s.wanted, s.version.c_str());
  }
  // An empty list is still a success and returns 0.
  if (servers.empty()) std::puts("No servers are announced.");
  return 0;
}

int RunJoinCommand(const CommandLineOptions& options) {
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  TOnlineSeats seats;
  TNetClientSettings settings;
  // The address splits at its last colon, so "host:4000" gives the host "host" and the port text
  // "4000". With no colon, rfind gives npos and substr(npos + 1) is substr(0), so the whole text
  // serves as both host and port text.
  const size_t colon = options.join.rfind(':');
  settings.host = options.join.substr(0, colon);
  int port = 0;
  const std::string refused =
      ParseWholeIn(options.join.substr(colon + 1), 1, 65535, "--join needs a port from 1 to 65535", port);
  if (!refused.empty()) {
    std::fprintf(stderr, "quorvex: %s\n", refused.c_str());
    return 2;
  }
  settings.port = static_cast<uint16_t>(port);
  settings.name = options.driverName;
  // A negative ship choice becomes 0.
  settings.ship = std::max(0, options.race.ship);
  settings.watcher = options.watch;
  settings.stepMs = UpdateInterval > 0 ? UpdateInterval : 1000.0 / 60;
  settings.gameVersion = VersionText;
  settings.engine = EngineSettingsFingerprint();
  const std::string badLink = ParseLinkSim(options.netSim, settings.sim);
  if (!badLink.empty()) {
    std::fprintf(stderr, "quorvex: --net-sim: %s\n", badLink.c_str());
    return 2;
  }
  // The kind stays Steady unless ParseDriverKind sets another from --driver.
  TDriverKind kind = TDriverKind::Steady;
  ParseDriverKind(options.race.driver, kind);
  // Without --seed, the driver is built with seed 0.
  TScriptedDriver driver(kind, options.seed ? *options.seed : 0);
  TNetRaceCalls calls = OnlineRaceCalls();
  // The prepare wrapper captures this pointer by reference, so it sees the client once it is set
  // below; had prepare run before then, person 0 would be seated.
  const TNetClient* joined = nullptr;
  calls.prepare = [&joined, &seats, prepare = calls.prepare](const TReplay& setUp) {
    const std::string reason = prepare(setUp);
    seats.SeatHere(joined ? joined->Me() : 0);
    return reason;
  };
  TNetClient client(settings, calls);
  joined = &client;
  std::string error;
  if (!client.Join(error)) {
    std::fprintf(stderr, "quorvex: cannot join %s: %s\n", options.join.c_str(), error.c_str());
    return 2;
  }
  bool toldReady = false;
  // Seated as the server numbers us: one who comes back hears the number and the start in
  // the same breath, and has no moment in the lobby.
  const auto own = [&driver, &client] {
    // On each pass the driver is seated at the number the server gave, thinks, and answers its
    // held control states.
    driver.SitAt(client.Me());
    driver.Think();
    return driver.HeldStates();
  };
  using Phase = TNetClient::TPhase;
  // The loop runs while joining, in the lobby or racing. Any other phase ends it, and only Over
  // counts as success; the rest print Problem and return 2.
  while (client.Phase() == Phase::Joining || client.Phase() == Phase::Lobby || client.Phase() == Phase::Racing) {
    client.Pass(2, own);
    // Ready is sent only once, on the first pass that finds the lobby.
    if (client.Phase() == Phase::Lobby && !toldReady) {
      client.SetReady(true);
      toldReady = true;
    }
  }
  if (client.Phase() != Phase::Over) {
    std::fprintf(stderr, "quorvex: %s\n", client.Problem().c_str());
    return 2;
  }
  FinishOnlineRace(client.Ending());
  std::fputs(FormatResults(RaceResultRows()).c_str(), stdout);
  PrintPeople(client.Record());
  std::printf("Desyncs: %d\n", client.Desyncs());
  // Byte rates are per racing second, with at least one second, so a shorter race divides by 1.
  // The longest rollback shows 0 when there is no rollback.
  const double seconds = std::max(1.0, client.RacingSeconds());
  std::printf("Round trip: %d ms, delay %d steps, worst frame %.2f ms, longest rollback %u steps, "
              "sent %.0f B/s, received %.0f B/s, catch-ups %d\n",
              client.RoundTripMs(), client.Delay(), client.WorstPassMs(),
              client.Rollback() ? client.Rollback()->LongestRollback() : 0u, client.SentBytes() / seconds,
              client.ReceivedBytes() / seconds, client.CatchUps());
  return KeepRecord(options, client.Record());
}
