#include "shell/online_play.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <memory>
#include <vector>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/gui/gui.h"
#include "frontend/message_box.h"
#include "frontend/online_screen.h"
#include "frontend/race_info_screen.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "net/join_address.h"
#include "net/net_client.h"
#include "net/net_host.h"
#include "net/server_pinger.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/program_path.h"
#include "platform/render_driver.h"
#include "progress/leaderboard_client.h"
#include "progress/replay_library.h"
#include "progress/server_list.h"
#include "race/car.h"
#include "race/engine_fingerprint.h"
#include "race/people_controls.h"
#include "race/race.h"
#include "race/race_hud.h"
#include "shell/command_line.h"
#include "shell/gui_events.h"
#include "shell/menu_frame.h"
#include "shell/music_player.h"
#include "shell/online_command.h"
#include "shell/race_engine.h"
#include "shell/race_session.h"
#include "shell/render_race.h"
#include "shell/replay_playback.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

constexpr int kKeyEscape = 27;
// A second Escape within this long leaves the race; the race never pauses for anyone.
constexpr int kLeaveAskMs = 3000;
// A hosted server is given this long to open its port before the host gives up on it.
constexpr int kHostOpensMs = 5000;
constexpr int kMostChatLines = 50;

struct TOnline {
  std::vector<TServerListing> servers;
  TServerPinger pinger;
  // The game's own server while hosting; kept after the host leaves a race that others race on.
  std::unique_ptr<TChildProcess> server;
  std::unique_ptr<TNetClient> client;
  std::vector<std::string> chat;
  bool ready = false;
  bool racing = false;
  std::string pendingJoin;
  THostChoice host{"Quorvex", kDefaultOnlinePort, "", kRaceNormal, kDifficultyNormal, 3, 2};
  std::string name;
  int ship = 0;
};

TOnline& Online() {
  static TOnline online;
  return online;
}

// The text of key with "$item" put in, as the message box does.
std::string TextWith(const std::string& key, const std::string& item) {
  std::string text = TLocale::getText(key);
  const size_t at = text.find("$item");
  if (at != std::string::npos) text.replace(at, 5, item);
  return text;
}

std::string DefaultName() {
  const char* user = std::getenv("USER");
  return user && *user ? std::string(user).substr(0, kNetMaxNameBytes) : std::string("Player");
}

void Say(const std::string& line) { Log("Online: " + line); }

// The chat line as the lobby shows it: who said it first.
std::string ChatLine(const TNetChat& chat, const TNetLobby& lobby) {
  std::string who = TLocale::getText("Host");
  for (const TNetPerson& person : lobby.people) {
    if (person.person == chat.person) who = person.name;
  }
  return who + ": " + chat.text;
}

// What the start waits for, in the player's words.
std::string LobbyStatus(const TNetLobby& lobby) {
  const int missing = lobby.wanted - static_cast<int>(lobby.people.size());
  if (missing > 0) return TextWith("CMESSAGE_WAITINGPEOPLE", std::to_string(missing));
  return TLocale::getText("CMESSAGE_WAITINGREADY");
}

// A step run once more after a rollback is run unseen: its sparks, messages and sounds were had.
void StepOnline(bool again) {
  if (!again) return StepRace();
  const TRaceUnseen unseen;
  StepRace();
}

void EndSession() {
  TOnline& online = Online();
  online.client.reset();
  online.chat.clear();
  online.ready = false;
}

// The hosted server ends with its lobby; once its race has begun it serves the others to the end.
void StopHostedServer() { Online().server.reset(); }

void ShowServers(const std::string& problem) {
  TOnline& online = Online();
  ShowOnlineScreen(online.servers, problem);
  FillOnlineYou(online.name, online.ship);
  std::vector<TServerPinger::TTarget> targets;
  for (const TServerListing& s : online.servers) targets.push_back({s.host, static_cast<uint16_t>(s.port)});
  online.pinger.Start(targets);
}

void FetchAndShowServers() {
  MenuFrame(0, 1, 0, TLocale::getText("CMESSAGE_FETCHINGSERVERS"));
  std::vector<TServerListing> servers;
  const std::string problem = FetchServerList(LeaderboardAddress(), servers);
  if (!problem.empty()) Log("Online: the server list did not come: " + problem);
  Online().servers = servers;
  ShowServers(problem.empty() ? std::string() : TextWith("CMESSAGE_NOSERVERLIST", problem));
}

