// The leaderboard screen from the start screen and from the results, by synthetic held clicks
// through the real toolkit and dispatcher, against the reference leaderboard service started
// on loopback for each test.
#include <fstream>
#include <iterator>
#include "core/controls.h"
#include "frontend/leaderboard_screen.h"
#include "game_screens_fixture.h"
#include "progress/ghost_exchange.h"
#include "progress/leaderboard_client.h"
#include "race/format_time.h"
#include "race/race.h"
#include "race/race_hud.h"
#include "race/replay_codec.h"
#include "support/run_game.h"
#include "core/game_state.h"
#include "support/leaderboard_service.h"
#include "track/track.h"

namespace {

constexpr int kEnter = 13, kEscape = 27;

class LeaderboardScreens : public GameScreens {
 protected:
  void SetUp() override {
    GameScreens::SetUp();
    ASSERT_TRUE(service_.running()) << service_.error();
    UseLeaderboardAddress(service_.address());
  }
  void TearDown() override {
    UseLeaderboardAddress("");
    GameScreens::TearDown();
  }

  // Waits for the browse screen to show track, noting whether "Connecting..." came first.
  void WaitForTrack(const std::string& track, bool& connectingSeen) {
    robot_.Then([track, &connectingSeen] {
      kui_TTable* table = Table("pan_leaderboard/tbl_leaderboard");
      if (table && table->CountItems() > 0 && table->GetText(0, 1) == TLocale::getText("Connecting")) {
        connectingSeen = true;
      }
      return kui_CurrentScreenName() == "screen_leaderboards" && LabelText("pan_leaderboard/lbl_time") == track &&
             (table->CountItems() == 0 || table->GetText(0, 1) != TLocale::getText("Connecting"));
    });
  }

  // Opens the name box with the upload button and types name into a cleared field.
  void UploadAs(const std::u32string& name) {
    robot_.Click("pan_leaderboard/btn_upload");
    robot_.Then([] { return MessageBoxOpen == 1; });
    robot_.Then([name] {
      SetMessageBoxFieldText("");
      for (char32_t c : name) EmitInputEvent({kEventKeyChar, int(c), 0, 0});
      return true;
    });
    robot_.PressKey(kEnter);  // ends the typing
    robot_.PressKey(kEnter);  // answers the box
  }

  // Zed's impossible 1 ms lap keeps him ahead of any lap the test race drives.
  // The built game verifies the lap uploaded after a race.
  static TLeaderboardServiceOptions Options() {
    TLeaderboardServiceOptions options = TLeaderboardServiceOptions::Setting("QX_LEADERBOARD_MIN_LAPTIME", "1");
    options.verifiers.emplace_back(VersionText, std::string(QX_GAME_DIR) + "/Quorvex");
    options.weeklyTracks = {"Test_Track"};
    return options;
  }
  LeaderboardService service_{Options()};
};

TEST_F(LeaderboardScreens, BrowsingWrapsRoundBothWaysAndAStoppedServiceCannotConnect) {
  const std::vector<std::string> tracks = BrowseTrackNames();
  ASSERT_GE(tracks.size(), 3u);
  ASSERT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "ann", tracks.front(), 61000)));
  bool connecting = false;
  robot_.Click("pan_start/btn_leaderboards");
  WaitForTrack(tracks.front(), connecting);
  robot_.Then([] {
    kui_TTable* table = Table("pan_leaderboard/tbl_leaderboard");
    EXPECT_EQ(table->CountItems(), 1);
    EXPECT_EQ(table->GetText(0, 1), "ann");
    EXPECT_EQ(table->GetText(0, 2), "01:01:000");
    return true;
  });
  robot_.Click("pan_leaderboard/btn_refresh");  // "<<" from the first: the last
  WaitForTrack(tracks.back(), connecting);
  robot_.Click("pan_leaderboard/btn_upload");   // ">>" from the last: the first
  WaitForTrack(tracks.front(), connecting);
  robot_.Then([this] {
    service_.Stop();
    return true;
  });
  robot_.Click("pan_leaderboard/btn_upload");
  WaitForTrack(tracks[1], connecting);
  robot_.Then([] {
    kui_TTable* table = Table("pan_leaderboard/tbl_leaderboard");
    EXPECT_EQ(table->CountItems(), 1);
    EXPECT_EQ(table->GetText(0, 1), TLocale::getText("CMESSAGE_CANNOTCONNECT"));
    return true;
  });
  robot_.Click("pan_leaderboard/btn_ok");
  QuitGame();
  Play();
  EXPECT_TRUE(connecting) << "the screen said it was connecting before it waited";
  EXPECT_EQ(LeaderboardBrowseIndex(), 2);
}

// A service that answers with an error (its database not set up) is not an empty board.
TEST_F(LeaderboardScreens, AFailingServiceShowsAnErrorNotAnEmptyBoard) {
  LeaderboardService broken(TLeaderboardServiceOptions::Unmigrated());
  ASSERT_TRUE(broken.running()) << broken.error();
  UseLeaderboardAddress(broken.address());
  bool connecting = false;
  robot_.Click("pan_start/btn_leaderboards");
  WaitForTrack(BrowseTrackNames().front(), connecting);
  robot_.Then([] {
    kui_TTable* table = Table("pan_leaderboard/tbl_leaderboard");
    EXPECT_EQ(table->CountItems(), 1);
    EXPECT_EQ(table->GetText(0, 1), TLocale::getText("CMESSAGE_LEADERBOARDERROR"));
    return true;
  });
  robot_.Click("pan_leaderboard/btn_ok");
  QuitGame();
  Play();
}

