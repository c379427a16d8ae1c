/*
 * Runs the server side of an online race over a TNetHost. Pass polls events into Hear, which
 * decodes each one and sends hellos to Greet, and a known person's controls, hashes, ready flags
 * and chat to their handlers. StartWhenReady turns the lobby into a race and encodes the set-up
 * into setUpBytes_, which later watchers and rejoiners are also sent. From then on Pass runs the
 * due steps against a clock counted from startedAt_. Each RunStep fixes every person's byte,
 * records it in record_ and confirmed_, runs the race and hashes it every kNetHashEvery steps for
 * CheckHash. A person's number is their index in people_ plus one, so people are erased only
 * before the race.
 */
#include "net/net_server.h"

#include <algorithm>

#include "race/race.h"
#include "race/replay_codec.h"

namespace {

// Garbage past this from one peer ends its connection; the race never waits for it.
constexpr int kMostRefused = 20;
// A step's controls further ahead than this are not taken.
constexpr uint32_t kMostAheadTaken = 256;
// Messages heard in one pass at most: a flood waits for the next pass, the steps do not.
constexpr int kMostEventsAPass = 2000;
// Hashes kept to answer a client's.
constexpr size_t kHashesKept = 40;

// Used in every log line about a person, for example "person 2 (Player 2)".
std::string PersonLabel(int number, const std::string& name) {
  return "person " + std::to_string(number) + " (" + name + ")";
}

}  // namespace

TNetServer::TNetServer(TNetServerSettings settings, TNetRaceCalls calls)
    : settings_(std::move(settings)), calls_(std::move(calls)) {
  // A wanted of 0 still waits for one person, and no more than kMaxPeople are ever awaited, which
  // keeps SendLobby's wanted within what the lobby's Read accepts.
  settings_.wanted = std::clamp(settings_.wanted, 1, kMaxPeople);
}

TNetServer::~TNetServer() = default;

bool TNetServer::Open(std::string& error) {
  // The second argument is kMaxPeople + 8, which leaves 8 beyond the people's places.
  host_ = TNetHost::Serve(settings_.port, kMaxPeople + 8, error);
  if (host_) calls_.say("serving the race on " + settings_.track + " at port " + std::to_string(settings_.port));
  return host_ != nullptr;
}

void TNetServer::Pass(int waitMs) {
  TNetEvent event;
  int heard = 0;
  int wait = waitMs;
  if (racing_) {
    // While racing, the first poll waits only until the next step is due. With stepMs 16.67,
    // startedAt_ 1000 and steps_ 60, due is 2000; at 1990 with waitMs 50 the wait is 10.
    const int64_t due = startedAt_ + static_cast<int64_t>(steps_ * settings_.stepMs);
    wait = static_cast<int>(std::clamp<int64_t>(due - NetNowMs(), 0, waitMs));
  }
  // Only the first poll may block; later polls take what is queued, at most kMostEventsAPass per
  // pass.
  while (heard < kMostEventsAPass && host_->Poll(event, heard == 0 ? wait : 0)) {
    Hear(event);
    ++heard;
  }
  // Steps run after hearing, so controls that have just arrived count for the steps now due.
  if (racing_ && !over_) RunDueSteps();
  host_->Flush();
}

void TNetServer::Linger(int ms) {
  const int64_t until = NetNowMs() + ms;
  TNetEvent event;
  int64_t sentAt = 0;
  while (NetNowMs() < until && !EveryoneHasTheEnd()) {
    if (host_->Poll(event, 10)) Hear(event);
    // The last steps' controls went unreliably: sent again until every peer holds them.
    if (NetNowMs() - sentAt >= 30) {
      SendConfirmed();
      sentAt = NetNowMs();
    }
    host_->Flush();
  }
  // A moment more for the last acknowledgements and goodbyes to go out.
  const int64_t settle = NetNowMs() + 200;
  while (NetNowMs() < settle) {
    if (host_->Poll(event, 10)) Hear(event);
    host_->Flush();
  }
}

// Away and disconnected people are not waited for. A peer holds every step once its confirmedHeld
// reaches steps_.
bool TNetServer::EveryoneHasTheEnd() const {
  for (const TPerson& person : people_) {
    if (person.connected && !person.away && person.confirmedHeld < steps_) return false;
  }
  for (const TWatcher& watcher : watchers_) {
    if (watcher.confirmedHeld < steps_) return false;
  }
  return true;
}

