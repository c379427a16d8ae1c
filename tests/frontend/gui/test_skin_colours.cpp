/*
 * Checks how kui_SetSkinColours spreads its five values over gadgets that already exist. The
 * values are a panel colour, a gadget colour, a text colour, an alpha, and a tint that Tint()
 * returns. Gadgets built in code take the colours down through their descendants and into a combo
 * box's floating menu. Gadgets loaded from skin files keep any colour, text colour or alpha their
 * file gives them and take the skin colours only for what the file leaves open.
 */
#include "frontend/gui/button.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/combo_menu.h"
#include "frontend/gui/image_gadget.h"
#include "frontend/gui/label.h"
#include "frontend/gui/panel.h"
#include "frontend/gui/progress_bar.h"
#include "frontend/gui/table.h"
#include "gui_fixture.h"

namespace {

using SkinColoursTest = GuiTest;

TEST_F(SkinColoursTest, PanelsGadgetsTablesAndMenusTakeTheirColours) {
  kui_TPanel* panel = kui_TPanel::Create("pan", 0, 0, 100, 100, nullptr);
  kui_TButton* button = kui_TButton::Create("btn", "B", 0, 0, 10, 10, panel);
  kui_TProgressBar* bar = kui_TProgressBar::Create("prg", "", 0, 0, 10, 10, panel);
  kui_TTable* table = kui_TTable::Create("tbl", 0, 0, 100, "", 50, nullptr, 0, 20, 1, panel);
  table->AddColumn(30, "", nullptr, 0, 0);
  kui_TComboBox* combo = kui_TComboBox::Create("cmb", "", 0, 0, 50, 20, 0, 0, 0, panel);
  // The arguments are given as hex strings: "646464" is (100, 100, 100) and "102030" is (0x10,
  // 0x20, 0x30).
  kui_SetSkinColours("646464", "0000FF", "FFFF00", 0.75f, "102030");

  EXPECT_EQ(kui_GUI::Tint(), (kui_RGB{0x10, 0x20, 0x30}));
  EXPECT_EQ(panel->gColour, (kui_RGB{100, 100, 100}));
  EXPECT_EQ(panel->gTextColour, (kui_RGB{255, 255, 0}));
  EXPECT_FLOAT_EQ(panel->gAlpha, 0.75f);
  EXPECT_EQ(button->gColour, (kui_RGB{0, 0, 255}));
  EXPECT_EQ(button->gLabel->gColour, (kui_RGB{0, 0, 255}));  // descendants too
  // Unlike the panel, the progress bar's text colour stays black instead of taking the skin's
  // yellow.
  EXPECT_EQ(bar->gTextColour, (kui_RGB{0, 0, 0}));
  for (const auto& column : table->gColumns) {
    // The expected row colour is nine tenths of the panel colour, rounded down: 100 gives 90. The
    // second test's values fit the same rule.
    EXPECT_EQ(*column->gColour[0], (kui_RGB{90, 90, 90}));
    EXPECT_EQ(*column->gTextColour[0], (kui_RGB{255, 255, 0}));
    EXPECT_FLOAT_EQ(column->gAlpha[0], 0.75f);
  }
  EXPECT_EQ(combo->gColour, (kui_RGB{0, 0, 255}));
  // The open menu floats outside every panel: it is coloured as an extra.
  EXPECT_EQ(combo->gMenu->gColour, (kui_RGB{0, 0, 255}));
  EXPECT_EQ(combo->gMenu->gTextColour, (kui_RGB{255, 255, 0}));
}

TEST_F(SkinColoursTest, ColoursTheSkinFileGivesAGadgetAreKept) {
  // Of the two panels, only pan_dim sets its own colour and alpha, and only lbl_accent and
  // tbl_rows set a text colour. The image sets a colour, and the remaining gadgets set none.
  folder_.Write("Skin/Panels/menu.xml", R"(<skin>
  <panel name="pan_title" w="800" h="132">
    <image name="img_logo" w="400" h="100" colour="FFFFFF"/>
    <label name="lbl_accent" w="500" h="22" text="" textcolour="9FE6FF"/>
    <label name="lbl_plain" w="500" h="22" text=""/>
    <button name="btn_plain" w="100" h="30" text=""/>
    <table name="tbl_rows" w="100" h="100" textcolour="808080"><tablecolumn w="50"/></table>
  </panel>
  <panel name="pan_dim" w="820" h="620" colour="000000" alpha="0.5"/>
</skin>)");
  kui_GUI::LoadSkin(folder_.path() + "Skin");
  kui_GUI::LoadSkinFiles();
  kui_SetSkinColours("16243C", "2A5A96", "FFFFFF", 0.8f, "5FD0FF");

  // The logo shows in its own colours, the accent and the dimming layer as the file means them.
  EXPECT_EQ(kui_FindGadget("pan_title/img_logo")->gColour, (kui_RGB{255, 255, 255}));
  EXPECT_EQ(kui_FindGadget("pan_title/lbl_accent")->gTextColour, (kui_RGB{0x9F, 0xE6, 0xFF}));
  kui_TGadget* dim = kui_FindGadget("pan_dim");
  EXPECT_EQ(dim->gColour, (kui_RGB{0, 0, 0}));
  EXPECT_FLOAT_EQ(dim->gAlpha, 0.5f);
  // What the file leaves open takes the skin colours.
  EXPECT_EQ(kui_FindGadget("pan_title/lbl_accent")->gColour, (kui_RGB{0x2A, 0x5A, 0x96}));
  EXPECT_EQ(kui_FindGadget("pan_title/lbl_plain")->gTextColour, (kui_RGB{255, 255, 255}));
  EXPECT_EQ(kui_FindGadget("pan_title/btn_plain")->gColour, (kui_RGB{0x2A, 0x5A, 0x96}));
  EXPECT_EQ(dim->gTextColour, (kui_RGB{255, 255, 255}));
  kui_TGadget* title = kui_FindGadget("pan_title");
  EXPECT_EQ(title->gColour, (kui_RGB{0x16, 0x24, 0x3C}));
  EXPECT_FLOAT_EQ(title->gAlpha, 0.8f);
  // A table's own row colours are those of its first column.
  auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget("pan_title/tbl_rows"));
  ASSERT_NE(table, nullptr);
  // The table's own textcolour applies only to its first column. The column added by tablecolumn
  // takes the skin's white.
  EXPECT_EQ(*table->gColumns[0]->gTextColour[0], (kui_RGB{128, 128, 128}));
  EXPECT_EQ(*table->gColumns[1]->gTextColour[0], (kui_RGB{255, 255, 255}));
  // 0x16, 0x24, 0x3C is (22, 36, 60). Nine tenths of each, rounded down, gives (19, 32, 54).
  EXPECT_EQ(*table->gColumns[0]->gColour[0], (kui_RGB{19, 32, 54}));
}

}  // namespace
