// A lap verified by running its race again, through the built program: --verify-replay prints
// each seat's laps and the race's hash and makes player 1's best lap a ghost; the reference
// service (on the back end QX_TEST_BACKEND names) keeps a genuine lap uploaded with its replay
// and refuses every way of lying about it, one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "progress/ghost_exchange.h"
#include "progress/leaderboard_client.h"
#include "race/ghost_lap.h"
#include "race/replay_codec.h"
#include "support/leaderboard_service.h"
#include "support/run_game.h"

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Splits on newlines, so N lines of output give N entries.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lap times from a "seat N ship S [computer] laps ..." line.
std::vector<int> SeatLaps(const std::string& line) {
  std::istringstream in(line);
  // Skips every word up to "laps", then reads integers until the first non-number. A line without
  // "laps" yields no laps.
  for (std::string word; in >> word && word != "laps";) {
  }
  std::vector<int> laps;
  for (int lap; in >> lap;) laps.push_back(lap);
  return laps;
}

// One recorded race of a scripted player 1 on Ruze, shared by the cases.
class VerifiedUpload : public testing::Test {
 protected:
  // One recorded race is shared by every test: two laps of Ruze by the "steady" driver with seed
  // 4. Running it once keeps the suite from racing again per test.
  static void SetUpTestSuite() {
    home_ = new TempFolder;
    race_ = new RunResult(RunGame("--headless --race Ruze --laps 2 --driver steady --seed 4 --record " + File("race.qxr"), *home_));
  }
  static void TearDownTestSuite() {
    delete race_;
    delete home_;
  }
  void SetUp() override {
    // Each test stops early unless the race ran, its file decodes, and player 1 set a best lap.
    ASSERT_EQ(race_->status, 0) << race_->output;
    bytes_ = ReadBytes(File("race.qxr"));
    const TReplayRead read = DecodeReplay(bytes_);
    ASSERT_TRUE(read.ok) << read.reason;
    replay_ = read.replay;
    ASSERT_GT(replay_.playerBestLap, 0);
  }
  static std::string File(const std::string& name) { return *home_ / name; }
  // `more` is appended as it is, so it must begin with a space.
  static RunResult Verify(const std::string& file, const std::string& more = "") {
    return RunGame("--verify-replay " + file + more, *home_);
  }
  // The replay changed and written to a file of its own.
  std::string Changed(const std::string& name, void (*change)(TReplay&)) const {
    // Changes a copy, so replay_ stays the recorded race. The file is read back so the bytes
    // returned are exactly those written.
    TReplay changed = replay_;
    change(changed);
    WriteBytes(File(name), EncodeReplay(changed));
    return ReadBytes(File(name));
  }

  static TempFolder* home_;
  static RunResult* race_;
  std::string bytes_;
  TReplay replay_;
};
TempFolder* VerifiedUpload::home_ = nullptr;
RunResult* VerifiedUpload::race_ = nullptr;

// Player 1 holds no control for a while where it held accelerate: another race.
void FlipAControl(TReplay& replay) {
  // Rebuilds the controls one update at a time, setting updates 200 to 399 to 0 and keeping the
  // rest. A single run of 500 updates in state 1 becomes 200 in state 1, 200 in state 0 and 100 in
  // state 1.
  TReplayControls flipped;
  uint32_t update = 0;
  for (const TReplayControls::Run& run : replay.controls.Runs()) {
    for (uint32_t i = 0; i < run.count; ++i, ++update) flipped.Append(update >= 200 && update < 400 ? 0 : run.states);
  }
  replay.controls = flipped;
}

}  // namespace

