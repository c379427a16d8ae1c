/*
 * Wraps an ENet host for serving or joining races. When the link is simulated, it puts a relay
 * socket on loopback between the joining host and the server. Every Poll and Flush pumps the
 * relay, so datagrams in its two queues move only while the host is polled or flushed. ENet events
 * become TNetEvent values whose slot is the peer's index in the host's peer array, with packet
 * data copied before the packet is freed.
 */
#include "net/net_host.h"

#include <enet/enet.h>

#include <chrono>
#include <optional>

namespace {

// Reliable traffic uses channel 0 and unreliable traffic uses channel 1; kChannels is the count
// given to ENet when hosts are created and connected.
enum TChannel : uint8_t { kReliable = 0, kUnreliable = 1, kChannels = 2 };

}  // namespace

bool EnsureEnet() {
  // The function-local static runs the set-up only once, even across threads. It also keeps a
  // failure, so later calls fail without retrying.
  static const bool ready = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

int64_t NetNowMs() {
  using namespace std::chrono;
  // A steady clock keeps wall-clock changes out of race pacing; only differences between readings
  // mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Between this program's host and the server: a socket of its own on loopback that passes
// each datagram on through a simulated link, each way.
class TLinkSimRelay {
 public:
  TLinkSimRelay(const TLinkSimSettings& settings, ENetAddress server)
      : server_(server), toServer_(settings, 1), toClient_(settings, 2) {}
  ~TLinkSimRelay() {
    if (socket_ != ENET_SOCKET_NULL) enet_socket_destroy(socket_);
  }
  TLinkSimRelay(const TLinkSimRelay&) = delete;
  TLinkSimRelay& operator=(const TLinkSimRelay&) = delete;

  // The relay's own address on loopback, for the host to connect to; nullopt on failure.
  std::optional<ENetAddress> Open() {
    socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket_ == ENET_SOCKET_NULL) return std::nullopt;
    ENetAddress local{};
    enet_address_set_host_ip(&local, "127.0.0.1");
    // Port 0 lets the system pick a free port, and get_address then reads back the one chosen.
    local.port = 0;
    if (enet_socket_bind(socket_, &local) != 0 || enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1) != 0 ||
        enet_socket_get_address(socket_, &local) != 0) {
      return std::nullopt;
    }
    return local;
  }

  void Pump() {
    const int64_t now = NetNowMs();
    char buffer[ENET_PROTOCOL_MAXIMUM_MTU];
    for (;;) {
      ENetBuffer into{buffer, sizeof buffer};
      ENetAddress from{};
      const int length = enet_socket_receive(socket_, &from, &into, 1);
      // The socket is non-blocking, so the loop drains everything waiting and stops at zero or an
      // error.
      if (length <= 0) break;
      std::string datagram(buffer, static_cast<size_t>(length));
      // Anything not from the server counts as the local host, and its latest address receives
      // replies; until one arrives, replies stay queued.
      if (from.host == server_.host && from.port == server_.port) {
        toClient_.Push(std::move(datagram), now);
      } else {
        client_ = from;
        toServer_.Push(std::move(datagram), now);
      }
    }
    // Pushes and pops use the same now, so with no delay or jitter a datagram passes on within the
    // same pump.
    Deliver(toServer_, server_, now);
    if (client_) Deliver(toClient_, *client_, now);
  }

 private:
  void Deliver(TLinkSimQueue& queue, const ENetAddress& to, int64_t now) {
    std::string datagram;
    while (queue.Pop(now, datagram)) {
      ENetBuffer out{datagram.data(), datagram.size()};
      enet_socket_send(socket_, &to, &out, 1);
    }
  }

  ENetSocket socket_ = ENET_SOCKET_NULL;
  ENetAddress server_;
  std::optional<ENetAddress> client_;
  TLinkSimQueue toServer_, toClient_;
};

TNetHost::TNetHost() = default;