// Only connected people match, so a gone person's old peer id finds nobody.
TNetServer::TPerson* TNetServer::PersonAt(uint32_t peer) {
  for (TPerson& person : people_) {
    if (person.connected && person.peer == peer) return &person;
  }
  return nullptr;
}

void TNetServer::Hear(const TNetEvent& event) {
  if (event.kind == TNetEvent::Kind::Gone) return Gone(event.peer);
  if (event.kind != TNetEvent::Kind::Message) return;
  const TNetRead read = DecodeNetMessage(event.bytes);
  TPerson* person = PersonAt(event.peer);
  if (!read.ok) {
    calls_.say("refused a message from " + host_->AddressOf(event.peer) + ": " + read.reason);
    // Only a known person's bad messages count: the 21st ends the connection. A stranger's bad
    // messages are logged but never counted.
    if (person && ++person->refused > kMostRefused) host_->Disconnect(event.peer);
    return;
  }
  // Hellos come before the person check, because a new peer has no TPerson yet.
  if (const auto* hello = std::get_if<TNetHello>(&read.message)) return Greet(event.peer, *hello);
  if (!person) {
    // A watcher's words say only what it holds; a stranger's move nothing.
    const auto* controls = std::get_if<TNetControls>(&read.message);
    for (TWatcher& watcher : watchers_) {
      // A watcher's confirmedHeld is set rather than raised, and is capped at steps_;
      // SendConfirmed resends from there.
      if (controls && watcher.peer == event.peer) watcher.confirmedHeld = std::min(controls->confirmedHeld, steps_);
    }
    return;
  }
  // Any valid message resets the silence clock that RunStep uses to hand a ship to the computer.
  person->heardAt = NetNowMs();
  if (const auto* controls = std::get_if<TNetControls>(&read.message)) return TakeControls(*person, *controls);
  if (const auto* hash = std::get_if<TNetHash>(&read.message)) return CheckHash(*person, *hash);
  if (const auto* ready = std::get_if<TNetReady>(&read.message)) {
    person->ready = ready->ready;
    SendLobby();
    return StartWhenReady();
  }
  if (const auto* chat = std::get_if<TNetChat>(&read.message)) {
    TNetChat said = *chat;
    // The sender's place plus one replaces whatever number the client wrote.
    said.person = static_cast<uint8_t>(person - people_.data() + 1);
    Broadcast(said);
  }
}

void TNetServer::Refuse(uint32_t peer, const std::string& reason) {
  calls_.say("refused " + host_->AddressOf(peer) + ": " + reason);
  // Sent reliably and flushed before Disconnect, so the reason is queued out first.
  host_->Send(peer, EncodeNetMessage(TNetRefused{reason}), true);
  host_->Flush();
  host_->Disconnect(peer);
}

void TNetServer::Greet(uint32_t peer, const TNetHello& hello) {
  // Protocol, then game version, then engine: the first mismatch is the reason given.
  if (hello.protocol != kNetProtocolVersion) {
    return Refuse(peer, "the server speaks version " + std::to_string(kNetProtocolVersion) +
                            " of the online race, the client " + std::to_string(hello.protocol));
  }
  if (hello.gameVersion != settings_.gameVersion) {
    return Refuse(peer, "the server runs version " + settings_.gameVersion + " of the game, the client " +
                            hello.gameVersion);
  }
  if (hello.engine != settings_.engine) {
    return Refuse(peer, "the server's engine settings (Engine.ini) differ from the client's");
  }
  // A second hello from a peer that already has a person is ignored.
  if (PersonAt(peer)) return;
  if (hello.watcher) {
    // Watchers are welcomed as 0, are never in people_ and, during a race, also get the set-up.
    watchers_.push_back(TWatcher{peer, 0});
    host_->Send(peer, EncodeNetMessage(TNetWelcome{0}), true);
    if (racing_) host_->Send(peer, EncodeNetMessage(TNetStart{setUpBytes_}), true);
    return SendLobby();
  }
  if (racing_) return Rejoin(peer, hello);
  // Before the race, at most wanted people are taken.
  if (static_cast<int>(people_.size()) >= settings_.wanted) return Refuse(peer, "the race is full");
  TPerson person;
  person.peer = peer;
  person.connected = true;
  person.heardAt = NetNowMs();
  // The new place plus one, the same number every later lookup derives from the index.
  const int number = static_cast<int>(people_.size()) + 1;
  person.name = hello.name.empty() ? "Player " + std::to_string(number) : hello.name;
  person.ship = ShipFor(hello.ship);
  people_.push_back(std::move(person));
  calls_.say(PersonLabel(number, people_.back().name) + " joined from " + host_->AddressOf(peer));
  host_->Send(peer, EncodeNetMessage(TNetWelcome{static_cast<uint8_t>(number)}), true);
  SendLobby();
}

