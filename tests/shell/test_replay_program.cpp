// Replays through the built program: a recorded race run again prints the table the race
// printed, and a replay this game cannot run is refused in one line, never run differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/digest.h"
#include "race/replay_codec.h"
#include "support/results_table.h"
#include "support/run_game.h"

namespace {

// The "step S hash H" lines, in order.
std::vector<std::string> HashLines(const std::string& output) {
  // Every line of the program's output is looked at, so the results table and any other text are
  // dropped and only the hash lines are left to compare.
  std::istringstream in(output);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // rfind from position 0 can only match at the start, so this is a prefix test for "step ".
    if (line.rfind("step ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream truncates the file, writes and closes at the end of the statement; binary
// mode keeps every byte as given.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test gets a fresh home folder, so recorded and changed replay files never carry over
// between tests.
class ReplayProgram : public testing::Test {
 protected:
  // The home folder is always passed, and env adds extra environment settings only when a test
  // gives them.
  RunResult Run(const std::string& args, const std::string& env = "") { return RunGame(args, home_, env); }
  std::string File(const std::string& name) const { return home_ / name; }
  TempFolder home_;
};

struct RecordedRace {
  const char* name;
  const char* args;
};

const RecordedRace kRaces[] = {
    {"NovicePlayerNormal", "--race Ruze --driver novice --seed 4"},
    {"SteadyPlayerEliminatorHard", "--race Kefla --driver steady --type eliminator --difficulty hard --seed 8"},
    {"StandingPlayerSurvival", "--race Test_Track --driver standing --type survival --seed 2"},
    {"ComputersOnlyFiveLaps", "--race Vozeru --laps 5 --seed 6"},
    // Both people's ships under the computer driver; then a scripted player 1 beside it.
    {"TwoPlayersEliminator", "--race Ruze --players 2 --type eliminator --seed 3"},
    {"TwoPlayersScriptedFirst", "--race Kefla --players 2 --ship 6 --driver novice --laps 2 --seed 9"},
};

class RecordedRaceTest : public ReplayProgram, public testing::WithParamInterface<RecordedRace> {};

}  // namespace

// The race and its replay pass through the very same states: their hash lines are equal.
TEST_P(RecordedRaceTest, RunAgainPrintsTheSameTableAndHashes) {
  // Hashing every 60 steps gives the recording a trail of states that the replay must match line
  // for line.
  const RunResult race =
      Run(std::string("--headless --hash-every 60 ") + GetParam().args + " --record " + File("race.qxr"));
  ASSERT_EQ(race.status, 0) << race.output;
  // The replay gets the same --hash-every value, so its hash lines fall on the same steps as the
  // race's.
  const RunResult again = Run("--headless --hash-every 60 --replay " + File("race.qxr"));
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_FALSE(ResultsTable(race.output).empty()) << race.output;
  EXPECT_EQ(ResultsTable(again.output), ResultsTable(race.output));
  EXPECT_GT(HashLines(race.output).size(), 20u);
  EXPECT_EQ(HashLines(again.output), HashLines(race.output));
  // The recorded file has to stay under 32 KiB.
  EXPECT_LT(ReadBytes(File("race.qxr")).size(), 32u * 1024u);
}

// The name field becomes the test's name, so it must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Replays, RecordedRaceTest, testing::ValuesIn(kRaces),
                         [](const testing::TestParamInfo<RecordedRace>& race) { return std::string(race.param.name); });

namespace {

struct RefusedReplay {
  const char* name;
  // Turns a good replay into one this game must refuse; returns the file to pass.
  std::string (*spoil)(const std::string& good, const TempFolder& home);
  const char* reason;
};

// The good file is decoded, changed and encoded again, so only the changed field differs from a
// replay the game would accept. Every call writes the same changed.qxr. A decode failure returns
// an empty path, which the test's ASSERT_FALSE(file.empty()) then stops on.
std::string Rewritten(const std::string& good, const TempFolder& home, void (*change)(TReplay&)) {
  TReplayRead read = DecodeReplay(ReadBytes(good));
  if (!read.ok) return std::string();
  change(read.replay);
  const std::string path = home / "changed.qxr";
  WriteBytes(path, EncodeReplay(read.replay));
  return path;
}

const RefusedReplay kRefused[] = {
    {"AnotherVersion",
     [](const std::string& good, const TempFolder& home) {
       return Rewritten(good, home, [](TReplay& r) { r.gameVersion = "0.9"; });
     },
     "it was recorded with version 0.9 of the game"},
    {"AChangedTrack",
     [](const std::string& good, const TempFolder& home) {
       // 64 hex characters, the same length as the Sha256Hex fingerprint, so only the value is
       // wrong.
       return Rewritten(good, home, [](TReplay& r) { r.trackChecksum = std::string(64, 'e'); });
     },
     "the track 'Ruze' has changed since it was recorded"},
    {"AMissingTrack",
     [](const std::string& good, const TempFolder& home) {
       return Rewritten(good, home, [](TReplay& r) { r.track = "Nowhere"; });
     },
     "there is no track named 'Nowhere'"},
    {"OtherEngineSettings",
     [](const std::string& good, const TempFolder& home) {
       // The engine settings fingerprint is replaced with a 64-character value of the right form,
       // so only the mismatch can be the reason it is refused.
       return Rewritten(good, home, [](TReplay& r) { r.settingsChecksum = std::string(64, '9'); });
     },
     "it was recorded with other engine settings"},
    {"CutShort",
     [](const std::string& good, const TempFolder& home) {
       // The first half of a real replay: the header can be read, but the data ends early.
       const std::string path = home / "short.qxr";
       const std::string bytes = ReadBytes(good);
       WriteBytes(path, bytes.substr(0, bytes.size() / 2));
       return path;
     },
     "truncated"},
    {"NotAReplay",
     [](const std::string&, const TempFolder& home) {
       const std::string path = home / "picture.qxr";
       // Bytes of some other kind of file under a replay name, so the refusal has to come from the
       // contents, not the file name.
       WriteBytes(path, "\x89PNG\r\n\x1a\n not a race");
       return path;
     },
     "not a replay file"},
    {"NoFile", [](const std::string&, const TempFolder& home) { return home / "missing.qxr"; },
     "the file cannot be opened"},
};

class RefusedReplayTest : public ReplayProgram, public testing::WithParamInterface<RefusedReplay> {};

}  // namespace

TEST_P(RefusedReplayTest, IsOneLineAndStatusTwo) {
  // A one-lap race is enough to give each way of spoiling the replay a real replay to start from.
  const RunResult race = Run("--headless --race Ruze --laps 1 --driver steady --seed 1 --record " + File("good.qxr"));
  ASSERT_EQ(race.status, 0) << race.output;
  const std::string file = GetParam().spoil(File("good.qxr"), home_);
  ASSERT_FALSE(file.empty());
  // With the empty mode, the windowed path is checked too; the offscreen driver keeps that run off
  // any display.
  for (const char* mode : {"--headless ", ""}) {
    const RunResult run = Run(std::string(mode) + "--replay " + file, "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().reason), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Place "), std::string::npos) << "no race was run: " << run.output;
    // Exactly one newline means the refusal is the program's whole output.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Replays, RefusedReplayTest, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedReplay>& replay) { return std::string(replay.param.name); });

// A replay written before a second player could race (format 1) still runs as it was.
TEST_F(ReplayProgram, AnOlderFormatReplayStillRunsTheSameRace) {
  const RunResult race = Run("--headless --race Ruze --laps 2 --driver novice --seed 4 --record " + File("race.qxr"));
  ASSERT_EQ(race.status, 0) << race.output;
  // Format 1 comes before a second player, so the second player's controls are emptied as well as
  // the number being changed.
  const std::string older = Rewritten(File("race.qxr"), home_, [](TReplay& r) {
    r.fileFormat = 1;
    r.controls2.Clear();
  });
  ASSERT_FALSE(older.empty());
  const std::string bytes = ReadBytes(older);
  // This makes sure index 4 is inside the file before it is read.
  ASSERT_GT(bytes.size(), 6u);
  // The assertion message says the fifth byte holds the format number.
  ASSERT_EQ(bytes[4], 1) << "written in format 1";
  const RunResult again = Run("--headless --replay " + older);
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(ResultsTable(again.output), ResultsTable(race.output));
}

// Replays recorded before the fingerprint of the values hold the SHA-256 of Engine.ini's
// bytes: they run while the file is the same.
TEST_F(ReplayProgram, AReplayOfTheEarlierEngineFingerprintStillRuns) {
  const RunResult race = Run("--headless --race Ruze --laps 1 --driver novice --seed 4 --record " + File("race.qxr"));
  ASSERT_EQ(race.status, 0) << race.output;
  const std::string earlier = Rewritten(File("race.qxr"), home_, [](TReplay& r) {
    // The earlier form of the fingerprint is the SHA-256 hex of Engine.ini's raw bytes, read from
    // the game folder.
    r.settingsChecksum = Sha256Hex(ReadBytes(std::string(QX_GAME_DIR) + "/Settings/Engine.ini"));
  });
  const RunResult again = Run("--headless --replay " + earlier);
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(ResultsTable(again.output), ResultsTable(race.output));
}

TEST_F(ReplayProgram, RecordWithoutARaceIsRefused) {
  // --record is given without --race, so there is no race to write.
  const RunResult command = Run("--headless --record " + File("x.qxr"));
  EXPECT_EQ(command.status, 2);
  EXPECT_NE(command.output.find("--record writes the replay of a --race"), std::string::npos) << command.output;
}
