// The Debian package as `make package` builds it: the files it holds, the dependencies it
// declares, and what lintian says of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/run_game.h"

namespace fs = std::filesystem;

namespace {

const std::string kAppId = QX_APP_ID;

std::string ThePackage() {
  for (const auto& entry : fs::directory_iterator(QX_DEB_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("quorvex_", 0) == 0 && entry.path().extension() == ".deb") return entry.path().string();
  }
  return {};
}

std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

// Package names in a Depends-style field, without versions or alternatives' bars.
std::set<std::string> PackageNames(const std::string& field) {
  std::set<std::string> names;
  std::istringstream in(field);
  for (std::string item; std::getline(in, item, ',');) {
    std::istringstream words(item);
    for (std::string word; words >> word;) {
      if (word == "|" || word[0] == '(' || word.back() == ')') continue;
      names.insert(word);
    }
  }
  return names;
}

class DebianPackage : public testing::Test {
 protected:
  void SetUp() override {
    deb_ = ThePackage();
    ASSERT_FALSE(deb_.empty()) << "no package in " << QX_DEB_DIR;
  }
  std::string Field(const std::string& name) const {
    const RunResult run = RunCommand("dpkg-deb -f '" + deb_ + "' " + name);
    return run.status == 0 ? run.output : std::string();
  }
  std::string deb_;
};

// Every file, no more: the program, its libraries, its data as the build stages it, the
// desktop files and the documents.
TEST_F(DebianPackage, HoldsTheGameAndNothingElse) {
  std::set<std::string> expected = {
      "/usr/games/quorvex",
      "/usr/lib/games/quorvex/liborvelink.so",
      "/usr/lib/games/quorvex/libsteam_api.so",
      "/usr/share/applications/" + kAppId + ".desktop",
      "/usr/share/metainfo/" + kAppId + ".metainfo.xml",
      "/usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
      "/usr/share/man/man6/quorvex.6.gz",
      "/usr/share/doc/quorvex/copyright",
      "/usr/share/doc/quorvex/changelog.gz",
  };
  for (const char* size : {"16", "22", "24", "32", "48", "64", "128", "256", "512"}) {
    expected.insert(std::string("/usr/share/icons/hicolor/") + size + "x" + size + "/apps/" + kAppId + ".png");
  }
  for (const char* folder : {"Languages", "Media", "Settings", "Skin"}) {
    for (const auto& entry : fs::recursive_directory_iterator(std::string(QX_GAME_DIR) + "/" + folder)) {
      if (entry.is_regular_file()) expected.insert("/usr/share/quorvex/" + fs::relative(entry.path(), QX_GAME_DIR).string());
    }
  }
  // Files and links, without the folders; "./usr/bin/quorvex" read as "/usr/bin/quorvex".
  const RunResult listing = RunCommand("dpkg-deb --fsys-tarfile '" + deb_ + "' | tar -t | grep -v '/$' | sed 's/^\\.//'");
  ASSERT_EQ(listing.status, 0) << listing.output;
  const std::set<std::string> packaged = Lines(listing.output);
  for (const std::string& file : expected) EXPECT_TRUE(packaged.count(file)) << "missing: " << file;
  for (const std::string& file : packaged) EXPECT_TRUE(expected.count(file)) << "not the game's: " << file;
}

// Every library the program and its own libraries link belongs to a package named in Depends,
// with a version, as dpkg-shlibdeps declares it.
TEST_F(DebianPackage, DependsOnThePackagesOfTheLibrariesItLinks) {
  const std::set<std::string> depends = PackageNames(Field("Depends"));
  ASSERT_FALSE(depends.empty());
  TempFolder unpacked;
  ASSERT_EQ(RunCommand("dpkg-deb -x '" + deb_ + "' '" + unpacked.path() + "'").status, 0);
  const std::string elves = "'" + unpacked.path() + "usr/games/quorvex' '" + unpacked.path() + "usr/lib/games/quorvex/'*.so";
  const RunResult needed = RunCommand("readelf -d " + elves + " | sed -n 's/.*(NEEDED).*\\[\\(.*\\)\\]/\\1/p' | sort -u");
  ASSERT_EQ(needed.status, 0) << needed.output;
  const std::set<std::string> libraries = Lines(needed.output);
  ASSERT_TRUE(libraries.count("libSDL2-2.0.so.0")) << needed.output;
  // The package of each library of this machine's architecture, wherever / or /usr holds it.
  std::string patterns;
  for (const std::string& library : libraries) {
    if (library != "liborvelink.so" && library != "libsteam_api.so") patterns += " \"*/$arch/" + library + "\"";
  }
  const RunResult owners = RunCommand("arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH) && dpkg -S" + patterns);
  ASSERT_EQ(owners.status, 0) << owners.output;
  std::map<std::string, std::string> ownerOf;  // library file name -> package
  for (const std::string& line : Lines(owners.output)) {
    ASSERT_NE(line.find(": /"), std::string::npos) << line;  // "package:arch: /path"
    ownerOf.emplace(line.substr(line.rfind('/') + 1), line.substr(0, line.find_first_of(":,")));
  }
  for (const std::string& library : libraries) {
    if (library == "liborvelink.so" || library == "libsteam_api.so") continue;
    ASSERT_TRUE(ownerOf.count(library)) << library << " belongs to no package:\n" << owners.output;
    EXPECT_TRUE(depends.count(ownerOf[library]))
        << library << " comes from " << ownerOf[library] << ", not in Depends: " << Field("Depends");
  }
  EXPECT_NE(Field("Depends").find("libc6 (>= "), std::string::npos) << "versions come from the symbols used";
  // Opened at run time, so no link names it: recommended, the game plays without it.
  EXPECT_TRUE(PackageNames(Field("Recommends")).count("libopenal1")) << Field("Recommends");
  EXPECT_FALSE(depends.count("libopenal1"));
}

// The package's own layout (the command in /usr/games) finds its libraries and data.
TEST_F(DebianPackage, UnpackedProgramRunsFromAnotherFolder) {
  TempFolder unpacked, home;
  ASSERT_EQ(RunCommand("dpkg-deb -x '" + deb_ + "' '" + unpacked.path() + "'").status, 0);
  const RunResult run = RunCommand("cd '" + home.path() + "' && XDG_DATA_HOME='" + home.path() +
                                   "' SDL_VIDEODRIVER=offscreen '" + unpacked.path() + "usr/games/quorvex' --track-info Ruze");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("checkpoints: "), std::string::npos) << run.output;
}

// A package with no maintainer scripts and no configuration files is gone entirely once
// removed: dpkg keeps nothing of it (CPack would add ldconfig calls for a library folder that
// the linker searches).
TEST_F(DebianPackage, RemovingItLeavesNothingBehind) {
  TempFolder control;
  ASSERT_EQ(RunCommand("dpkg-deb -e '" + deb_ + "' '" + control.path() + "DEBIAN'").status, 0);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(control.path() + "DEBIAN")) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"control", "md5sums"}));
}

// The menu entry starts the packaged command by its path, whatever the session's PATH.
TEST_F(DebianPackage, MenuEntryStartsThePackagedCommand) {
  const RunResult entry = RunCommand("dpkg-deb --fsys-tarfile '" + deb_ + "' | tar -xO ./usr/share/applications/" + kAppId +
                                     ".desktop | grep '^Exec='");
  EXPECT_EQ(entry.output, "Exec=/usr/games/quorvex\n");
}

TEST_F(DebianPackage, LintianFindsNoErrors) {
  const RunResult run = RunCommand("lintian --fail-on error --tag-display-limit 0 '" + deb_ + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  std::cout << run.output;
}

}  // namespace