// Someone who left comes back into their ship under the same name; anyone else may watch.
void TNetServer::Rejoin(uint32_t peer, const TNetHello& hello) {
  // Gone, or silent so long that the computer drives: a machine that crashed is not told apart.
  const int64_t now = NetNowMs();
  // Matched by name only: the first away person with the hello's name takes the ship.
  const auto away = std::find_if(people_.begin(), people_.end(), [&](const TPerson& p) {
    return (!p.connected || now - p.heardAt > kNetSilentMs) && p.name == hello.name;
  });
  if (away == people_.end()) return Refuse(peer, "the race has started: join it to watch");
  const int number = static_cast<int>(away - people_.begin()) + 1;
  // A silent but still connected old peer is dropped first, so two peers never share one person.
  if (away->connected) host_->Disconnect(away->peer);
  away->peer = peer;
  away->connected = true;
  away->heardAt = NetNowMs();
  // 0 makes SendConfirmed resend from step 0. steps_ tells the client that earlier controls are
  // not wanted, and clearing inputs drops stale ones.
  away->confirmedHeld = 0;
  away->inputs.clear();
  away->inputHeld = steps_;
  calls_.say(PersonLabel(number, away->name) + " is back in their ship");
  host_->Send(peer, EncodeNetMessage(TNetWelcome{static_cast<uint8_t>(number)}), true);
  host_->Send(peer, EncodeNetMessage(TNetStart{setUpBytes_}), true);
}

// The ship wished for when nobody has it, else the first free one.
int TNetServer::ShipFor(int wish) const {
  const auto taken = [this](int ship) {
    return std::any_of(people_.begin(), people_.end(), [ship](const TPerson& p) { return p.ship == ship; });
  };
  // Example: wish 3 with ship 3 taken returns the lowest free ship instead. With all 12 taken the
  // result is 0.
  if (wish >= 1 && wish <= 12 && !taken(wish)) return wish;
  for (int ship = 1; ship <= 12; ++ship) {
    if (!taken(ship)) return ship;
  }
  return 0;
}

void TNetServer::Gone(uint32_t peer) {
  // Watchers are removed outright. During a race a person stays in people_, so numbers and records
  // keep their places.
  watchers_.erase(std::remove_if(watchers_.begin(), watchers_.end(), [peer](const TWatcher& w) { return w.peer == peer; }),
                  watchers_.end());
  TPerson* person = PersonAt(peer);
  if (!person) return;
  const int number = static_cast<int>(person - people_.data()) + 1;
  person->connected = false;
  calls_.say(PersonLabel(number, person->name) + (racing_ ? " left; the computer drives their ship" : " left"));
  if (!racing_) {
    // Before the start a place is simply given up.
    people_.erase(people_.begin() + (number - 1));
    SendLobby();
  }
}

void TNetServer::SendLobby() {
  TNetLobby lobby;
  lobby.server = settings_.name;
  lobby.track = settings_.track;
  lobby.type = static_cast<uint8_t>(settings_.type);
  lobby.difficulty = static_cast<uint8_t>(settings_.difficulty);
  lobby.laps = static_cast<uint8_t>(settings_.laps);
  lobby.wanted = static_cast<uint8_t>(settings_.wanted);
  for (size_t i = 0; i < people_.size(); ++i) {
    const TPerson& p = people_[i];
    // Each entry's number is its index plus one, matching its welcome.
    lobby.people.push_back(TNetPerson{static_cast<uint8_t>(i + 1), p.name, static_cast<uint8_t>(p.ship), p.ready, p.connected});
  }
  Broadcast(lobby);
}

