// What the desktop reads of the installed game: the menu entry, the AppStream metadata, the
// icons and the manual page, checked with Debian's own validators.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/run_game.h"

namespace {

const std::string kShare = std::string(QX_INSTALL_PREFIX) + "/share/";
const std::string kAppId = QX_APP_ID;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
  return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
         (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

TEST(DesktopFiles, MenuEntryIsValidAndStartsTheInstalledCommand) {
  const std::string entry = kShare + "applications/" + kAppId + ".desktop";
  const RunResult run = RunCommand("desktop-file-validate '" + entry + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;  // hints too
  const std::string text = ReadFile(entry);
  EXPECT_NE(text.find("\nExec=quorvex\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=" + kAppId + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nCategories=Game;ArcadeGame;\n"), std::string::npos) << text;
}

TEST(DesktopFiles, AppStreamMetadataIsValid) {
  const std::string metainfo = kShare + "metainfo/" + kAppId + ".metainfo.xml";
  // The screenshots' addresses are checked for form here, not fetched: tests run offline.
  const RunResult run = RunCommand("appstreamcli validate --no-net --pedantic '" + metainfo + "'");
  EXPECT_EQ(run.status, 0) << run.output;
}

// The newest release in the metadata and the changelog is the version the program reports,
// so that a version raised in one place and not the others is caught.
TEST(DesktopFiles, ReleaseNotesNameTheProgramsVersion) {
  const RunResult version = RunCommand("'" + std::string(QX_INSTALL_PREFIX) + "/bin/quorvex' --version");
  ASSERT_EQ(version.status, 0) << version.output;
  const std::string number = version.output.substr(version.output.find(" v") + 2, version.output.find('\n') - version.output.find(" v") - 2);
  const std::string metainfo = ReadFile(kShare + "metainfo/" + kAppId + ".metainfo.xml");
  const size_t release = metainfo.find("<release ");
  ASSERT_NE(release, std::string::npos);
  EXPECT_EQ(metainfo.substr(release, metainfo.find('>', release) - release).find("version=\"" + number + "\""), 9u);
  const RunResult changelog = RunCommand("zcat '" + kShare + "doc/quorvex/changelog.gz' | head -1");
  EXPECT_EQ(changelog.output.rfind("quorvex (" + number + ") ", 0), 0u) << changelog.output;
}

TEST(DesktopFiles, IconsHaveTheSizesTheirFoldersName) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string edge = std::to_string(size);
    const std::string png = ReadFile(kShare + "icons/hicolor/" + edge + "x" + edge + "/apps/" + kAppId + ".png");
    ASSERT_GT(png.size(), 24u) << size;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(png, 16), uint32_t(size));
    EXPECT_EQ(BigEndian(png, 20), uint32_t(size));
  }
  const std::string svg = ReadFile(kShare + "icons/hicolor/scalable/apps/" + kAppId + ".svg");
  EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos) << svg;
  EXPECT_EQ(RunCommand("xmllint --noout '" + kShare + "icons/hicolor/scalable/apps/" + kAppId + ".svg'").status, 0);
}

// The manual page is the program's --help with the save folder and its overrides.
TEST(DesktopFiles, ManualPageDescribesTheOptionsAndTheSaveFolder) {
  const RunResult page = RunCommand("MANWIDTH=100 man -l '" + kShare + "man/man6/quorvex.6.gz'");
  ASSERT_EQ(page.status, 0) << page.output;
  for (const char* text : {"--track-info", "--headless", "XDG_DATA_HOME", "saveloc", ".local/share/Quorvex/", "quorvex.log"}) {
    EXPECT_NE(page.output.find(text), std::string::npos) << text << " not in\n" << page.output;
  }
}

}  // namespace
