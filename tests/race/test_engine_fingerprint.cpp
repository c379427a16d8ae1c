// What "the same engine settings" means: the values a race reads, not the bytes of the file.
// A player's comment, blank line or leaderboard address leaves every replay running; a value
// the race reads makes another race.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "race/engine_fingerprint.h"
#include "support/temp_folder.h"

namespace {

// Reads the data folder's Engine.ini in binary so its line ends stay as written; the test asserts
// the result is not empty.
std::string ShippedEngineIni() {
  std::ifstream in(std::string(QX_DATA_DIR) + "/Settings/Engine.ini", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces only the first match. It returns the text unchanged when the line is absent, which the
// test catches with ASSERT_NE.
std::string Replaced(std::string text, const std::string& line, const std::string& with) {
  const size_t at = text.find(line);
  return at == std::string::npos ? text : text.replace(at, line.size(), with);
}

class EngineFingerprint : public testing::Test {
 protected:
  // DataRoot is global: it points at the temporary folder so both fingerprints read the file that
  // Write puts there, and TearDown restores it.
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() + "Settings");
    kept_ = DataRoot;
    DataRoot = folder_.path();
  }
  void TearDown() override { DataRoot = kept_; }
  // Binary mode writes the \r\n of the WindowsLineEnds edit unchanged.
  void Write(const std::string& text) { std::ofstream(folder_.path() + "Settings/Engine.ini", std::ios::binary) << text; }

  TempFolder folder_;
  std::string kept_;
};

// sameRace says whether the settings fingerprint must stay equal after apply.
struct TEdit {
  const char* name;
  std::string (*apply)(const std::string& shipped);
  bool sameRace;
};

const TEdit kEdits[] = {
    {"ACommentAndABlankLine", [](const std::string& s) { return "; my own settings\n\n" + s; }, true},
    {"TheLeaderboardsAddress",
     [](const std::string& s) { return Replaced(s, "leaderboardurl=http://127.0.0.1:8642", "leaderboardurl=https://x.org"); },
     true},
    {"TheSkinsColours", [](const std::string& s) { return Replaced(s, "colpanel=$FF16243C", "colpanel=$FF000000"); }, true},
    {"TheSameValueWrittenOtherwise", [](const std::string& s) { return Replaced(s, "drift=0.9", "drift=0.90"); }, true},
    {"WindowsLineEnds", [](const std::string& s) { return Replaced(s, "drift=0.9\n", "drift=0.9\r\n"); }, true},
    {"TheDrift", [](const std::string& s) { return Replaced(s, "drift=0.9", "drift=0.8"); }, false},
    {"AWeaponsSpeed", [](const std::string& s) { return Replaced(s, "weaponspeed_laser=22", "weaponspeed_laser=23"); }, false},
    {"TheUpdateRate", [](const std::string& s) { return Replaced(s, "updatespersecond=60", "updatespersecond=50"); }, false},
    {"SuddenDeath", [](const std::string& s) { return Replaced(s, "suddendeath_after=210000", "suddendeath_after=200000"); }, false},
};

class EngineFingerprintEdit : public EngineFingerprint, public testing::WithParamInterface<TEdit> {};

// Every edit changes the file's fingerprint. The settings fingerprint changes only for edits to
// values the race reads, and a failure prints the settings text.
TEST_P(EngineFingerprintEdit, FollowsTheValuesTheRaceReads) {
  const std::string shipped = ShippedEngineIni();
  ASSERT_FALSE(shipped.empty());
  Write(shipped);
  const std::string before = EngineSettingsFingerprint();
  const std::string file = EngineFileFingerprint();
  const std::string edited = GetParam().apply(shipped);
  ASSERT_NE(edited, shipped) << "the edit found its line";
  Write(edited);
  EXPECT_EQ(EngineSettingsFingerprint() == before, GetParam().sameRace) << EngineSettingsText();
  EXPECT_NE(EngineFileFingerprint(), file);
}

INSTANTIATE_TEST_SUITE_P(Edits, EngineFingerprintEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<TEdit>& edit) { return std::string(edit.param.name); });

// The text must open with these three lines in this order, hold the other sampled keys, and leave
// out leaderboardurl and showcollcircles.
TEST_F(EngineFingerprint, ListsEveryValueOnceInAFixedOrder) {
  Write(ShippedEngineIni());
  const std::string text = EngineSettingsText();
  EXPECT_EQ(text.rfind("updatespersecond=60\ngamespeed=60\nshield_standard=3.5\n", 0), 0u) << text;
  for (const char* key : {"drift=", "suddendeath_wear=0.5\n", "padlife_weapon=2000\n", "weaponradius_bomb=200\n"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(text.find("leaderboardurl"), std::string::npos);
  EXPECT_EQ(text.find("showcollcircles"), std::string::npos);
}

}  // namespace
