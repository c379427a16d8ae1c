// The leaderboard client against the reference service on loopback (on the back end
// QX_TEST_BACKEND names): uploads and tables, the best time kept, refusals, a service that
// fails, and a service that is stopped or never answers.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>

#include "progress/curl_easy.h"
#include "progress/ghost_exchange.h"
#include "progress/leaderboard_client.h"
#include "progress/leaderboard_request.h"
#include "progress/server_list.h"
#include "support/leaderboard_service.h"

namespace {

// Each test gets its own LeaderboardService. SetUp stops the test with the service's own error
// when it did not start, so a failed start is not read as a client fault.
class LeaderboardServiceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(service_.running()) << service_.error(); }

  // Table flattens a fetched board into "name=time " pairs in row order, so a whole board compares
  // as one string; an empty board gives "". It also expects the fetch to have connected.
  std::string Table(const std::string& track, const std::string& highlight = "") {
    const TLeaderboardFetch fetch = FetchLeaderboard(service_.address(), track, highlight);
    EXPECT_TRUE(fetch.connected) << fetch.error;
    std::string text;
    for (const TLeaderboardRow& row : fetch.table.rows) text += row.name + "=" + std::to_string(row.laptime) + " ";
    return text;
  }
  LeaderboardService service_;
};

// An empty board counts as answered. ann posts 61000, bob 60000, then ann 64000. The worse 64000
// is not kept, so the board is bob=60000 then ann=61000, and highlighting ann selects index 1.
TEST_F(LeaderboardServiceTest, AnUploadShowsHighlightedAndAWorseTimeKeepsTheBetter) {
  EXPECT_TRUE(FetchLeaderboard(service_.address(), "Ruze", "").answered()) << "an empty board is an answer";
  EXPECT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "ann", "Ruze", 61000)));
  EXPECT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "bob", "Ruze", 60000)));
  EXPECT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "ann", "Ruze", 64000)));
  const TLeaderboardFetch fetch = FetchLeaderboard(service_.address(), "Ruze", "ann");
  EXPECT_TRUE(fetch.table.complete);
  EXPECT_EQ(fetch.table.selected, 1);
  EXPECT_EQ(Table("Ruze"), "bob=60000 ann=61000 ");
}

// The name is cut first so it matches the form the service stores, and fetching with it selects
// row 0. Fetching "Test" gives nothing: the track name must match whole, not as a prefix.
TEST_F(LeaderboardServiceTest, TypedNamesAndTrackNamesArriveWhole) {
  const std::string name = CutDriverName("J\xC3\xBCrgen O'Neil Q");
  EXPECT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), name, "Test Track", 59000)));
  EXPECT_EQ(FetchLeaderboard(service_.address(), "Test Track", name).table.selected, 0);
  EXPECT_EQ(Table("Test Track"), name + "=59000 ");
  EXPECT_EQ(Table("Test"), "");
}

// The ghost of a submitted time goes up with its bytes and comes back the same, for that
// time only: a better time of the driver's hides the old ghost.
TEST_F(LeaderboardServiceTest, AGhostGoesWithItsTimeAndComesBackWhole) {
  // The track name holds a comma and non-ASCII bytes, and the path has 3000 points. This makes the
  // round trip cover awkward text and a large body.
  TGhostLap ghost;
  ghost.track = "Test Track, \xC3\xBC";
  ghost.trackChecksum = std::string(64, 'b');
  ghost.ship = 4;
  ghost.laptime = 48000;
  ghost.splits = {10000, 30000};
  for (int i = 0; i < 3000; ++i) ghost.path.push_back(TGhostPoint{static_cast<float>(i % 500), static_cast<float>(i / 7), static_cast<float>(i % 360)});
  // A ghost is refused while the driver has no time on that board.
  EXPECT_FALSE(GhostSubmitted(SubmitGhost(service_.address(), "ann", ghost))) << "no time of ann's yet";
  ASSERT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "ann", ghost.track, ghost.laptime)));
  ASSERT_TRUE(GhostSubmitted(SubmitGhost(service_.address(), "ann", ghost)));

  const TGhostFetch fetch = FetchGhost(service_.address(), "ann", ghost.track);
  ASSERT_TRUE(fetch.found) << fetch.problem;
  EXPECT_EQ(fetch.ghost.driver, "ann");
  // The fetched ghost carries the driver, which the sent one leaves empty. Clearing it lets the
  // two encodings be compared byte for byte.
  TGhostLap back = fetch.ghost;
  back.driver.clear();
  EXPECT_EQ(EncodeGhost(back), EncodeGhost(ghost));

  // bob has no ghost: the fetch connects, finds nothing and sees 404. This tells a missing ghost
  // apart from a failed connection.
  const TGhostFetch none = FetchGhost(service_.address(), "bob", ghost.track);
  EXPECT_TRUE(none.connected);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.status, 404);
  // After ann's better 47000, her 48000 ghost no longer matches her board time, so it is not
  // returned.
  ASSERT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "ann", ghost.track, 47000)));
  EXPECT_FALSE(FetchGhost(service_.address(), "ann", ghost.track).found) << "the board's time is another lap now";
}