TNetHost::~TNetHost() {
  if (!host_) return;
  // A clean goodbye where the peers can still hear it.
  for (size_t i = 0; i < host_->peerCount; ++i) {
    if (host_->peers[i].state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(&host_->peers[i], 0);
  }
  enet_host_destroy(host_);
}

std::unique_ptr<TNetHost> TNetHost::Serve(uint16_t port, int peers, std::string& error) {
  if (!EnsureEnet()) {
    error = "the network could not be set up";
    return nullptr;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = port;
  std::unique_ptr<TNetHost> host(new TNetHost);
  host->host_ = enet_host_create(&address, static_cast<size_t>(peers), kChannels, 0, 0);
  if (!host->host_) {
    error = "port " + std::to_string(port) + " could not be opened (is another server on it?)";
    return nullptr;
  }
  return host;
}

std::unique_ptr<TNetHost> TNetHost::Join(const std::string& name, uint16_t port, const TLinkSimSettings& sim,
                                         int timeoutMs, std::string& error) {
  if (!EnsureEnet()) {
    error = "the network could not be set up";
    return nullptr;
  }
  ENetAddress server{};
  if (enet_address_set_host(&server, name.c_str()) != 0) {
    error = "the address '" + name + "' is not known";
    return nullptr;
  }
  server.port = port;
  std::unique_ptr<TNetHost> host(new TNetHost);
  host->host_ = enet_host_create(nullptr, 1, kChannels, 0, 0);
  if (!host->host_) {
    error = "no socket could be opened";
    return nullptr;
  }
  ENetAddress through = server;
  // With a relay, ENet connects to the relay's loopback address, and the relay forwards traffic to
  // the real server.
  if (sim.Active()) {
    host->relay_ = std::make_unique<TLinkSimRelay>(sim, server);
    const std::optional<ENetAddress> relay = host->relay_->Open();
    if (!relay) {
      error = "the simulated link could not be opened";
      return nullptr;
    }
    through = *relay;
  }
  ENetPeer* peer = enet_host_connect(host->host_, &through, kChannels, 0);
  if (!peer) {
    error = "no connection could be started";
    return nullptr;
  }
  // This is the same peer-array index that Poll reports in events.
  host->serverPeer_ = static_cast<uint32_t>(peer - host->host_->peers);
  const int64_t until = NetNowMs() + timeoutMs;
  TNetEvent event;
  // Polls in 5 ms slices until Connected arrives or time runs out; any other event that comes
  // meanwhile is dropped.
  while (NetNowMs() < until) {
    if (host->Poll(event, 5) && event.kind == TNetEvent::Kind::Connected) return host;
  }
  error = "the server at " + name + ":" + std::to_string(port) + " did not answer";
  return nullptr;
}

void TNetHost::PumpRelay() {
  if (relay_) relay_->Pump();
}

bool TNetHost::Poll(TNetEvent& event, int timeoutMs) {
  const int64_t until = NetNowMs() + timeoutMs;
  for (;;) {
    PumpRelay();
    ENetEvent got{};
    // With a relay to pump the wait is cut into single milliseconds.
    const int wait = relay_ ? std::min(1, timeoutMs) : timeoutMs;
    const int status = enet_host_service(host_, &got, static_cast<enet_uint32>(std::max(0, wait)));
    if (status > 0) {
      // Resetting the event first means a Connected or Gone event carries no bytes from an earlier
      // message.
      event = TNetEvent{};
      event.peer = static_cast<uint32_t>(got.peer - host_->peers);
      switch (got.type) {
        case ENET_EVENT_TYPE_CONNECT:
          event.kind = TNetEvent::Kind::Connected;
          return true;
        case ENET_EVENT_TYPE_DISCONNECT:
          event.kind = TNetEvent::Kind::Gone;
          return true;
        case ENET_EVENT_TYPE_RECEIVE:
          event.kind = TNetEvent::Kind::Message;
          event.bytes.assign(reinterpret_cast<const char*>(got.packet->data), got.packet->dataLength);
          enet_packet_destroy(got.packet);
          return true;
        default:
          break;
      }
    }
    // An ENet error ends the wait at once; unhandled event kinds and relay slices loop until the
    // deadline.
    if (status < 0 || NetNowMs() >= until) return false;
  }
}

ENetPeer* TNetHost::PeerAt(uint32_t slot) const {
  // An out-of-range slot gives null, and each caller here checks for it.
  return slot < host_->peerCount ? &host_->peers[slot] : nullptr;
}

void TNetHost::Send(uint32_t slot, const std::string& bytes, bool reliable) {
  ENetPeer* peer = PeerAt(slot);
  if (!peer || peer->state != ENET_PEER_STATE_CONNECTED) return;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // A packet that enet_peer_send refuses still belongs to the caller and must be destroyed; once
  // accepted, ENet owns it.
  if (packet && enet_peer_send(peer, reliable ? kReliable : kUnreliable, packet) != 0) enet_packet_destroy(packet);
}

void TNetHost::Flush() {
  enet_host_flush(host_);
  // ENet sends first, and the relay is pumped afterwards so those datagrams enter its queues right
  // away.
  PumpRelay();
}

void TNetHost::Disconnect(uint32_t slot) {
  // A later disconnect lets packets already queued to the peer go out first.
  if (ENetPeer* peer = PeerAt(slot)) enet_peer_disconnect_later(peer, 0);
}

int TNetHost::RoundTripMs(uint32_t slot) const {
  const ENetPeer* peer = PeerAt(slot);
  return peer ? static_cast<int>(peer->roundTripTime) : 0;
}

std::string TNetHost::AddressOf(uint32_t slot) const {
  const ENetPeer* peer = PeerAt(slot);
  if (!peer) return std::string();
  char ip[64] = {};
  enet_address_get_host_ip(&peer->address, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(peer->address.port);
}

uint64_t TNetHost::SentBytes() const { return host_->totalSentData; }
uint64_t TNetHost::ReceivedBytes() const { return host_->totalReceivedData; }
