#include "net/net_client.h"

#include <algorithm>
#include <ctime>
#include <cmath>

#include "race/race.h"
#include "race/replay_codec.h"

namespace {

// How much of the difference between the client's clock and the server's is taken at once:
// enough to follow, little enough that one late packet does not jerk the race.
constexpr double kClockNudge = 0.05;
constexpr uint32_t kWarmUpSteps = 120;
constexpr int64_t kQuietSendMs = 100;

// The processor time this thread has used, in ms: a frame's cost whatever else the machine runs.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

TNetClient::TNetClient(TNetClientSettings settings, TNetRaceCalls calls)
    : settings_(std::move(settings)), calls_(std::move(calls)) {}

TNetClient::~TNetClient() = default;

bool TNetClient::Join(std::string& error) {
  host_ = TNetHost::Join(settings_.host, settings_.port, settings_.sim, 5000, error);
  if (!host_) return false;
  TNetHello hello;
  hello.gameVersion = settings_.gameVersion;
  hello.engine = settings_.engine;
  hello.name = settings_.name.substr(0, kNetMaxNameBytes);
  hello.ship = static_cast<uint8_t>(std::clamp(settings_.ship, 0, 12));
  hello.watcher = settings_.watcher;
  host_->SendToServer(EncodeNetMessage(hello), true);
  host_->Flush();
  return true;
}

void TNetClient::SetReady(bool ready) {
  if (host_) host_->SendToServer(EncodeNetMessage(TNetReady{ready}), true);
}

void TNetClient::Say(const std::string& line) {
  if (host_) host_->SendToServer(EncodeNetMessage(TNetChat{0, line.substr(0, kNetMaxChatBytes)}), true);
}

void TNetClient::Pass(int waitMs, const std::function<uint8_t()>& own) {
  if (!host_) return;
  TNetEvent event;
  int heard = 0;
  while (host_->Poll(event, heard == 0 ? waitMs : 0)) {
    Hear(event);
    if (++heard > 2000) break;
  }
  if (phase_ == TPhase::Racing) {
    const double start = ThreadMs();
    const uint32_t before = target_;
    const uint32_t stepsBefore = rollback_->Steps();
    const uint64_t againBefore = rollback_->StepsRunAgain();
    RunOn(own);
    NoteFrame(before, stepsBefore, againBefore, ThreadMs() - start);
    KeepConfirmed();
    SendHashes();
    // Once a step the clock moves on, and now and then while it stands (before the first word).
    if (target_ != before || NetNowMs() - sentAt_ >= kQuietSendMs) SendControls();
    EndWhenConfirmed();
  }
  host_->Flush();
}

// A frame is a step or two of the clock with whatever it rolls back. The first seconds, and a
// late joiner's catching up, run many steps at once and are not frames; nor is a pass that runs
// more steps than a rollback and the clock can ask: the server's word stalled (its machine, or
// this one, was busy) and the race catches up on it.
void TNetClient::NoteFrame(uint32_t targetBefore, uint32_t stepsBefore, uint64_t againBefore, double ms) {
  if (target_ <= kWarmUpSteps || target_ - targetBefore > 2) return;
  const uint64_t run = (rollback_->StepsRunAgain() - againBefore) + rollback_->Steps() - stepsBefore;
  if (run > TRollback::kMostAhead + 2) {
    ++catchUps_;
    return;
  }
  worstPassMs_ = std::max(worstPassMs_, ms);
}

void TNetClient::Hear(const TNetEvent& event) {
  if (event.kind == TNetEvent::Kind::Gone) {
    if (phase_ != TPhase::Over && phase_ != TPhase::Refused) {
      phase_ = TPhase::Lost;
      problem_ = "the server closed the connection";
    }
    return;
  }
  if (event.kind != TNetEvent::Kind::Message) return;
  const TNetRead read = DecodeNetMessage(event.bytes);
  if (!read.ok) {
    calls_.say("refused a message from the server: " + read.reason);
    return;
  }
  const TNetMessage& m = read.message;
  if (const auto* refused = std::get_if<TNetRefused>(&m)) {
    phase_ = TPhase::Refused;
    problem_ = refused->reason;
  } else if (const auto* welcome = std::get_if<TNetWelcome>(&m)) {
    me_ = welcome->person;
    if (phase_ == TPhase::Joining) phase_ = TPhase::Lobby;
  } else if (const auto* lobby = std::get_if<TNetLobby>(&m)) {
    lobby_ = *lobby;
  } else if (const auto* chat = std::get_if<TNetChat>(&m)) {
    // A lobby left open for hours keeps only its last lines.
    if (chat_.size() < 64) chat_.push_back(*chat);
  } else if (const auto* start = std::get_if<TNetStart>(&m)) {
    if (phase_ == TPhase::Lobby) Begin(*start);
  } else if (const auto* confirmed = std::get_if<TNetConfirmed>(&m)) {
    if (phase_ == TPhase::Racing) TakeConfirmed(*confirmed);
  } else if (const auto* resync = std::get_if<TNetResync>(&m)) {
    if (phase_ == TPhase::Racing && rollback_) {
      ++desyncs_;
      TSavedRace saved{std::vector<uint8_t>(resync->saved.begin(), resync->saved.end())};
      calls_.say("desync: our race differed from the server's after step " + std::to_string(resync->step) + " (" +
                 rollback_->TakeServerRace(resync->step, saved) + "); carrying on from the server's");
    }
  } else if (const auto* end = std::get_if<TNetEnd>(&m)) {
    endSteps_ = end->steps;
    ending_ = static_cast<TReplayEnding>(end->ending);
  }
}

void TNetClient::Begin(const TNetStart& start) {
  const TReplayRead read = DecodeReplay(start.setUp);
  std::string reason = read.ok ? calls_.prepare(read.replay) : "the race's set-up is broken: " + read.reason;
  if (!reason.empty()) {
    phase_ = TPhase::Refused;
    problem_ = reason;
    return;
  }
  record_ = read.replay;
  people_ = std::max(1, static_cast<int>(record_.names.size()));
  rollback_ = std::make_unique<TRollback>(Race(), people_, me_, calls_.step);
  // The first steps' own controls are nothing held: the race starts with a count-down.
  for (int step = 0; step < delay_; ++step) own_.push_back(0);
  ownUpTo_ = static_cast<uint32_t>(delay_);
  phase_ = TPhase::Racing;
  racingSince_ = NetNowMs();
  SendControls();
}

void TNetClient::SetClock(const TNetConfirmed& confirmed) {
  const double now = static_cast<double>(NetNowMs());
  if (confirmed.echo != 0) {
    const double sample = std::max(0.0, now - confirmed.echo - confirmed.held);
    if (rtt_ == 0) rtt_ = sample;
    rttSpread_ += (std::abs(sample - rtt_) - rttSpread_) * 0.1;
    rtt_ += (sample - rtt_) * 0.1;
  }
  const double serverNow = confirmed.serverStep + rtt_ / 2 / settings_.stepMs;
  const double implied = now - serverNow * settings_.stepMs;
  base_ = base_ ? *base_ + (implied - *base_) * kClockNudge : implied;
  const int wanted = static_cast<int>(std::ceil((rtt_ / 2 + 2 * rttSpread_) / settings_.stepMs)) + 1;
  delay_ = std::clamp(wanted, kNetLeastDelay, kNetMostDelay);
}

void TNetClient::TakeConfirmed(const TNetConfirmed& confirmed) {
  if (confirmed.people != people_) return;
  SetClock(confirmed);
  inputHeld_ = std::max(inputHeld_, confirmed.inputHeld);
  const int steps = confirmed.Steps();
  for (int s = 0; s < steps; ++s) {
    TPeopleStates states{};
    std::copy_n(confirmed.states.begin() + static_cast<long>(s) * people_, people_, states.begin());
    rollback_->Confirm(confirmed.first + static_cast<uint32_t>(s), states);
  }
}

void TNetClient::RunOn(const std::function<uint8_t()>& own) {
  if (!base_) return;
  const double at = (static_cast<double>(NetNowMs()) - *base_) / settings_.stepMs;
  uint32_t clock = at > 0 ? static_cast<uint32_t>(at) : 0;
  if (endSteps_) clock = std::min(clock, *endSteps_);
  // One own decision for each step the clock moves on, for a step delay_ later.
  while (target_ < clock) {
    ++target_;
    const uint8_t states = me_ > 0 && own ? own() : 0;
    while (ownUpTo_ <= target_ + static_cast<uint32_t>(delay_)) {
      own_.push_back(states);
      if (me_ > 0) rollback_->SetOwn(ownUpTo_, states);
      ++ownUpTo_;
    }
    rollback_->AdvanceTo(target_);
  }
  rollback_->AdvanceTo(target_);
}

void TNetClient::SendControls(bool reliable) {
  TNetControls controls;
  controls.first = std::max(inputHeld_, ownUpTo_ > kNetMaxStepsInMessage ? ownUpTo_ - kNetMaxStepsInMessage : 0u);
  if (me_ > 0) {
    for (uint32_t step = controls.first; step < ownUpTo_; ++step) controls.states.push_back(own_[step]);
  }
  sentAt_ = NetNowMs();
  controls.sentAt = static_cast<uint32_t>(sentAt_);
  controls.confirmedHeld = rollback_ ? rollback_->ConfirmedSteps() : 0;
  host_->SendToServer(EncodeNetMessage(controls), reliable);
}

void TNetClient::SendHashes() {
  if (nextHash_ == 0) nextHash_ = kNetHashEvery;
  while (nextHash_ <= rollback_->ConfirmedSteps() && nextHash_ <= rollback_->Steps()) {
    if (const TSavedRace* saved = rollback_->SavedAfter(nextHash_)) {
      host_->SendToServer(EncodeNetMessage(TNetHash{nextHash_, HashSavedRace(*saved)}), true);
    }
    nextHash_ += kNetHashEvery;
  }
}

void TNetClient::KeepConfirmed() {
  while (const TPeopleStates* states = rollback_->ConfirmedAt(recorded_)) {
    if (endSteps_ && recorded_ >= *endSteps_) break;
    for (int p = 1; p <= people_; ++p) record_.ControlsOf(p)->Append((*states)[static_cast<size_t>(p - 1)]);
    if (people_ < 2) record_.controls2.Append(0);
    ++recorded_;
  }
}

void TNetClient::EndWhenConfirmed() {
  if (!endSteps_ || rollback_->ConfirmedSteps() < *endSteps_) return;
  rollback_->AdvanceTo(*endSteps_);
  if (rollback_->Steps() != *endSteps_) return;
  record_.ending = ending_;
  phase_ = TPhase::Over;
  // The server waits to hear that every step arrived before it lets go of the race.
  SendControls(true);
}
