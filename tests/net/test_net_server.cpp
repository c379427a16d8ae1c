// The server's door, in-process on loopback: a client of another game version or other engine
// settings is refused with the difference named, a full race turns the next one away, and a
// peer that sends nothing but garbage is let go while the others stay.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "net/net_host.h"
#include "net/net_messages.h"
#include "net/net_server.h"
#include "net/server_pinger.h"

namespace {

// Runs a real server on loopback, passing in its own thread until stop_ is set, while each test
// reaches it only through TNetHost clients. The server's lines gather in said_ under saying_,
// because the serving thread writes them while the test thread reads.
class NetServerDoor : public testing::Test {
 protected:
  void SetUp() override {
    // The port follows from the process id, between 20000 and 39999, so parallel test processes
    // rarely collide; pid 13 gives 20000 + 20 = 20020.
    settings_.port = static_cast<uint16_t>(20000 + (getpid() + 7) % 20000);
    settings_.track = "Ruze";
    // Two people are wanted, so a third hello finds the race full.
    settings_.wanted = 2;
    settings_.gameVersion = "1.0";
    settings_.engine = std::string(64, 'e');
    TNetRaceCalls calls;
    calls.say = [this](const std::string& line) {
      const std::lock_guard<std::mutex> lock(saying_);
      said_ += line + "\n";
    };
    calls.setUp = [](const std::vector<int>&, uint64_t, TReplay&) { return false; };
    server_ = std::make_unique<TNetServer>(settings_, calls);
    std::string error;
    ASSERT_TRUE(server_->Open(error)) << error;
    // The server runs as it does in its own program: passing on its own.
    serving_ = std::thread([this] {
      while (!stop_) server_->Pass(2);
    });
  }
  void TearDown() override {
    // stop_ is atomic so the serving loop sees it. The join comes before the members the thread
    // uses are destroyed.
    stop_ = true;
    if (serving_.joinable()) serving_.join();
  }

  std::unique_ptr<TNetHost> Connect() {
    std::string error;
    // Joins with no simulated faults; on failure the null host is still returned so the caller's
    // ASSERT stops the test.
    std::unique_ptr<TNetHost> host = TNetHost::Join("127.0.0.1", settings_.port, TLinkSimSettings{}, 2000, error);
    EXPECT_TRUE(host) << error;
    return host;
  }

  std::string Said() {
    const std::lock_guard<std::mutex> lock(saying_);
    return said_;
  }

  // The first message the host hears within a second.
  TNetMessage Hear(TNetHost& host, TNetEvent::Kind* gone = nullptr) {
    // Tries up to 200 polls of 5 each, about a second, and skips non-message events and
    // undecodable bytes. A Gone event is recorded through gone without ending the wait. Nothing
    // heard gives a default TNetMessage, which holds the variant's first alternative.
    TNetEvent event;
    for (int i = 0; i < 200; ++i) {
      if (!host.Poll(event, 5)) continue;
      if (event.kind == TNetEvent::Kind::Gone && gone) *gone = event.kind;
      if (event.kind != TNetEvent::Kind::Message) continue;
      const TNetRead read = DecodeNetMessage(event.bytes);
      if (read.ok) return read.message;
    }
    return TNetMessage{};
  }

  // Matches the server's version and engine, so the only difference is the one a case makes.
  TNetHello Hello(const std::string& name) const {
    TNetHello hello;
    hello.gameVersion = settings_.gameVersion;
    hello.engine = settings_.engine;
    hello.name = name;
    return hello;
  }