void TakeYourChoice() {
  TOnline& online = Online();
  if (kui_CurrentScreenName() != "screen_online") return;
  const std::string name = OnlineNameText();
  online.name = name.empty() ? DefaultName() : name.substr(0, kNetMaxNameBytes);
  online.ship = OnlineShipChoice();
}

// Connects (waiting up to five seconds for an answer) and shows the lobby; a message box says
// why not otherwise.
bool Join(const std::string& host, int port) {
  TOnline& online = Online();
  EndSession();
  MenuFrame(0, 1, 0, TextWith("CMESSAGE_JOINING", host + ":" + std::to_string(port)));
  TNetClientSettings settings;
  settings.host = host;
  settings.port = static_cast<uint16_t>(port);
  settings.name = online.name.empty() ? DefaultName() : online.name;
  settings.ship = online.ship;
  settings.stepMs = UpdateInterval > 0 ? UpdateInterval : 1000.0 / 60;
  settings.gameVersion = VersionText;
  settings.engine = EngineSettingsFingerprint();
  TNetRaceCalls calls = OnlineRaceCalls();
  calls.step = StepOnline;
  calls.say = Say;
  calls.prepare = [prepare = calls.prepare](const TReplay& setUp) {
    std::string reason;
    {
      const TKeepTheMusic music;
      reason = prepare(setUp);
    }
    // Seat 1 is this machine's person; nobody sits in seat 2 online.
    Race().seats[0].player = Online().client ? Online().client->Me() : 0;
    Race().seats[1].player = 0;
    return reason;
  };
  online.client = std::make_unique<TNetClient>(settings, calls);
  std::string error;
  if (!online.client->Join(error)) {
    online.client.reset();
    Log("Online: cannot join " + host + ":" + std::to_string(port) + ": " + error);
    MessageBox("CMESSAGE_CANNOTJOIN", 0, error);
    return false;
  }
  Log("Online: joined " + host + ":" + std::to_string(port) + " as " + settings.name);
  ShowLobbyScreen();
  return true;
}

// Every track a server can load: the tournaments' tracks, then the player's own.
std::vector<std::string> HostableTracks() {
  std::vector<std::string> tracks = BrowseTrackNames();
  for (const std::string& own : SavedTrackNames()) tracks.push_back(own);
  std::vector<std::string> once;
  for (const std::string& track : tracks) {
    if (std::find(once.begin(), once.end(), track) == once.end()) once.push_back(track);
  }
  return once;
}

std::vector<std::string> ServeArguments(const THostChoice& host) {
  static const char* types[] = {"normal", "normal", "normal", "eliminator", "survival"};
  static const char* levels[] = {"easy", "easy", "normal", "hard"};
  return {"--serve",   "--race",       host.track, "--port",   std::to_string(host.port), "--type",
          types[std::clamp(host.type, 1, 4)],      "--difficulty", levels[std::clamp(host.difficulty, 1, 3)],
          "--laps",    std::to_string(host.laps),  "--players", std::to_string(host.people), "--name",
          host.serverName.empty() ? "Quorvex" : host.serverName, "--no-replay"};
}

std::string TextOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

// The hosted server's own last word since from (why it ended, when it ended), without its
// "quorvex: "; its log lines are passed over.
std::string LastWordOf(const std::string& path, size_t from) {
  const std::string text = TextOf(path);
  const std::string mark = "quorvex: ";
  const size_t at = text.rfind(mark);
  if (at == std::string::npos || at < from) return std::string();
  const size_t start = at + mark.size();
  return text.substr(start, text.find('\n', start) - start);
}

// The hosted server says so once its port is open (its log lines may follow).
bool ServerListening(const std::string& path, size_t from) {
  return TextOf(path).find("quorvex: serving the race", from) != std::string::npos;
}

// ---- The race in the window ----

