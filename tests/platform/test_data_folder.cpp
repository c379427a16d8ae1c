// Where the program finds the files it reads: a build's working folder, the program's own
// folder, or the installed share folder of any prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "support/temp_folder.h"

namespace {

struct Layout {
  const char* name;
  std::vector<const char*> dataIn;  // folders under the temporary root that hold the data
  const char* program;              // the program's path under the root
  const char* working;              // the working folder under the root
  const char* expectedRoot;         // "" for the working folder, else under the root
  bool besideProgram;
};

class DataFolderTest : public testing::TestWithParam<Layout> {
 protected:
  TempFolder root_;
  std::string Under(const std::string& path) const { return root_.path() + path; }
};

TEST_P(DataFolderTest, FindsTheDataThePlayerMeans) {
  const Layout& layout = GetParam();
  for (const char* folder : layout.dataIn) root_.Write(std::string(folder) + "/Languages/QX.blf", "x");
  root_.Write(layout.program, "program");
  root_.Write(std::string(layout.working) + "/.keep", "");
  const DataFolder found = FindDataFolder(Under(layout.program), Under(layout.working));
  const std::string expected = *layout.expectedRoot ? Under(layout.expectedRoot) : "";
  EXPECT_EQ(found.root, expected);
  EXPECT_EQ(found.besideProgram, layout.besideProgram);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    testing::Values(
        Layout{"BuildStartedInItsFolder", {"game"}, "game/Quorvex", "game", "", true},
        Layout{"BuildStartedFromElsewhere", {"game"}, "game/Quorvex", "home", "game/", true},
        Layout{"Installed", {"usr/share/quorvex"}, "usr/bin/quorvex", "home", "usr/share/quorvex/", false},
        Layout{"InstalledStartedInsideItsShare", {"usr/share/quorvex"}, "usr/bin/quorvex", "usr/share/quorvex", "", false},
        Layout{"BuildDataWinsOverAnInstall", {"usr/bin", "usr/share/quorvex"}, "usr/bin/quorvex", "home", "usr/bin/", true},
        Layout{"WorkingFolderWinsAsItAlwaysHas", {"data", "usr/share/quorvex"}, "usr/bin/quorvex", "data", "", false},
        Layout{"NoDataAnywhereKeepsTheWorkingFolder", {}, "usr/bin/quorvex", "home", "", false}),
    [](const testing::TestParamInfo<Layout>& layout) { return std::string(layout.param.name); });

TEST(DataFolder, UnknownProgramPathFallsBackToTheWorkingFolder) {
  TempFolder root;
  root.Write("Languages/QX.blf", "x");
  EXPECT_EQ(FindDataFolder("", root.path()).root, "");
  EXPECT_EQ(FindDataFolder("", "").root, "");
}

}  // namespace
