// Every screen of the shipped skin, laid out for the game window in each of the three
// languages with the game's own fonts: no text shows as a marked key, and no label's text
// runs out of its gadget.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "built_in_files.h"
#include "core/game_state.h"
#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/gui/table_column.h"
#include "frontend/skin_setup.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"

namespace {

template <class T>
void Collect(kui_TGadget* gadget, std::vector<T*>& found) {
  if (auto* wanted = dynamic_cast<T*>(gadget)) found.push_back(wanted);
  for (kui_TGadget* child : gadget->gChildren) Collect(child, found);
}

void CollectLabels(kui_TGadget* gadget, std::vector<kui_TLabel*>& labels) { Collect(gadget, labels); }

std::string PathOf(const kui_TGadget& gadget) {
  return (gadget.gParent ? PathOf(*gadget.gParent) + "/" : std::string()) + gadget.gName;
}

class ScreenTextsTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    UseVirtualClock(0);
    // The game runs in the folder that holds its data, and so does this test.
    ASSERT_EQ(chdir(QX_GAME_DIR), 0);
    // The fonts are built into the program.
    RegisterBuiltInFiles();
    if (!Graphics(800, 600, 0, 60)) GTEST_SKIP() << "no drawing context";
    TLocale::Clear();
    kui_GUI::Reset();
    LoadInterface(GetParam(), false);
  }
  void TearDown() override {
    kui_GUI::Reset();
    TLocale::Clear();
    EndGraphics();
    UseSystemClock();
  }
};

TEST_P(ScreenTextsTest, NoMarkedKeyAndNoLabelRunsOutOfItsGadget) {
  std::vector<kui_TLabel*> labels;
  for (kui_TGadget* panel : kui_GUI::Panels()) CollectLabels(panel, labels);
  ASSERT_GT(labels.size(), 50u);
  for (kui_TLabel* label : labels) {
    const std::string where = PathOf(*label) + " \"" + label->gOrigText + "\" in " + GetParam();
    EXPECT_NE(label->gOrigText.rfind('@', 0), 0u) << where;
    if (label->gW <= 0 || label->gOrigText.empty()) continue;
    const kui_FontScope font(label->gFont);
    for (const std::string& line : label->gText) EXPECT_LE(TextWidth(line), int(label->gW) + 1) << where;
    const int height = (TextHeight("") + 3) * int(label->gText.size()) - 3;
    EXPECT_LE(height, int(label->gH) + 4) << where << ": " << label->gText.size() << " lines";
  }
}

// A column's heading is drawn clipped to the column: a long word ("Behalten") lost its end.
TEST_P(ScreenTextsTest, EveryTableHeadingFitsItsColumn) {
  std::vector<kui_TTable*> tables;
  for (kui_TGadget* panel : kui_GUI::Panels()) Collect(panel, tables);
  ASSERT_FALSE(tables.empty());
  for (kui_TTable* table : tables) {
    const kui_FontScope font(table->gFont);
    for (const auto& column : table->gColumns) {
      if (column->gHeading.empty() || column->gImage || column->gWidth <= 0) continue;
      EXPECT_LE(TextWidth(column->gHeading) + 2, column->GetWidth())
          << PathOf(*table) << " \"" << column->gHeading << "\" in " << GetParam();
    }
  }
}

// The questions and notices of the options' display and progress reset, in the message box.
TEST_P(ScreenTextsTest, TheOptionsMessagesFitTheMessageBox) {
  auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_messageboxfore/lbl_Description"));
  ASSERT_NE(label, nullptr);
  for (const char* key : {"CMESSAGE_KEEPDISPLAY", "CMESSAGE_DISPLAYREFUSED", "CMESSAGE_DISPLAYNOTSAVED",
                          "CMESSAGE_RESETPROGRESS", "CMESSAGE_RESETPROGRESS_SURE", "CMESSAGE_PROGRESSRESET",
                          "CMESSAGE_PROGRESSNOTRESET"}) {
    std::string text = TLocale::getText(key);
    if (const size_t at = text.find("$seconds"); at != std::string::npos) text.replace(at, 8, "10");
    label->SetText(text);
    const kui_FontScope font(label->gFont);
    const std::string where = std::string(key) + " in " + GetParam();
    for (const std::string& line : label->gText) EXPECT_LE(TextWidth(line), int(label->gW) + 1) << where;
    const int height = (TextHeight("") + 3) * int(label->gText.size()) - 3;
    EXPECT_LE(height, int(label->gH) + 4) << where << ": " << label->gText.size() << " lines";
  }
  // The buttons' words: the question's own and the options' new ones.
  for (const auto& [path, key] : {std::pair{"pan_messageboxfore/btn_yes", "Keep"},
                                  std::pair{"pan_messageboxfore/btn_no", "Revert"},
                                  std::pair{"pan_options/btn_reset", "Reset progress"}}) {
    const kui_TGadget* button = kui_FindGadget(path);
    ASSERT_NE(button, nullptr) << path;
    const kui_FontScope font(button->gFont);
    EXPECT_LE(TextWidth(TLocale::getText(key)), int(button->gW) - 8) << key << " on " << path << " in " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, testing::Values("en", "de", "fr"));

}  // namespace
