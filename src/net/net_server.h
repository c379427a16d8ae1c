// The server of an online race: it gathers the people in a lobby, sets the race up when they
// are all in and ready, and owns it. Each step it decides everyone's controls (a person whose
// controls are late keeps their last; one gone or silent for three seconds is handed to the
// computer), runs the step itself and sends the confirmed controls out. Clients' hashes are
// checked against its own; a client that differs is sent the server's race.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/net_host.h"
#include "net/net_messages.h"
#include "net/net_race_calls.h"
#include "race/people_controls.h"
#include "race/race_state.h"
#include "race/replay.h"

struct TNetServerSettings {
  uint16_t port = 0;
  std::string name = "Quorvex";
  std::string track;
  int type = 1, difficulty = 2, laps = 3;
  // People to wait for before the start.
  int wanted = 1;
  uint64_t seed = 1;
  double stepMs = 1000.0 / 60.0;
  std::string gameVersion, engine;
  // The race is called off after this many steps.
  uint32_t limitSteps = kNetMaxStep;
};


class TNetServer {
 public:
  TNetServer(TNetServerSettings settings, TNetRaceCalls calls);
  ~TNetServer();
  TNetServer(const TNetServer&) = delete;
  TNetServer& operator=(const TNetServer&) = delete;

  bool Open(std::string& error);
  // Hears the network for up to waitMs and runs the steps that are due.
  void Pass(int waitMs);
  bool Racing() const { return racing_; }
  // People who have joined.
  int People() const { return static_cast<int>(people_.size()); }
  bool Over() const { return over_; }
  // Longer on the network after the end (up to ms), until everyone still there holds every
  // step's controls and can end the race too.
  void Linger(int ms);

  // The race as run: its set-up and every person's confirmed controls.
  const TReplay& Record() const { return record_; }
  TReplayEnding Ending() const { return ending_; }
  int Desyncs() const { return desyncs_; }
  uint64_t SentBytes() const { return host_ ? host_->SentBytes() : 0; }
  uint64_t ReceivedBytes() const { return host_ ? host_->ReceivedBytes() : 0; }

 private:
  struct TPerson {
    uint32_t peer = 0;
    bool connected = false;
    // Handed to the computer for now: gone, or silent too long.
    bool away = false;
    std::string name;
    int ship = 0;
    bool ready = false;
    // Controls received by step; -1 not yet.
    std::vector<int16_t> inputs;
    uint32_t inputHeld = 0;
    uint8_t last = 0;
    int64_t heardAt = 0;
    uint32_t echo = 0;
    int64_t echoAt = 0;
    uint32_t confirmedHeld = 0;
    int refused = 0;
  };
  struct TWatcher {
    uint32_t peer = 0;
    uint32_t confirmedHeld = 0;
  };

  void Hear(const TNetEvent& event);
  void Greet(uint32_t peer, const TNetHello& hello);
  void Rejoin(uint32_t peer, const TNetHello& hello);
  void Refuse(uint32_t peer, const std::string& reason);
  void Gone(uint32_t peer);
  TPerson* PersonAt(uint32_t peer);
  void TakeControls(TPerson& person, const TNetControls& controls);
  void CheckHash(TPerson& person, const TNetHash& hash);
  void SendLobby();
  void Broadcast(const TNetMessage& message);
  void StartWhenReady();
  void RunDueSteps();
  void RunStep();
  void SendConfirmed();
  void End(TReplayEnding ending);
  bool EveryoneHasTheEnd() const;
  int ShipFor(int wish) const;

  TNetServerSettings settings_;
  TNetRaceCalls calls_;
  std::unique_ptr<TNetHost> host_;
  std::vector<TPerson> people_;
  std::vector<TWatcher> watchers_;
  bool racing_ = false, over_ = false;
  TReplayEnding ending_ = TReplayEnding::Finished;
  int64_t startedAt_ = 0;
  uint32_t steps_ = 0;
  std::vector<TPeopleStates> confirmed_;
  TReplay record_;
  std::string setUpBytes_;
  std::unique_ptr<TPeopleControls> controls_;
  // The hashes after every kNetHashEvery steps, newest last, and the race at the newest.
  std::vector<std::pair<uint32_t, uint64_t>> hashes_;
  uint32_t savedSteps_ = 0;
  TSavedRace saved_;
  int desyncs_ = 0;
};