TEST_F(LeaderboardServiceTest, RefusedUploadsSayWhyAndStoreNothing) {
  struct Case {
    const char* label;
    std::string url;
    const char* reason;
  };
  // The check value is computed for 999 but sent with laptime 1000, so it cannot match the fields.
  const std::string forged = service_.address() +
                             "/leaderboards/qx_submittime.php?driver=ann&trackname=Ruze&laptime=1000&mdfive=" +
                             LeaderboardCheckValue("ann", "Ruze", 999);
  // Each case isolates one reason to refuse: a forged check, a comma in the name, a zero lap and a
  // 900 ms lap. The last three are built with escaping on, so the comma reaches the service as
  // %2C.
  const Case cases[] = {
      {"forged check value", forged, "wrong check value"},
      {"comma in the name", SubmitTimeText(service_.address(), "ann,bob", "Ruze", 1000, true), "comma"},
      {"no lap", SubmitTimeText(service_.address(), "ann", "Ruze", 0, true), "lap time"},
      {"an impossible lap", SubmitTimeText(service_.address(), "ann", "Ruze", 900, true), "faster than any track"},
  };
  for (const Case& c : cases) {
    std::string text;
    long status = 0;
    // HttpGet exposes the raw status and body. A transport failure stops the loop, because the
    // status and text would then mean nothing.
    ASSERT_EQ(HttpGet(c.url, kLeaderboardTimeout, text, &status), CURLE_OK) << c.label;
    EXPECT_GE(status, 400) << c.label;
    EXPECT_LT(status, 500) << c.label;
    EXPECT_NE(text.find(c.reason), std::string::npos) << c.label << ": " << text;
  }
  // Through the client, a refusal is connected but not submitted. The empty board shows that none
  // of the refused uploads stored a row.
  const TLeaderboardReply refused = SubmitLapTime(service_.address(), "ann", "Ruze", 900);
  EXPECT_TRUE(refused.connected);
  EXPECT_FALSE(TimeSubmitted(refused));
  EXPECT_EQ(Table("Ruze"), "");
}

// After Stop, the port refuses connections at once. Both calls report no connection, an error text
// and no rows or reply text, and together they take less than kLeaderboardTimeout seconds.
TEST_F(LeaderboardServiceTest, AStoppedServiceCannotConnectAtOnce) {
  service_.Stop();
  const auto start = std::chrono::steady_clock::now();
  const TLeaderboardFetch fetch = FetchLeaderboard(service_.address(), "Ruze", "");
  EXPECT_FALSE(fetch.connected);
  EXPECT_FALSE(fetch.error.empty());
  EXPECT_TRUE(fetch.table.rows.empty());
  const TLeaderboardReply reply = SubmitLapTime(service_.address(), "ann", "Ruze", 61000);
  EXPECT_FALSE(reply.connected);
  EXPECT_EQ(reply.text, "");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(kLeaderboardTimeout));
}