void TNetServer::Broadcast(const TNetMessage& message) {
  const std::string bytes = EncodeNetMessage(message);
  for (const TPerson& person : people_) {
    if (person.connected) host_->Send(person.peer, bytes, true);
  }
  for (const TWatcher& watcher : watchers_) host_->Send(watcher.peer, bytes, true);
}

void TNetServer::StartWhenReady() {
  // Does nothing while racing or with fewer than wanted people; otherwise every person must be
  // ready.
  if (racing_ || static_cast<int>(people_.size()) < settings_.wanted) return;
  if (!std::all_of(people_.begin(), people_.end(), [](const TPerson& p) { return p.ready; })) return;
  std::vector<int> ships;
  for (const TPerson& person : people_) ships.push_back(person.ship);
  if (!calls_.setUp(ships, settings_.seed, record_)) {
    calls_.say("the track " + settings_.track + " does not load");
    // The race is over without ever racing, so Over() turns true for the caller.
    over_ = true;
    return;
  }
  for (const TPerson& person : people_) record_.names.push_back(person.name);
  // Each person beyond the second gets a morePeople entry: 5 people give 3, and 1 or 2 give none.
  record_.morePeople.assign(people_.size() > 2 ? people_.size() - 2 : 0, TReplayControls{});
  setUpBytes_ = EncodeReplay(record_);
  controls_ = std::make_unique<TPeopleControls>(static_cast<int>(people_.size()));
  Broadcast(TNetStart{setUpBytes_});
  racing_ = true;
  // A moment for every client to set the race up before the first step falls due.
  startedAt_ = NetNowMs() + 500;
  calls_.say("the race starts with " + std::to_string(people_.size()) + " people");
}

void TNetServer::TakeControls(TPerson& person, const TNetControls& controls) {
  // Kept so SendConfirmed can return sentAt together with how long the server held it.
  person.echo = controls.sentAt;
  person.echoAt = NetNowMs();
  // Only ever grows, and never past steps_.
  person.confirmedHeld = std::max(person.confirmedHeld, std::min(controls.confirmedHeld, steps_));
  for (size_t i = 0; i < controls.states.size(); ++i) {
    const uint32_t step = controls.first + static_cast<uint32_t>(i);
    // Late ones are history (the person kept their last); far-ahead ones are nobody's.
    if (step < steps_ || step > steps_ + kMostAheadTaken) continue;
    // Grows to this step with -1 in the gaps; the distance ahead is bounded by kMostAheadTaken.
    if (person.inputs.size() <= step) person.inputs.resize(step + 1, -1);
    person.inputs[step] = controls.states[i];
  }
  // What came late counts as held: the client need not send it again.
  person.inputHeld = std::max(person.inputHeld, std::min<uint32_t>(steps_, static_cast<uint32_t>(person.inputs.size())));
  while (person.inputHeld < person.inputs.size() && person.inputs[person.inputHeld] >= 0) ++person.inputHeld;
}

void TNetServer::CheckHash(TPerson& person, const TNetHash& hash) {
  // Only hashes still among the last kHashesKept are compared. An unknown step is ignored, and so
  // is a matching hash.
  const auto ours = std::find_if(hashes_.begin(), hashes_.end(), [&](const auto& h) { return h.first == hash.step; });
  if (ours == hashes_.end() || ours->second == hash.hash) return;
  ++desyncs_;
  const int number = static_cast<int>(&person - people_.data()) + 1;
  calls_.say("desync: " + PersonLabel(number, person.name) + "'s race differs after step " + std::to_string(hash.step) +
             " (" + HashText(hash.hash) + ", ours " + HashText(ours->second) + "); sent ours after step " +
             std::to_string(savedSteps_));
  // The resync carries saved_, the newest saved race, which may be later than the step that
  // differed.
  host_->Send(person.peer,
              EncodeNetMessage(TNetResync{savedSteps_, std::string(saved_.bytes.begin(), saved_.bytes.end())}), true);
}

void TNetServer::RunDueSteps() {
  const int64_t now = NetNowMs();
  // Far behind (the machine stalled), the race catches up a second at most.
  int budget = 60;
  // Runs every step whose time has come, at most 60 per call: about one second of race at 16.67 ms
  // a step.
  while (!over_ && budget-- > 0 && now >= startedAt_ + static_cast<int64_t>(steps_ * settings_.stepMs)) {
    RunStep();
    // Confirmed controls go out every second step and at the end.
    if (steps_ % 2 == 0 || over_) SendConfirmed();
  }
}

