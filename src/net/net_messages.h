// What crosses the network in an online race, and its one reader. A message is a kind byte
// and its fields; the reader trusts nothing (sizes, steps, player numbers, texts), so that
// garbage from one address is refused with a reason and never reaches the race.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Raised whenever the messages change: a peer speaking another version is refused.
inline constexpr uint16_t kNetProtocolVersion = 1;
// The largest message: a resync carries a whole saved race.
inline constexpr size_t kNetMaxMessageBytes = 64 * 1024;
// Steps one message may carry; a client further behind is sent the rest next time.
inline constexpr int kNetMaxStepsInMessage = 64;
// No race runs longer than this many steps (the replay's limit).
inline constexpr uint32_t kNetMaxStep = 1u << 24;
inline constexpr size_t kNetMaxNameBytes = 24;
inline constexpr size_t kNetMaxChatBytes = 120;
inline constexpr size_t kNetMaxReasonBytes = 200;
inline constexpr size_t kNetMaxSetUpBytes = 8 * 1024;
// Steps between hashes, and the silence after which a person is handed to the computer.
inline constexpr uint32_t kNetHashEvery = 30;
inline constexpr int kNetSilentMs = 3000;

// A client's first words: who it is and what it runs.
struct TNetHello {
  uint16_t protocol = kNetProtocolVersion;
  std::string gameVersion;
  // The engine settings' fingerprint: another Engine.ini races another race.
  std::string engine;
  std::string name;
  // The team id wished for (1 .. 12), 0 for whichever is free.
  uint8_t ship = 0;
  // Watches the race instead of racing.
  bool watcher = false;
};

struct TNetRefused {
  std::string reason;
};

struct TNetWelcome {
  // The person's number in the race (1 .. 12); 0 for a watcher.
  uint8_t person = 0;
};

struct TNetPerson {
  uint8_t person = 0;
  std::string name;
  uint8_t ship = 0;
  bool ready = false;
  bool connected = true;
};

// The host's choice and who has come.
struct TNetLobby {
  std::string server;
  std::string track;
  uint8_t type = 1, difficulty = 2, laps = 3;
  // The race starts when this many people are in and ready.
  uint8_t wanted = 1;
  std::vector<TNetPerson> people;
};

struct TNetReady {
  bool ready = true;
};

struct TNetChat {
  // Who said it (0 the host); a client's own line arrives with its number filled in.
  uint8_t person = 0;
  std::string text;
};

// The race as the server set it up: a replay file without controls.
struct TNetStart {
  std::string setUp;
};

// A client's own controls for steps first, first + 1, ...: every step the server has not
// yet said it holds, so a lost packet costs nothing.
struct TNetControls {
  uint32_t first = 0;
  std::vector<uint8_t> states;
  // The client's clock when sent, echoed back for the round trip.
  uint32_t sentAt = 0;
  // The steps of confirmed controls the client holds (all below this).
  uint32_t confirmedHeld = 0;
};

// Every person's confirmed controls for steps first, first + 1, ..., people bytes a step.
struct TNetConfirmed {
  uint32_t first = 0;
  uint8_t people = 1;
  // Step-major: step first's people, then the next step's.
  std::vector<uint8_t> states;
  // The server's step when sent, for the client's clock.
  uint32_t serverStep = 0;
  // The newest sentAt the server had from this client, and how long it held it (ms).
  uint32_t echo = 0;
  uint16_t held = 0;
  // The steps of this client's own controls the server holds (all below this).
  uint32_t inputHeld = 0;

  int Steps() const { return people ? static_cast<int>(states.size() / people) : 0; }
};

// A client's race hash after the given step.
struct TNetHash {
  uint32_t step = 0;
  uint64_t hash = 0;
};

// The server's race as it stood after the given step, for a client whose hash differed.
struct TNetResync {
  uint32_t step = 0;
  std::string saved;
};

// The race is over after this many steps; how it ended (the replay's ending).
struct TNetEnd {
  uint32_t steps = 0;
  uint8_t ending = 0;
};

using TNetMessage = std::variant<TNetHello, TNetRefused, TNetWelcome, TNetLobby, TNetReady, TNetChat, TNetStart,
                                 TNetControls, TNetConfirmed, TNetHash, TNetResync, TNetEnd>;

std::string EncodeNetMessage(const TNetMessage& message);

struct TNetRead {
  bool ok = false;
  std::string reason;
  TNetMessage message;
};
TNetRead DecodeNetMessage(std::string_view bytes);