TEST_F(VerifiedUpload, VerifyReplayPrintsEachSeatThenTheHashAndMakesTheGhost) {
  const RunResult run = Verify(File("race.qxr"), " --ghost-out " + File("lap.qxgh"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> lines = Lines(run.output);
  // One line per ship, plus the hash line.
  ASSERT_EQ(lines.size(), replay_.ships.size() + 1) << run.output;
  EXPECT_EQ(lines[0].rfind("seat 1 ship " + std::to_string(replay_.PlayerShip(1)) + " laps ", 0), 0u) << lines[0];
  const std::vector<int> laps = SeatLaps(lines[0]);
  // Two laps, because the race was recorded with --laps 2. The best of them must equal the
  // replay's playerBestLap.
  ASSERT_EQ(laps.size(), 2u) << lines[0];
  EXPECT_EQ(*std::min_element(laps.begin(), laps.end()), replay_.playerBestLap);
  EXPECT_NE(lines[1].find(" computer laps "), std::string::npos) << "the computer's ships say so: " << lines[1];
  // "hash " followed by 16 characters.
  EXPECT_EQ(lines.back().size(), 5u + 16u);
  EXPECT_EQ(lines.back().rfind("hash ", 0), 0u);
  const TGhostRead ghost = DecodeGhost(ReadBytes(File("lap.qxgh")));
  ASSERT_TRUE(ghost.ok) << ghost.reason;
  EXPECT_EQ(ghost.ghost.laptime, replay_.playerBestLap);
  EXPECT_EQ(ghost.ghost.track, "Ruze");
  // Verifying again without --ghost-out must print the same output.
  EXPECT_EQ(Verify(File("race.qxr")).output, run.output) << "the same race every time";
}

TEST_F(VerifiedUpload, VerifyReplayRefusesAFileInOneLineWithStatusTwo) {
  // Three files are refused: one cut in half, one with another game version, and one never
  // written.
  WriteBytes(File("cut.qxr"), bytes_.substr(0, bytes_.size() / 2));
  Changed("old.qxr", [](TReplay& r) { r.gameVersion = "0.9"; });
  for (const char* file : {"cut.qxr", "old.qxr", "missing.qxr"}) {
    const RunResult run = Verify(File(file));
    EXPECT_EQ(run.status, 2) << run.output;
    // A refusal is exactly one line and prints no seat lines.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.output.find("seat"), std::string::npos) << run.output;
  }
  Changed("flipped.qxr", FlipAControl);
  // A flipped control still decodes and replays, but must give player 1 other lap times.
  const RunResult flipped = Verify(File("flipped.qxr"));
  ASSERT_EQ(flipped.status, 0) << flipped.output;
  EXPECT_NE(SeatLaps(Lines(flipped.output)[0]), SeatLaps(Lines(Verify(File("race.qxr")).output)[0]))
      << "a flipped control is another race";
}

TEST_F(VerifiedUpload, TheServiceKeepsTheVerifiedLapAndRefusesEveryLie) {
#ifdef QX_SANITIZED_GAME
  // The sanitizer build is skipped because its game cannot run within the verifier's memory limit.
  GTEST_SKIP() << "the sanitizer build's game cannot run inside the verifier's memory limit";
#endif
  TLeaderboardServiceOptions options;
  // The service verifies replays of this game version by running the built game binary, with 3 CPU
  // seconds allowed.
  options.verifiers.emplace_back(VersionText, std::string(QX_GAME_DIR) + "/Quorvex");
  options.settings.emplace_back("QX_LEADERBOARD_VERIFIER_CPU_SECONDS", "3");
  options.weeklyTracks = {"Ruze"};
  LeaderboardService service(options);
  ASSERT_TRUE(service.running()) << service.error();
  const int best = replay_.playerBestLap;
  // The genuine lap is submitted as "ann". Its ghost must be fetchable with the same lap time.
  const TLeaderboardReply genuine = SubmitVerifiedLap(service.address(), "ann", "Ruze", best, bytes_);
  ASSERT_TRUE(TimeSubmitted(genuine)) << genuine.status << " " << genuine.text;
  const TGhostFetch ghost = FetchGhost(service.address(), "ann", "Ruze");
  ASSERT_TRUE(ghost.found) << ghost.problem;
  EXPECT_EQ(ghost.ghost.laptime, best);

  struct Lie {
    const char* label;
    std::string track;
    int laptime;
    std::string replay;
    int status;
  };
  // Player 1 holds state 1 for the most updates a replay allows, and the second controls are
  // empty.
  const std::string endless = Changed("endless.qxr", [](TReplay& r) {
    r.controls.Clear();
    r.controls.AppendRun(1, kReplayMaxUpdates);
    r.controls2.Clear();
  });
  // A headless race without a script: the computer drove player 1's ship.
  ASSERT_EQ(RunGame("--headless --race Ruze --laps 2 --seed 4 --record " + File("computer.qxr"), *home_).status, 0);
  const std::string computer = ReadBytes(File("computer.qxr"));
  const std::vector<int> computerLaps = SeatLaps(Lines(Verify(File("computer.qxr")).output).at(0));
  ASSERT_FALSE(computerLaps.empty());
  // Every lie is submitted as "eve" and must be refused with status 422 and a single line starting
  // "Refused: ".
  const Lie lies[] = {
      {"the computer's lap", "Ruze", *std::min_element(computerLaps.begin(), computerLaps.end()), computer, 422},
      {"a false claimed time", "Ruze", best - 1000, bytes_, 422},
      {"one flipped control", "Ruze", best, Changed("flipped.qxr", FlipAControl), 422},
      {"another track's file", "Kefla", best, bytes_, 422},
      {"a track the leaderboard does not have", "Nowhere", best,
       Changed("nowhere.qxr", [](TReplay& r) { r.track = "Nowhere"; }), 422},
      {"another version", "Ruze", best, Changed("old.qxr", [](TReplay& r) { r.gameVersion = "0.9"; }), 422},
      {"a cut replay", "Ruze", best, bytes_.substr(0, bytes_.size() / 2), 422},
      {"a replay that never ends", "Ruze", best, endless, 422},
  };
  for (const Lie& lie : lies) {
    const TLeaderboardReply reply = SubmitVerifiedLap(service.address(), "eve", lie.track, lie.laptime, lie.replay);
    EXPECT_EQ(reply.status, lie.status) << lie.label << ": " << reply.text;
    EXPECT_EQ(reply.text.rfind("Refused: ", 0), 0u) << lie.label << ": " << reply.text;
    EXPECT_EQ(std::count(reply.text.begin(), reply.text.end(), '\n'), 1) << lie.label;
    // A refusal must not echo the submitted track name.
    EXPECT_EQ(reply.text.find(lie.track), std::string::npos) << lie.label << " repeats nothing: " << reply.text;
  }
  const TLeaderboardFetch table = FetchLeaderboard(service.address(), "Ruze", "");
  // Only ann's genuine lap reaches the table.
  ASSERT_EQ(table.table.rows.size(), 1u);
  EXPECT_EQ(table.table.rows[0].name, "ann");
  EXPECT_EQ(table.table.rows[0].laptime, best);
  // Ruze is every week's challenge here: the lap counts on "This week" too.
  const TWeeklyFetch weekly = FetchWeekly(service.address(), "ann");
  ASSERT_TRUE(weekly.answered()) << weekly.status << " " << weekly.error;
  EXPECT_EQ(weekly.track, "Ruze");
  ASSERT_EQ(weekly.table.rows.size(), 1u);
  EXPECT_EQ(weekly.table.rows[0].laptime, best);
  // Row 0, ann's own lap, is the one selected for ann.
  EXPECT_EQ(weekly.table.selected, 0);
}

TEST_F(VerifiedUpload, SubmitLapRefusesAFileOrANameTheLeaderboardWouldRefuse) {
  // The first 20 bytes are not enough to be a replay, so submitting them ends in status 2 before
  // anything is sent.
  WriteBytes(File("cut.qxr"), bytes_.substr(0, 20));
  const RunResult cut = RunGame("--submit-lap " + File("cut.qxr") + " --name ann", *home_);
  EXPECT_EQ(cut.status, 2) << cut.output;
  EXPECT_NE(cut.output.find("not a replay"), std::string::npos) << cut.output;
  // The one-letter name "a" is refused locally with status 2 and a message mentioning "name".
  const RunResult name = RunGame("--submit-lap " + File("race.qxr") + " --name a", *home_);
  EXPECT_EQ(name.status, 2) << name.output;
  EXPECT_NE(name.output.find("name"), std::string::npos) << name.output;
  // A race driven with the assist keeps its laps at home.
  TReplayRead assisted = DecodeReplay(bytes_);
  ASSERT_TRUE(assisted.ok) << assisted.reason;
  // Only the assist flag changes. The file is still refused, with a message mentioning "assist".
  assisted.replay.assist = true;
  WriteBytes(File("assisted.qxr"), EncodeReplay(assisted.replay));
  const RunResult kept = RunGame("--submit-lap " + File("assisted.qxr") + " --name ann", *home_);
  EXPECT_EQ(kept.status, 2) << kept.output;
  EXPECT_NE(kept.output.find("assist"), std::string::npos) << kept.output;
  // A valid file and name, with no service started in this test, end in status 1, apart from the 2
  // given for refused input.
  const RunResult unreachable = RunGame("--submit-lap " + File("race.qxr") + " --name ann", *home_);
  EXPECT_EQ(unreachable.status, 1) << unreachable.output;
}
