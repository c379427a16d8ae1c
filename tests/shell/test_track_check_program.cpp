// --check-track as a builder or a script uses it: the report printed, and the status says
// sound (0), a problem (1) or no such track (2), for built-in and saved tracks alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_game.h"

namespace {

// Runs the built game with --check-track in a temporary home folder and reads its status and
// output.
class CheckTrackCommand : public testing::Test {
 protected:
  RunResult Check(const std::string& args) { return RunGame("--check-track " + args, home_); }
  // A saved track as the editor's new track is: every cell empty, nothing on it.
  void SaveEmptyTrack(const std::string& name) {
    // Tracks are saved under the home folder's Quorvex/Tracks, named after the track with ".trk".
    const std::filesystem::path folder = std::filesystem::path(home_.path()) / "Quorvex" / "Tracks";
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / (name + ".trk"), std::ios::binary);
    const auto put = [&file](int32_t value) {
      // Writes the value as four bytes, lowest first, so -1 becomes FF FF FF FF.
      for (int i = 0; i < 4; ++i) file.put(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
    };
    // A leading 1, then 2*30*24 cells of four values each: -1, 0, -1, -1.
    put(1);
    for (int cell = 0; cell < 2 * 30 * 24; ++cell) {
      put(-1);
      put(0);
      put(-1);
      put(-1);
    }
  }
  TempFolder home_;
};

TEST_F(CheckTrackCommand, ABuiltInTrackIsSound) {
  const RunResult run = Check("Ruze");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Track check: Ruze\nThe track is sound.\nEvery ship finished.\nBest lap: "),
            std::string::npos)
      << run.output;
}

TEST_F(CheckTrackCommand, ASavedTrackWithAProblemIsNamedAndFails) {
  SaveEmptyTrack("My Track");
  const RunResult run = Check("'My Track'");
  EXPECT_EQ(run.status, 1) << run.output;
  // An empty track's problem is named as the missing grid tile for places 1-4, and no ship
  // finishes on it.
  EXPECT_NE(run.output.find("The track has a problem:\nThere is no start-grid tile for places 1-4"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("0 of 12 ships finished."), std::string::npos) << run.output;
}

TEST_F(CheckTrackCommand, SpeaksTheLanguageAskedFor) {
  SaveEmptyTrack("Leer");
  const RunResult run = Check("Leer --lang de");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("Die Strecke hat ein Problem:"), std::string::npos) << run.output;
}

TEST_F(CheckTrackCommand, NoSuchTrackIsAClearLineAndStatusTwo) {
  const RunResult run = Check("Nowhere");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("quorvex: no track named 'Nowhere'"), std::string::npos) << run.output;
  // A missing track name gives status 2 just as an unknown one does.
  EXPECT_EQ(RunGame("--check-track", home_).status, 2);
}

TEST_F(CheckTrackCommand, IsListedInTheHelp) {
  const RunResult run = RunGame("--help", home_);
  EXPECT_NE(run.output.find("--check-track NAME"), std::string::npos) << run.output;
}

}  // namespace
