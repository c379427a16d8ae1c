/*
 * Sends one ENet connect to each target from a single client host and takes the time elapsed when
 * each connect is answered. Poll never blocks. Once kGiveUpMs has passed, Poll marks any target
 * still waiting as unreachable and destroys the host.
 */
#include "net/server_pinger.h"

#include <enet/enet.h>

#include "net/net_host.h"

TServerPinger::~TServerPinger() { Stop(); }

void TServerPinger::Stop() {
  if (host_) enet_host_destroy(host_);
  host_ = nullptr;
}

void TServerPinger::Start(const std::vector<TTarget>& targets) {
  Stop();
  pings_.assign(targets.size(), kUnreachable);
  if (targets.empty() || !EnsureEnet()) return;
  // One peer slot per target, two channels, and no bandwidth limits.
  host_ = enet_host_create(nullptr, targets.size(), 2, 0, 0);
  if (!host_) return;
  startedAt_ = NetNowMs();
  for (size_t i = 0; i < targets.size(); ++i) {
    ENetAddress address{};
    // A host that cannot be resolved stays kUnreachable.
    if (enet_address_set_host(&address, targets[i].host.c_str()) != 0) continue;
    address.port = targets[i].port;
    ENetPeer* peer = enet_host_connect(host_, &address, 2, 0);
    if (!peer) continue;
    // The index is stored plus one, so a peer whose data is 0 is not taken for target 0.
    peer->data = reinterpret_cast<void*>(i + 1);
    pings_[i] = kWaiting;
  }
}

bool TServerPinger::Poll() {
  if (!host_) return false;
  bool changed = false;
  ENetEvent event;
  while (enet_host_service(host_, &event, 0) > 0) {
    const size_t i = reinterpret_cast<size_t>(event.peer->data);
    if (i == 0 || i > pings_.size()) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT && pings_[i - 1] == kWaiting) {
      pings_[i - 1] = static_cast<int>(NetNowMs() - startedAt_);
      changed = true;
      // Only the answer was wanted: the server hears no hello, only a goodbye.
      enet_peer_disconnect_now(event.peer, 0);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && pings_[i - 1] == kWaiting) {
      pings_[i - 1] = kUnreachable;
      changed = true;
    }
  }
  if (NetNowMs() - startedAt_ > kGiveUpMs) {
    for (int& ping : pings_) {
      if (ping == kWaiting) ping = kUnreachable, changed = true;
    }
    // Once the host is destroyed, Poll returns false at once.
    Stop();
  }
  return changed;
}
