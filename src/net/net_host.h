// The transport of online races: one UDP port through ENet, a reliable channel for the lobby,
// the set-up, hashes and chat, and an unreliable one for the controls, which repeat whatever
// was not acknowledged. A joining host may run its link through the simulated bad internet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/link_sim.h"

struct _ENetHost;
struct _ENetPeer;

struct TNetEvent {
  enum class Kind { None, Connected, Message, Gone };
  Kind kind = Kind::None;
  // The peer's slot: stable for as long as it is connected.
  uint32_t peer = 0;
  std::string bytes;
};

class TLinkSimRelay;

class TNetHost {
 public:
  // Listening on the port for up to peers connections; null with the reason on failure.
  static std::unique_ptr<TNetHost> Serve(uint16_t port, int peers, std::string& error);
  // Connected to the server at host:port (the link simulated when sim is active); waits up to
  // timeoutMs for the server to answer. Null with the reason on failure.
  static std::unique_ptr<TNetHost> Join(const std::string& host, uint16_t port, const TLinkSimSettings& sim,
                                        int timeoutMs, std::string& error);
  ~TNetHost();
  TNetHost(const TNetHost&) = delete;
  TNetHost& operator=(const TNetHost&) = delete;

  // The next event, waiting up to timeoutMs for one; false when none came.
  bool Poll(TNetEvent& event, int timeoutMs);
  void Send(uint32_t peer, const std::string& bytes, bool reliable);
  // The server of a joined host.
  void SendToServer(const std::string& bytes, bool reliable) { Send(serverPeer_, bytes, reliable); }
  void Flush();
  // Tells the peer goodbye; its Gone event follows.
  void Disconnect(uint32_t peer);
  // What ENet measured of the round trip to the peer, in ms.
  int RoundTripMs(uint32_t peer) const;
  std::string AddressOf(uint32_t peer) const;
  // Bytes through the socket so far, headers of ENet included.
  uint64_t SentBytes() const;
  uint64_t ReceivedBytes() const;

 private:
  TNetHost();
  _ENetPeer* PeerAt(uint32_t slot) const;
  void PumpRelay();

  _ENetHost* host_ = nullptr;
  uint32_t serverPeer_ = 0;
  std::unique_ptr<TLinkSimRelay> relay_;
};

// ENet set up once for the program and let go at its end; false when it cannot be.
bool EnsureEnet();

// The milliseconds of a steady clock, for pacing online races.
int64_t NetNowMs();