// The names of the people over their ships, as the server's set-up names them.
void DrawNames(float tween) {
  const TNetClient* client = Online().client.get();
  if (!client || !RaceTrack()) return;
  const std::vector<std::string>& names = client->Record().names;
  const float s = RaceTrack()->scale;
  SetDrawState(255, 255, 255, 1, kBlendAlpha);
  for (const TCar* ship : TCar::list()) {
    if (!ship->IsHuman() || ship->damage >= 100) continue;
    const size_t at = static_cast<size_t>(ship->controller - 1);
    if (at >= names.size()) continue;
    const float wx = ship->x * tween + ship->oldx * (1 - tween);
    const float wy = ship->y * tween + ship->oldy * (1 - tween);
    const float px = CameraX * tween + RaceTrack()->prevcamerax * (1 - tween) + wx * s;
    const float py = CameraY * tween + RaceTrack()->prevcameray * (1 - tween) + wy * s;
    DrawTextAligned(names[at], px, py - 34 * s, 1, 1, 0.45f, 0.9f);
  }
  SetDrawState(255, 255, 255, 1, kBlendLight);
}

class TOnlineRaceClient : public RaceEngineClient {
 public:
  explicit TOnlineRaceClient(TNetClient& client) : client_(client) {}

  void Step() override {
    if (client_.Phase() == TNetClient::TPhase::Over) return CruiseOn();
    client_.Pass(0, [] { return static_cast<uint8_t>(HeldControlStates(1) & ~(1u << kControlPause)); });
  }
  int ProcessEvents() override {
    if (WindowCloseRequested()) return 1;
    using Phase = TNetClient::TPhase;
    if (client_.Phase() == Phase::Lost || client_.Phase() == Phase::Refused) return 1;
    if (leave_) return 1;
    return ProcessGUIEvents();
  }
  void CheckInput() override {
    const bool done = !TCar::AnyPlayerRacing();
    kui_GUI::SetKeyNavigation(done);
    if (KeyHit(kKeyEscape)) {
      if (askedAt_ && MilliSecs() - askedAt_ < kLeaveAskMs) leave_ = true;
      askedAt_ = MilliSecs();
    }
    if (Track) Track->tilesize = Track->mastertilesize * Track->scale;
  }
  void Render(float tween) override { RenderRace(tween); }

  // Past the end every ship is done and the race is recorded: the computer cruises them round,
  // as after a race at home, while the results come up and wait for Continue.
  void CruiseOn() {
    if (!cruise_) cruise_ = std::make_unique<TPeopleControls>(std::max(1, static_cast<int>(client_.Record().names.size())));
    TPeopleStates held{};
    held.fill(static_cast<uint8_t>(kComputerHoldsBit));
    cruise_->Set(held.data(), cruise_->People());
    const TControlSourceScope source(cruise_.get());
    StepRace();
  }

  // The round trip in a corner, and the way out while it is offered.
  void DrawOverlay() const {
    SetDrawState(255, 255, 255, 1, kBlendAlpha);
    SetScale(1, 1);
    const std::string trip = TLocale::getText("Ping") + " " + std::to_string(client_.RoundTripMs()) + " ms";
    DrawTextAligned(trip, static_cast<float>(ScreenW - 12), static_cast<float>(ScreenH - 16), 2, 1, 0.4f, 0.7f);
    if (askedAt_ && MilliSecs() - askedAt_ < kLeaveAskMs) {
      DrawTextAligned(TLocale::getText("CMESSAGE_LEAVEONLINE"), static_cast<float>(ScreenW / 2), 150, 1, 1, 0.6f, 1);
    }
    SetDrawState(255, 255, 255, 1, kBlendLight);
  }

 private:
  TNetClient& client_;
  std::unique_ptr<TPeopleControls> cruise_;
  int askedAt_ = 0;
  bool leave_ = false;
};

