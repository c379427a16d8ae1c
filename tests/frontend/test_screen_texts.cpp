// Every screen of the shipped skin, laid out for the game window in each language with the
// game's own fonts: no text shows as a marked key, no label's text runs out of its gadget,
// and every character of the language's texts has a glyph in every interface font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "built_in_files.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "frontend/gui/draw_state_saver.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/button.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/gui/table_column.h"
#include "frontend/skin_setup.h"
#include "locale/language_file_reader.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image_font.h"
#include "platform/open_stream.h"
#include "platform/utf8.h"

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


// A heading wider than its column is cut off where the next column starts.
TEST_P(ScreenTextsTest, EveryTableHeadingFitsItsColumn) {
  std::vector<kui_TTable*> tables;
  for (kui_TGadget* panel : kui_GUI::Panels()) Collect(panel, tables);
  ASSERT_GT(tables.size(), 5u);
  for (kui_TTable* table : tables) {
    const kui_FontScope font(table->gFont);
    for (const auto& column : table->gColumns) {
      if (column->gWidth <= 0 || column->gHeading.empty() || column->gImage) continue;
      EXPECT_LE(TextWidth(column->gHeading) + 2, column->GetWidth())
          << PathOf(*table) << " \"" << column->gHeading << "\" in " << GetParam();
    }
  }
}

// The texts the code puts into gadgets after the skin is read: every key, pad button and stick
// on one line of a control button, every view size beside its slider.
TEST_P(ScreenTextsTest, EveryBindingNameFitsAControlButtonAndEveryViewSizeItsLabel) {
  auto* button = dynamic_cast<kui_TButton*>(kui_FindGadget("pan_options/btn_left"));
  ASSERT_TRUE(button && button->gLabel);
  std::vector<std::string> names;
  for (int code = 0; code < 300; ++code) {
    if (!KeyNameKey(code).empty()) names.push_back(TLocale::getText(KeyNameKey(code)));
  }
  SetControlTextLookup([](const std::string& key) { return TLocale::getText(key); });
  for (int code = kPadButtonCode; code > kPadAxisCode - 12; --code) names.push_back(BindingName(code));
  SetControlTextLookup(nullptr);
  // Set as the game sets them: a text that does not fit wraps onto a second line, which the
  // button's height cuts off.
  for (const std::string& name : names) {
    button->SetText(name);
    const kui_FontScope font(button->gLabel->gFont);
    EXPECT_EQ(button->gLabel->gText.size(), 1u) << "\"" << name << "\" in " << GetParam();
    EXPECT_LE(TextWidth(name), int(button->gLabel->gW)) << "\"" << name << "\" in " << GetParam();
  }
  auto* view = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_options/lbl_view"));
  ASSERT_TRUE(view);
  for (const char* size : {"Very Low", "Low", "Medium", "High", "Very High"}) {
    view->SetText(TLocale::getText(size));
    const kui_FontScope font(view->gFont);
    EXPECT_EQ(view->gText.size(), 1u) << size << " in " << GetParam();
    EXPECT_LE(TextWidth(view->gText.front()), int(view->gW) + 1) << size << " in " << GetParam();
  }
}

// A character no face has is a gap on screen: the interface fonts, with the fall-back face
// behind them, draw every character of every text of the language.
TEST_P(ScreenTextsTest, EveryCharacterOfTheLanguageHasAGlyphInEveryInterfaceFont) {
  LanguageFileContent content;
  StreamPtr file = ReadStream("Languages/QX.blf");
  ASSERT_TRUE(file);
  ASSERT_TRUE(ReadLanguageFile(file->ReadAll(), content));
  std::set<char32_t> characters;
  for (const LanguageFileEntry& entry : content.entries) {
    if (entry.lang != GetParam()) continue;
    for (const char32_t code : DecodeText(entry.text)) characters.insert(code);
  }
  ASSERT_GT(characters.size(), 40u);
  ASSERT_GE(kui_GUI::Fonts().size(), 5u);
  for (const kui_TFont& font : kui_GUI::Fonts()) {
    ASSERT_TRUE(font.gFont) << font.gName;
    for (const char32_t code : characters)
      EXPECT_TRUE(font.gFont->Glyph(code)) << font.gName << " has no U+" << std::hex << uint32_t(code) << " in "
                                           << GetParam();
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

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest,
                         testing::Values("en", "de", "fr", "es", "it", "pl", "pt", "ru"));

}  // namespace