void TNetServer::RunStep() {
  const int64_t now = NetNowMs();
  TPeopleStates states{};
  for (size_t i = 0; i < people_.size(); ++i) {
    TPerson& p = people_[i];
    // A person who is gone, or silent longer than kNetSilentMs, is driven by the computer this
    // step.
    const bool away = !p.connected || now - p.heardAt > kNetSilentMs;
    if (away && !p.away && p.connected) {
      calls_.say(PersonLabel(static_cast<int>(i) + 1, p.name) + " is silent; the computer drives their ship");
    }
    p.away = away;
    if (away) {
      p.last = static_cast<uint8_t>(kComputerHoldsBit);
    } else if (steps_ < p.inputs.size() && p.inputs[steps_] >= 0) {
      p.last = static_cast<uint8_t>(p.inputs[steps_]);
    } else if (p.last & kComputerHoldsBit) {
      p.last = 0;  // back from a silence: nothing held until their controls arrive
    }
    states[i] = p.last;
    // When ControlsOf gives null, this person's step goes unrecorded.
    TReplayControls* record = record_.ControlsOf(static_cast<int>(i) + 1);
    if (record) record->Append(p.last);
  }
  // Indexed by step: confirmed_[s] holds step s's states for SendConfirmed.
  confirmed_.push_back(states);
  // A race of one person still has player 2's record, as long as player 1's.
  if (people_.size() < 2) record_.controls2.Append(0);
  controls_->Set(states.data(), static_cast<int>(people_.size()));
  {
    const TControlSourceScope source(controls_.get());
    calls_.step(false);
  }
  ++steps_;
  // After every kNetHashEvery-th step the race is saved and hashed, and CheckHash compares
  // clients' hashes against these.
  if (steps_ % kNetHashEvery == 0) {
    SaveRace(Race(), saved_);
    savedSteps_ = steps_;
    hashes_.emplace_back(steps_, HashSavedRace(saved_));
    if (hashes_.size() > kHashesKept) hashes_.erase(hashes_.begin());
  }
  // Finishing is checked before the step limit, so a race that ends on its last allowed step
  // counts as Finished.
  if (calls_.over()) return End(TReplayEnding::Finished);
  if (steps_ >= settings_.limitSteps) End(TReplayEnding::CalledOff);
}

void TNetServer::SendConfirmed() {
  const auto send = [this](uint32_t peer, uint32_t from, const TPerson* person) {
    TNetConfirmed confirmed;
    confirmed.people = static_cast<uint8_t>(people_.size());
    // What the peer lacks, the oldest first: one far behind catches up over several messages.
    confirmed.first = std::min(from, steps_);
    const uint32_t last = std::min(steps_, confirmed.first + kNetMaxStepsInMessage);
    for (uint32_t step = confirmed.first; step < last; ++step) {
      const TPeopleStates& states = confirmed_[step];
      confirmed.states.insert(confirmed.states.end(), states.begin(), states.begin() + static_cast<long>(people_.size()));
    }
    confirmed.serverStep = steps_;
    if (person) {
      confirmed.echo = person->echo;
      // Clamped to 0 .. 60000 ms so it fits a uint16_t.
      confirmed.held = static_cast<uint16_t>(std::clamp<int64_t>(NetNowMs() - person->echoAt, 0, 60000));
      confirmed.inputHeld = person->inputHeld;
    }
    // Sent unreliably; each later call resends from the peer's confirmedHeld until that grows.
    host_->Send(peer, EncodeNetMessage(confirmed), false);
  };
  for (const TPerson& person : people_) {
    if (person.connected) send(person.peer, person.confirmedHeld, &person);
  }
  for (const TWatcher& watcher : watchers_) send(watcher.peer, watcher.confirmedHeld, nullptr);
}

void TNetServer::End(TReplayEnding ending) {
  over_ = true;
  ending_ = ending;
  record_.ending = ending;
  // The last confirmed controls go out before TNetEnd, and Linger keeps resending them until
  // everyone holds them.
  SendConfirmed();
  Broadcast(TNetEnd{steps_, static_cast<uint8_t>(ending)});
  calls_.say("the race is over after " + std::to_string(steps_) + " steps" +
             (desyncs_ ? ", " + std::to_string(desyncs_) + " desyncs" : std::string(", no desync")));
}