// A lap a person drove, recorded by the built program with a script at player 1's controls,
// uploaded with its replay: verified and kept under name. Answers its lap time.
int UploadRecordedLap(const std::string& address, const std::string& name, const std::string& track) {
  TempFolder home;
  const std::string file = home.path() + "race.qxr";
  if (RunGame("--headless --race " + track + " --laps 1 --driver steady --seed 2 --record " + file, home).status != 0) return 0;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const TReplayRead read = DecodeReplay(bytes);
  if (!read.ok || !TimeSubmitted(SubmitVerifiedLap(address, name, track, read.replay.playerBestLap, bytes))) return 0;
  return read.replay.playerBestLap;
}

// Back to the results and in again; Escape, a name too short and a name with a comma send
// nothing; then the upload goes with the race's replay. Here the computer drove player 1's
// ship, so the service refuses the lap and the game shows why; Ace's verified lap is on both
// boards, Test_Track being every week's challenge.
// A race driven with the assist (a new save folder's choice) keeps its laps at home: the
// upload says so and asks no name.
TEST_F(LeaderboardScreens, ALapDrivenWithTheAssistIsNotUploaded) {
  ASSERT_EQ(Assist, 1) << "a new save folder starts with the assist on";
  // A record nobody beats: no name is asked for on the way out.
  GameDb->Query("INSERT INTO records VALUES('Test_Track', 1000, 'Ace')");
  ToShipTable();
  Race();
  WaitForResults();
  robot_.Click("pan_raceinfo/btn_leaderboards");
  robot_.WaitForScreen("screen_leaderboards");
  robot_.Click("pan_leaderboard/btn_upload");
  robot_.AnswerMessage("CMESSAGE_ASSISTNOTUPLOADED", true);
  robot_.Then([] { return MessageBoxOpen == 0; });
  robot_.Click("pan_leaderboard/btn_ok");
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_ASSISTNOTUPLOADED"});
}

TEST_F(LeaderboardScreens, AfterARaceTheUploadGoesWithItsReplayAndARefusalSaysWhy) {
#ifdef QX_SANITIZED_GAME
  GTEST_SKIP() << "the sanitizer build's game cannot run inside the verifier's memory limit";
#endif
  GameDb->Query("INSERT INTO records VALUES('Test_Track', 1000, 'Ace')");
  // The player has turned the assist off: a lap driven with it is never sent.
  Assist = 0;
  ASSERT_TRUE(TimeSubmitted(SubmitLapTime(service_.address(), "Zed", "Test_Track", 1)));
  const int ace = UploadRecordedLap(service_.address(), "Ace", "Test_Track");
  ASSERT_GT(ace, 0);
  ToShipTable();
  Race();
  WaitForResults();
  robot_.Click("pan_raceinfo/btn_leaderboards");
  robot_.WaitForScreen("screen_leaderboards");
  robot_.Click("pan_exitgame/btn_ExitGame");  // back to the results, the race still on
  robot_.Then([] {
    EXPECT_NE(kui_CurrentScreenName(), "screen_start");
    return kui_CurrentScreenName() == "screen_raceinfo";
  });
  robot_.Then([] { return Track->mode != kModeIdle; });
  robot_.Click("pan_raceinfo/btn_leaderboards");
  robot_.WaitForScreen("screen_leaderboards");
  robot_.Then([] {
    EXPECT_EQ(LabelText("pan_leaderboard/lbl_time").rfind("Your Time: ", 0), 0u);
    return true;
  });
  robot_.Click("pan_leaderboard/btn_upload");
  robot_.Then([] { return MessageBoxOpen == 1; });
  robot_.PressKey(kEnter);   // ends the typing
  robot_.PressKey(kEscape);  // leaves the box
  robot_.Then([] { return MessageBoxOpen == 0; });
  UploadAs(U"\u00fc");
  robot_.AnswerMessage("CMESSAGE_NAMETOOSHORT", true);
  UploadAs(U"ann,bob");
  robot_.AnswerMessage("CMESSAGE_NAMEBADCHARACTER", true);
  UploadAs(U"J\u00fcrgen O'Neil!");
  std::string refusal;
  robot_.Then([&refusal] {
    if (MessageBoxOpen == 1) refusal = LabelText("pan_messageboxfore/lbl_Description");
    return MessageBoxOpen == 1;
  });
  robot_.AnswerMessage("CMESSAGE_LEADERBOARDREFUSED", true);
  std::string thisWeek, weekLabel;
  robot_.Then([&thisWeek, &weekLabel] {
    kui_TTable* weekly = Table("pan_leaderboard/tbl_weekly");
    if (weekly->CountItems() > 0) thisWeek = weekly->GetText(0, 1) + "=" + weekly->GetText(0, 2);
    weekLabel = LabelText("pan_leaderboard/lbl_week");
    return true;
  });
  robot_.Click("pan_leaderboard/btn_ok");
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, (std::vector<std::string>{"CMESSAGE_NAMETOOSHORT", "CMESSAGE_NAMEBADCHARACTER",
                                                      "CMESSAGE_LEADERBOARDREFUSED"}));
  EXPECT_NE(refusal.find("driven by the computer"), std::string::npos) << refusal;
  EXPECT_EQ(weekLabel, "This week: Test_Track");
  EXPECT_EQ(thisWeek, "Ace=" + FormatTime(ace, 0));
  const TLeaderboardFetch fetch = FetchLeaderboard(service_.address(), "Test_Track", "");
  ASSERT_EQ(fetch.table.rows.size(), 2u) << "Zed's time and Ace's, not the refused one";
  EXPECT_EQ(fetch.table.rows[1].name, "Ace");
  EXPECT_EQ(Track->mode, kModeIdle);
}

}  // namespace