// A service whose database is not set up answers 503 to both requests: an error, not an
// empty board.
TEST(LeaderboardBrokenService, AnswersAnErrorNotAnEmptyBoard) {
  // Unmigrated starts a service whose database is not set up.
  LeaderboardService service(TLeaderboardServiceOptions::Unmigrated());
  ASSERT_TRUE(service.running()) << service.error();
  const TLeaderboardFetch fetch = FetchLeaderboard(service.address(), "Ruze", "");
  EXPECT_TRUE(fetch.connected);
  EXPECT_EQ(fetch.status, 503);
  // A 503 is connected but not answered, so the client does not show it as an empty board.
  EXPECT_FALSE(fetch.answered());
  const TLeaderboardReply reply = SubmitLapTime(service.address(), "ann", "Ruze", 61000);
  EXPECT_EQ(reply.status, 503);
  EXPECT_FALSE(TimeSubmitted(reply));
}

// A service that takes the connection and never answers: the request ends at the time-out.
TEST(LeaderboardSilentService, GivesUpAfterTheTimeOut) {
  // The zeroed address leaves the port at 0, so bind takes a free loopback port, which getsockname
  // reads back. The socket listens but never accepts: the connection completes in the backlog and
  // no reply ever comes.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const auto start = std::chrono::steady_clock::now();
  const TLeaderboardFetch fetch = FetchLeaderboard(silent, "Ruze", "");
  const auto waited = std::chrono::steady_clock::now() - start;
  // The socket is closed only after the timing, so it stays open for the whole request.
  close(fd);
  EXPECT_FALSE(fetch.connected);
  // The wait must fall between kLeaderboardTimeout − 1 and kLeaderboardTimeout + 2 seconds: the
  // request waits for the time-out and does not hang past it.
  EXPECT_GE(waited, std::chrono::seconds(kLeaderboardTimeout - 1));
  EXPECT_LT(waited, std::chrono::seconds(kLeaderboardTimeout + 2));
}

}  // namespace

namespace {

// A server announces itself without waiting on the service, and the list reads it back, its
// track's comma and all; a line that is no server is left out.
TEST_F(LeaderboardServiceTest, AServerAnnouncesItselfAndIsListed) {
  TServerListing self;
  self.name = "Friday";
  self.port = 28515;
  // The comma in the track name must survive the list's comma-separated lines.
  self.track = "Test Track, \xC3\xBC";
  self.people = 2;
  self.type = 3;
  self.wanted = 4;
  self.version = "1.11";
  TServerAnnouncer announcer(service_.address());
  const auto start = std::chrono::steady_clock::now();
  int64_t now = 0;
  // Poll takes the elapsed milliseconds. The loop keeps calling it until LastAnswer is non-empty
  // or 20000 ms pass, so the test does not assume the first Poll sends anything.
  while (announcer.LastAnswer().empty() && now < 20000) {
    announcer.Poll(self, now);
    now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }
  EXPECT_EQ(announcer.LastAnswer(), "Server announced!");
  std::vector<TServerListing> servers;
  ASSERT_EQ(FetchServerList(service_.address(), servers), "");
  ASSERT_EQ(servers.size(), 1u);
  EXPECT_EQ(servers[0].name, "Friday");
  EXPECT_EQ(servers[0].host, "127.0.0.1");
  EXPECT_EQ(servers[0].port, 28515);
  EXPECT_EQ(servers[0].track, self.track);
  EXPECT_EQ(servers[0].people, 2);
  EXPECT_EQ(servers[0].type, 3);
  EXPECT_EQ(servers[0].wanted, 4);
  // Only one of the five lines is kept. The others are a line with two fields, a port of 70000
  // (above the largest TCP port), letters where A has numbers, and a last field of 9 where A has
  // 1.
  EXPECT_EQ(ParseServerList("A,h,1,T,0,1,v,1\nbroken,line\nB,h,70000,T,0,1,v,1\nC,h,2,T,a,b,c,1\nD,h,2,T,0,1,v,9\n").size(), 1u);
}

}  // namespace
