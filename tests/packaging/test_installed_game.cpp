// The game installed into a prefix of its own (a DESTDIR staging of /usr), started from an
// unrelated folder the way a player's desktop starts it: it must find its data and its
// libraries through its own path and write nothing outside the save folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = QX_INSTALL_PREFIX;
const std::string kProgram = kPrefix + "/bin/quorvex";

// Path, size, time and permissions of every entry under folder.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    lstat(entry.path().c_str(), &info);
    entries[entry.path().string()] = std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
                                     std::to_string(info.st_mtim.tv_nsec) + " " + std::to_string(info.st_mode);
  }
  return entries;
}

// The entries added, removed or changed between two snapshots, one a line.
std::string Changes(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changes;
  for (const auto& [path, state] : after) {
    const auto old = before.find(path);
    if (old == before.end()) changes += "added " + path + "\n";
    else if (old->second != state) changes += "changed " + path + "\n";
  }
  for (const auto& [path, state] : before) {
    if (!after.count(path)) changes += "removed " + path + "\n";
  }
  return changes;
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
  }
  return files;
}

// A player's account: an empty home (the save folder goes to ~/.local/share) and an empty
// working folder elsewhere; no variable points into the build.
class InstalledGame : public testing::Test {
 protected:
  RunResult Play(const std::string& args, const std::string& env = "") const {
    return RunCommand("cd '" + work_.path() + "' && env -u XDG_DATA_HOME HOME='" + home_.path() + "' " + env + " '" +
                      kProgram + "' " + args);
  }
  // Every file in the home lies in the save folder, and the working folder holds only what
  // was asked for.
  void ExpectOnlyTheSaveFolderWritten(const std::vector<std::string>& asked = {}) const {
    EXPECT_EQ(FilesUnder(work_.path()), asked) << "something else was written into the working folder";
    for (const std::string& file : FilesUnder(home_.path())) {
      EXPECT_EQ(file.rfind(".local/share/Quorvex/", 0), 0u) << file << " lies outside the save folder";
    }
  }
  void TurnOnTheLog() const { home_.Write(".local/share/Quorvex/Settings/Settings.ini", "debug=1\r\n"); }

  TempFolder home_, work_;
};

TEST_F(InstalledGame, RacesHeadlessFromAnotherFolderAsTheBuildDoes) {
  const std::string race = "--race Ruze --headless --laps 2 --seed 5";
  const RunResult installed = Play(race, "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(installed.status, 0) << installed.output;
  EXPECT_NE(installed.output.find("Place"), std::string::npos) << installed.output;
  TempFolder buildHome;
  const RunResult built = RunGame(race, buildHome, "SDL_VIDEODRIVER=offscreen");
  EXPECT_EQ(installed.output, built.output) << "the installed game reads other tunables than the build";
}

TEST_F(InstalledGame, DescribesATrackFromAnotherFolder) {
  const RunResult run = Play("--track-info Qatt", "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("checkpoints: "), std::string::npos) << run.output;
}

TEST_F(InstalledGame, WritesNothingOutsideTheSaveFolder) {
  // Read-only for everyone but root; the snapshot shows the rest, root included.
  ASSERT_EQ(RunCommand("chmod -R a-w '" + kPrefix + "'").status, 0);
  const auto before = Snapshot(kPrefix);
  TurnOnTheLog();
  const RunResult run = Play("--race Vozeru --headless --laps 1 --seed 2", "SDL_VIDEODRIVER=offscreen");
  const auto after = Snapshot(kPrefix);
  RunCommand("chmod -R u+w '" + kPrefix + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Changes(before, after), "") << "the installed files were touched";
  ExpectOnlyTheSaveFolderWritten();
  EXPECT_NE(home_.Read(".local/share/Quorvex/quorvex.log").find("End Program"), std::string::npos)
      << "the log belongs in the save folder";
}

TEST_F(InstalledGame, FindsEveryPictureSoundAndFontInAWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  TurnOnTheLog();
  const RunResult run = Play("--race Ruze --windowed --size 800x600 --screenshot-after 2500 '" + work_.path() + "shot.png'",
                             "ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = home_.Read(".local/share/Quorvex/quorvex.log");
  EXPECT_NE(log.find("Loading image: "), std::string::npos) << log;
  for (const char* missing : {"WARNING!", "ERROR!", "Could not open file"}) {
    EXPECT_EQ(log.find(missing), std::string::npos) << log;
  }
  EXPECT_GT(fs::file_size(work_.path() + "shot.png"), 0u);
  ExpectOnlyTheSaveFolderWritten({"shot.png"});
}

}  // namespace
