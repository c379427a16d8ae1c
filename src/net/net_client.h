// A person's (or a watcher's) end of an online race: joins the server, waits in its lobby,
// sets the race up as the server did, and runs it ahead of the server's word with the
// others' controls predicted, rolling back when the word differs. Its clock is nudged toward
// the server's, its own controls take effect a few steps late (more on a longer round trip),
// and every kNetHashEvery steps it tells the server its race's hash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/link_sim.h"
#include "net/net_host.h"
#include "net/net_messages.h"
#include "net/net_race_calls.h"
#include "net/rollback.h"
#include "race/replay.h"

struct TNetClientSettings {
  std::string host;
  uint16_t port = 0;
  std::string name;
  int ship = 0;
  bool watcher = false;
  TLinkSimSettings sim;
  double stepMs = 1000.0 / 60.0;
  std::string gameVersion, engine;
};

// Own controls take effect this many steps late at least, and at most.
inline constexpr int kNetLeastDelay = 2;
inline constexpr int kNetMostDelay = 6;

class TNetClient {
 public:
  enum class TPhase { Joining, Lobby, Racing, Over, Refused, Lost };

  TNetClient(TNetClientSettings settings, TNetRaceCalls calls);
  ~TNetClient();
  TNetClient(const TNetClient&) = delete;
  TNetClient& operator=(const TNetClient&) = delete;

  // Connects and says hello; false with the reason when the server cannot be reached.
  bool Join(std::string& error);
  void SetReady(bool ready);
  void Say(const std::string& line);
  // Hears the network for up to waitMs, runs the race on to the clock and sends this
  // machine's controls. own gives the person's controls for one more step, the race as it
  // stands (once for every step the clock moves on).
  void Pass(int waitMs, const std::function<uint8_t()>& own);

  TPhase Phase() const { return phase_; }
  // Why the server refused or was lost.
  const std::string& Problem() const { return problem_; }
  const TNetLobby& Lobby() const { return lobby_; }
  int Me() const { return me_; }
  const TReplay& Record() const { return record_; }
  TReplayEnding Ending() const { return ending_; }
  int Desyncs() const { return desyncs_; }
  int RoundTripMs() const { return static_cast<int>(rtt_); }
  int Delay() const { return delay_; }
  // The processor time of the longest frame of running on and rolling back (a pass of a step
  // or two, after the first two seconds).
  double WorstPassMs() const { return worstPassMs_; }
  // Passes that caught up on a stall of the server's word instead (more steps than a rollback).
  int CatchUps() const { return catchUps_; }
  // Seconds since the race was set up here.
  double RacingSeconds() const { return racingSince_ ? (NetNowMs() - racingSince_) / 1000.0 : 0; }
  const TRollback* Rollback() const { return rollback_.get(); }
  uint64_t SentBytes() const { return host_ ? host_->SentBytes() : 0; }
  uint64_t ReceivedBytes() const { return host_ ? host_->ReceivedBytes() : 0; }
  // The chat lines heard since the last call, oldest first, who said each.
  std::vector<TNetChat> TakeChat() { return std::exchange(chat_, {}); }

 private:
  void Hear(const TNetEvent& event);
  void Begin(const TNetStart& start);
  void TakeConfirmed(const TNetConfirmed& confirmed);
  void SetClock(const TNetConfirmed& confirmed);
  void RunOn(const std::function<uint8_t()>& own);
  void SendControls(bool reliable = false);
  void SendHashes();
  void KeepConfirmed();
  void EndWhenConfirmed();
  void NoteFrame(uint32_t targetBefore, uint32_t stepsBefore, uint64_t againBefore, double ms);

  TNetClientSettings settings_;
  TNetRaceCalls calls_;
  std::unique_ptr<TNetHost> host_;
  TPhase phase_ = TPhase::Joining;
  std::string problem_;
  TNetLobby lobby_;
  std::vector<TNetChat> chat_;
  int me_ = 0;
  int people_ = 0;
  TReplay record_;
  std::unique_ptr<TRollback> rollback_;
  // The local clock's reading at the server's step 0, once known.
  std::optional<double> base_;
  double rtt_ = 0, rttSpread_ = 0;
  int delay_ = kNetLeastDelay;
  uint32_t target_ = 0;
  // Own controls decided for every step below this, and the server holds those below inputHeld_.
  uint32_t ownUpTo_ = 0;
  uint32_t inputHeld_ = 0;
  std::vector<uint8_t> own_;
  uint32_t nextHash_ = 0;
  uint32_t recorded_ = 0;
  std::optional<uint32_t> endSteps_;
  TReplayEnding ending_ = TReplayEnding::Finished;
  int desyncs_ = 0;
  double worstPassMs_ = 0;
  int catchUps_ = 0;
  int64_t racingSince_ = 0;
  int64_t sentAt_ = 0;
};