// What the online race borrows and gives back: the seats, the hooks that would settle a local
// race (achievements, the lap record's prompt, notices), the layers drawn over the race.
class TOnlineRaceScope {
 public:
  TOnlineRaceScope()
      : seats_{Race().seats[0].player, Race().seats[1].player}, hooks_(Race().hooks),
        worldLayer_(SetRaceWorldLayer(DrawNames)), overlay_(SetRaceOverlay(nullptr)) {
    TRaceHooks online;
    online.showRaceInfo = hooks_.showRaceInfo;
    online.startSignal = hooks_.startSignal;
    online.musicTitle = hooks_.musicTitle;
    online.shake = hooks_.shake;
    Race().hooks = online;
    Online().racing = true;
    const TNetClient& client = *Online().client;
    SetRaceInfoPeople(client.Record().names, client.Me());
    // An online race's results lead on only: its replay is kept, and it sets no board's time.
    ShowGadget("pan_raceinfo/btn_replay", false);
    ShowGadget("pan_raceinfo/btn_leaderboards", false);
  }
  ~TOnlineRaceScope() {
    Online().racing = false;
    SetRaceInfoPeople({}, 1);
    ShowGadget("pan_raceinfo/btn_replay", true);
    SetRaceWorldLayer(worldLayer_);
    SetRaceOverlay(overlay_);
    Race().hooks = hooks_;
    Race().seats[0].player = seats_[0];
    Race().seats[1].player = seats_[1];
    kui_GUI::SetKeyNavigation(true);
    DiscardHits();
  }
  TOnlineRaceScope(const TOnlineRaceScope&) = delete;
  TOnlineRaceScope& operator=(const TOnlineRaceScope&) = delete;

 private:
  int seats_[2];
  TRaceHooks hooks_;
  std::function<void(float)> worldLayer_;
  std::function<void()> overlay_;
};

// The race from its set-up to the player's leaving: kept among the replays when it ended.
int RunOnlineRace() {
  TOnline& online = Online();
  TNetClient& client = *online.client;
  Log("Online: the race starts");
  {
    const TOnlineRaceScope scope;
    ResetRaceHud();
    TOnlineRaceClient engine(client);
    SetRaceOverlay([&engine] { engine.DrawOverlay(); });
    RaceEngine(engine);
    if (client.Phase() == TNetClient::TPhase::Over) {
      FinishOnlineRace(client.Ending());
      SaveRaceReplay(client.Record());
      Log("Online: the race is over, desyncs " + std::to_string(client.Desyncs()));
    } else {
      CallOffRace();
    }
  }
  const std::string problem = client.Problem();
  const bool lost = client.Phase() == TNetClient::TPhase::Lost || client.Phase() == TNetClient::TPhase::Refused;
  EndSession();
  if (WindowCloseRequested()) return 1;
  PlayMusic(-1);
  if (lost) MessageBox("CMESSAGE_ONLINELOST", 0, problem);
  FetchAndShowServers();
  return 0;
}

void TickLobby() {
  TOnline& online = Online();
  TNetClient& client = *online.client;
  client.Pass(0, nullptr);
  using Phase = TNetClient::TPhase;
  if (client.Phase() == Phase::Refused || client.Phase() == Phase::Lost) {
    const std::string problem = client.Problem();
    EndSession();
    StopHostedServer();
    MessageBox("CMESSAGE_ONLINELOST", 0, problem);
    ShowServers(std::string());
    return;
  }
  for (const TNetChat& chat : client.TakeChat()) online.chat.push_back(ChatLine(chat, client.Lobby()));
  if (online.chat.size() > kMostChatLines) online.chat.erase(online.chat.begin(), online.chat.end() - kMostChatLines);
  if (kui_CurrentScreenName() == "screen_onlinelobby") FillLobby(client.Lobby(), client.Me(), online.chat, LobbyStatus(client.Lobby()));
}

}  // namespace

int OpenOnlineScreen() {
  LeaveStartScreen();
  TOnline& online = Online();
  if (online.name.empty()) online.name = DefaultName();
  FetchAndShowServers();
  return 0;
}

int RefreshOnlineServers() {
  TakeYourChoice();
  FetchAndShowServers();
  return 0;
}

int JoinSelectedServer() {
  TakeYourChoice();
  const int row = SelectedServerRow();
  const std::vector<TServerListing>& servers = Online().servers;
  if (row < 0 || row >= static_cast<int>(servers.size())) return 0;
  const TServerListing server = servers[static_cast<size_t>(row)];
  Join(server.host, server.port);
  return 0;
}