  TNetServerSettings settings_;
  std::unique_ptr<TNetServer> server_;
  std::thread serving_;
  std::atomic<bool> stop_{false};
  std::mutex saying_;
  std::string said_;
};

TEST_F(NetServerDoor, AnotherGameOrEngineIsRefusedWithTheDifferenceNamed) {
  struct TCase {
    const char* name;
    void (*change)(TNetHello&);
    const char* reason;
  };
  // Each case changes one field of an otherwise matching hello. The refusal must name both sides,
  // for example 1.0 against 0.9.
  const TCase cases[] = {
      {"Version", [](TNetHello& h) { h.gameVersion = "0.9"; }, "the server runs version 1.0 of the game, the client 0.9"},
      {"Engine", [](TNetHello& h) { h.engine = std::string(64, 'f'); }, "engine settings (Engine.ini) differ"},
      {"Protocol", [](TNetHello& h) { h.protocol = 99; }, "version 1 of the online race, the client 99"},
  };
  for (const TCase& c : cases) {
    std::unique_ptr<TNetHost> client = Connect();
    ASSERT_TRUE(client) << c.name;
    TNetHello hello = Hello("Ann");
    c.change(hello);
    client->SendToServer(EncodeNetMessage(hello), true);
    client->Flush();
    const TNetMessage answer = Hear(*client);
    ASSERT_TRUE(std::holds_alternative<TNetRefused>(answer)) << c.name << "\n" << Said();
    EXPECT_NE(std::get<TNetRefused>(answer).reason.find(c.reason), std::string::npos)
        << c.name << ": " << std::get<TNetRefused>(answer).reason;
  }
}

TEST_F(NetServerDoor, PeopleAreNumberedAndAFullRaceTurnsTheNextAway) {
  std::vector<std::unique_ptr<TNetHost>> clients;
  for (const char* name : {"Ann", "Bo"}) {
    clients.push_back(Connect());
    ASSERT_TRUE(clients.back());
    clients.back()->SendToServer(EncodeNetMessage(Hello(name)), true);
    clients.back()->Flush();
    const TNetMessage welcome = Hear(*clients.back());
    ASSERT_TRUE(std::holds_alternative<TNetWelcome>(welcome)) << Said();
    // People are numbered from 1 in the order they join, so Ann gets 1 and Bo gets 2.
    EXPECT_EQ(std::get<TNetWelcome>(welcome).person, clients.size());
  }
  std::unique_ptr<TNetHost> third = Connect();
  ASSERT_TRUE(third);
  third->SendToServer(EncodeNetMessage(Hello("Cy")), true);
  third->Flush();
  const TNetMessage answer = Hear(*third);
  ASSERT_TRUE(std::holds_alternative<TNetRefused>(answer));
  // The exact wording is checked here, not a part of it.
  EXPECT_EQ(std::get<TNetRefused>(answer).reason, "the race is full");
}

// Garbage is refused message by message, and past twenty the peer is let go; the person
// beside it is still heard.
TEST_F(NetServerDoor, APeerSendingGarbageIsLetGo) {
  std::unique_ptr<TNetHost> noisy = Connect();
  std::unique_ptr<TNetHost> quiet = Connect();
  ASSERT_TRUE(noisy && quiet);
  noisy->SendToServer(EncodeNetMessage(Hello("Noisy")), true);
  quiet->SendToServer(EncodeNetMessage(Hello("Quiet")), true);
  noisy->Flush(), quiet->Flush();
  Hear(*noisy);
  Hear(*quiet);
  // Every datagram starts with 0x7F, an unknown kind, so each one is refused as garbage.
  for (int i = 0; i < 40; ++i) noisy->SendToServer(std::string("\x7Fgarbage", 8), true);
  noisy->Flush();
  TNetEvent::Kind gone = TNetEvent::Kind::None;
  // Up to five listens of about a second each, stopping once Gone is seen.
  for (int i = 0; i < 5 && gone != TNetEvent::Kind::Gone; ++i) Hear(*noisy, &gone);
  EXPECT_EQ(gone, TNetEvent::Kind::Gone) << Said();
  EXPECT_NE(Said().find("unknown message kind"), std::string::npos) << Said();
  // Quiet hears its own chat back, so the server must still be serving it after dropping the noisy
  // peer.
  quiet->SendToServer(EncodeNetMessage(TNetChat{0, "still here"}), true);
  quiet->Flush();
  TNetMessage heard;
  for (int i = 0; i < 5 && !std::holds_alternative<TNetChat>(heard); ++i) heard = Hear(*quiet);
  ASSERT_TRUE(std::holds_alternative<TNetChat>(heard));
  EXPECT_EQ(std::get<TNetChat>(heard).text, "still here");
}

}  // namespace

namespace {

// The list's round trips: a server answers the pinger's knock and seats nobody for it; a port
// nobody serves is unreachable once the pinger gives up.
TEST_F(NetServerDoor, APingIsAnsweredAndSeatsNobody) {
  // The next port up is assumed to have no server.
  const uint16_t closed = static_cast<uint16_t>(settings_.port + 1);
  TServerPinger pinger;
  // The pinger reports by index: 0 is the running server, 1 the closed port and 2 a name that
  // cannot resolve.
  pinger.Start({{"127.0.0.1", settings_.port}, {"127.0.0.1", closed}, {"no such host.invalid", 1}});
  // The host that cannot resolve is unreachable at once, before any Poll.
  EXPECT_EQ(pinger.PingOf(2), TServerPinger::kUnreachable);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(TServerPinger::kGiveUpMs + 1000);
  // Polls every 10 ms until the closed port's answer settles or the give-up time plus a second has
  // passed.
  while (std::chrono::steady_clock::now() < until && pinger.PingOf(1) == TServerPinger::kWaiting) {
    pinger.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(pinger.PingOf(0), 0);
  EXPECT_LT(pinger.PingOf(0), 1000);
  EXPECT_EQ(pinger.PingOf(1), TServerPinger::kUnreachable);
  // With no "joined" line in the server's log, the ping took no seat.
  EXPECT_EQ(Said().find("joined"), std::string::npos) << Said();
}

}  // namespace