int JoinServerByAddress() {
  TakeYourChoice();
  TJoinAddress address;
  const std::string text = OnlineAddressText();
  if (!ReadJoinAddress(text, kDefaultOnlinePort, address).empty()) {
    MessageBox("CMESSAGE_BADADDRESS", 0, text);
    return 0;
  }
  Join(address.host, address.port);
  return 0;
}

int OpenHostForm() {
  TakeYourChoice();
  const std::vector<std::string> tracks = HostableTracks();
  THostChoice& host = Online().host;
  if (host.track.empty() && !tracks.empty()) host.track = tracks.front();
  ShowHostScreen(host, tracks);
  return 0;
}

int StartHosting() {
  TOnline& online = Online();
  THostChoice choice = online.host;
  const std::string refused = ReadHostChoice(choice);
  if (!refused.empty()) {
    MessageBox(refused, 0);
    return 0;
  }
  online.host = choice;
  StopHostedServer();
  const std::string output = SaveFolder + "online_server.log";
  // The log grows by a run each time: only this run's words count.
  const size_t from = TextOf(output).size();
  std::string error;
  online.server = TChildProcess::Start(ProgramPath(), ServeArguments(choice), output, error);
  if (!online.server) {
    Log("Online: the server could not be started: " + error, kLogError);
    MessageBox("CMESSAGE_HOSTFAILED", 0, error);
    return 0;
  }
  Log("Online: hosting " + choice.track + " on port " + std::to_string(choice.port));
  // The server opens its port in a moment; one that ends at once says why in its output.
  const int64_t until = NetNowMs() + kHostOpensMs;
  while (NetNowMs() < until && online.server->Running() && !ServerListening(output, from)) {
    MenuFrame(0, 1, 0, TLocale::getText("CMESSAGE_HOSTING"));
  }
  if (!online.server->Running() || !ServerListening(output, from)) {
    const std::string why = LastWordOf(output, from);
    StopHostedServer();
    MessageBox("CMESSAGE_HOSTFAILED", 0, why.empty() ? std::string("-") : why);
    return 0;
  }
  if (!Join("127.0.0.1", choice.port)) StopHostedServer();
  return 0;
}

int ToggleOnlineReady() {
  TOnline& online = Online();
  if (!online.client) return 0;
  online.ready = !online.ready;
  online.client->SetReady(online.ready);
  ShowReadyButton(online.ready);
  return 0;
}

int SayInLobby() {
  TOnline& online = Online();
  const std::string line = TakeChatLine();
  if (online.client && !line.empty()) online.client->Say(line);
  return 0;
}

int LeaveLobby() {
  EndSession();
  StopHostedServer();
  ShowServers(std::string());
  return 0;
}

int OnlineMenuTick() {
  TOnline& online = Online();
  if (!online.pendingJoin.empty()) {
    const std::string text = std::exchange(online.pendingJoin, std::string());
    TJoinAddress address;
    LeaveStartScreen();
    const std::string refused = ReadJoinAddress(text, kDefaultOnlinePort, address);
    if (refused.empty() && Join(address.host, address.port)) return 0;
    if (!refused.empty()) MessageBox("CMESSAGE_BADADDRESS", 0, text);
    FetchAndShowServers();
  }
  if (online.server && !online.client && !online.server->Running()) online.server.reset();
  if (online.pinger.Poll()) {
    for (size_t i = 0; i < online.servers.size(); ++i) ShowServerPing(i, online.pinger.PingOf(i));
  }
  if (!online.client) return 0;
  TickLobby();
  if (online.client && online.client->Phase() == TNetClient::TPhase::Racing) return RunOnlineRace();
  return 0;
}

bool OnlineBack() {
  const std::string screen = kui_CurrentScreenName();
  if (screen == "screen_onlinelobby") return LeaveLobby(), true;
  if (screen == "screen_onlinehost") return ShowServers(std::string()), true;
  return false;
}

bool OnlineRaceRunning() { return Online().racing; }

void JoinOnStart(const std::string& address, const std::string& name, int ship) {
  TOnline& online = Online();
  online.pendingJoin = address;
  online.name = name.empty() ? DefaultName() : name.substr(0, kNetMaxNameBytes);
  online.ship = std::max(0, ship);
}
