/*
 * Tests the combo box and the menu it opens. MakeBox puts a three-item box on a full-screen panel,
 * and the fixture scripts clicks, with each frame one Refresh. The menu is its own gadget, named
 * after the box, with a table inside. While it is open it blocks the rest of the screen until a
 * row is chosen or a press lands elsewhere. Tests compare the event sequences each action leaves.
 */
#include "frontend/gui/button.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/combo_menu.h"
#include "frontend/gui/panel.h"
#include "frontend/gui/table.h"
#include "gui_fixture.h"

namespace {

// A 120 x 20 box; its menu rows are 20 high (22 apart) inside a 5-pixel border.
class ComboBoxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    kui_TScreen* screen = kui_TScreen::Create("screen", "");
    panel_ = kui_TPanel::Create("pan", 0, 0, 800, 600, nullptr);
    screen->AddPanel(panel_);
    kui_ShowScreen(screen, 0);
  }
  kui_TComboBox* MakeBox(float y) {
    // The box stands at x 100, 120 wide and 20 high, and shows "Choose" while nothing is selected.
    kui_TComboBox* box = kui_TComboBox::Create("cmb", "Choose", 100, y, 120, 20, 0, 0, 0, panel_);
    box->AddItem("one", 10, std::string("first"));
    box->AddItem("two", 20, std::string("second"));
    box->AddItem("three", 30);
    // Events from adding items are drained so each test sees only its own.
    Drain();
    return box;
  }
  kui_TPanel* panel_ = nullptr;
};

TEST_F(ComboBoxTest, TheMenuOpensBelowAndSizesToItsRows) {
  kui_TComboBox* box = MakeBox(100);
  EXPECT_EQ(box->gMenu->gName, "cmb:Menu");
  EXPECT_EQ(box->gMenu->gTable->gName, "cmb:Menu:Table");
  EXPECT_EQ(box->gMenu->gH, 3 * 22 + 8);
  Click(150, 110);
  EXPECT_EQ(box->gMenu->gHidden, 0);
  EXPECT_EQ(box->gMenu->gX, 100);
  // The menu opens 2 pixels under the box: 100 + 20 + 2 = 122.
  EXPECT_EQ(box->gMenu->gY, 122);
  const auto events = Drain();
  EXPECT_EQ(Names(events), (std::vector<std::string>{"13:cmb:Menu", "13:cmb"}));
  EXPECT_EQ(events[1].gData, 1);
  // Opening leaves no gadget active, and the box's event carries 1 in gData.
  EXPECT_EQ(kui_GUI::GetActiveGadget(), nullptr);
}

TEST_F(ComboBoxTest, NearTheBottomTheMenuOpensAboveTheBox) {
  kui_TComboBox* box = MakeBox(560);
  Click(150, 570);
  // Below the box the menu would reach 582 + 74 = 656, past the 600-pixel window. So it opens
  // above at 560 - 2 - 74 = 484; in a 768-high window it fits below at 582.
  EXPECT_EQ(box->gMenu->gY, 560 - 2 - (3 * 22 + 8));
  // The same box fits below in a taller window.
  box->Close();
  kui_GUI::SetRes(800, 768, 0);
  Click(150, 570);
  EXPECT_EQ(box->gMenu->gY, 582);
}

TEST_F(ComboBoxTest, ChoosingARowSelectsItAndClosesTheMenu) {
  kui_TComboBox* box = MakeBox(100);
  Click(150, 110);
  Drain();
  // Row 1 of the menu: menu top 122, table at +5, rows 22 apart.
  Click(150, 122 + 5 + 22 + 5);
  EXPECT_EQ(box->gMenu->gHidden, 1);
  EXPECT_EQ(box->SelectedItem(), 1);
  EXPECT_EQ(box->gText, "two");
  const auto events = Drain();
  EXPECT_EQ(Names(events), (std::vector<std::string>{"12:cmb:Menu:Table", "14:cmb:Menu", "12:cmb", "12:cmb:Menu"}));
  // The box's event carries the item's data 20 in gData, its index 1 in gY and its extra string in
  // gExtra.
  EXPECT_EQ(events[2].gData, 20);
  EXPECT_EQ(events[2].gY, 1);
  EXPECT_EQ(std::any_cast<std::string>(events[2].gExtra), "second");
}

TEST_F(ComboBoxTest, AnOpenMenuBlocksTheScreenAndAPressElsewhereClosesIt) {
  kui_TComboBox* box = MakeBox(100);
  kui_TButton* button = kui_TButton::Create("btn", "B", 400, 400, 50, 20, panel_);
  Click(150, 110);
  Drain();
  MoveTo(410, 410);
  // The open menu blocks the screen, so hovering the button leaves it idle.
  EXPECT_EQ(button->gState, kui_TGadget::IDLE_STATE);
  Press(410, 410);
  EXPECT_EQ(box->gMenu->gHidden, 1);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].gID, KUI_EVENT_GADGETCLOSE);
  EXPECT_EQ(events[0].gSource, box->gMenu);
  // The press that closed the menu is spent: the button below does not take it.
  Release(410, 410);
  EXPECT_TRUE(Drain().empty());
  // Closing without a choice keeps the selection at -1 and the placeholder text.
  EXPECT_EQ(box->SelectedItem(), -1);
  EXPECT_EQ(box->gText, "Choose");
  Click(410, 410);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn", "12:btn"}));
}

TEST_F(ComboBoxTest, ClickingTheBoxOfAnOpenMenuClosesIt) {
  kui_TComboBox* box = MakeBox(100);
  Click(150, 110);
  ASSERT_EQ(box->gMenu->gHidden, 0);
  Click(150, 110);
  EXPECT_EQ(box->gMenu->gHidden, 1);
}

TEST_F(ComboBoxTest, AHeldClickOnTheBoxOfAnOpenMenuLeavesItClosed) {
  kui_TComboBox* box = MakeBox(100);
  HeldClick(150, 110);
  ASSERT_EQ(box->gMenu->gHidden, 0);
  Drain();
  HeldClick(150, 110);
  // One more frame lets the held release finish, and the only event left is the menu's.
  Frame();
  EXPECT_EQ(box->gMenu->gHidden, 1);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"14:cmb:Menu"}));
  // Nothing is left holding the mouse: the next click opens the menu again.
  HeldClick(150, 110);
  EXPECT_EQ(box->gMenu->gHidden, 0);
}

TEST_F(ComboBoxTest, AHeldPressThatEndsTheMenuFiresNoButton) {
  kui_TComboBox* box = MakeBox(100);
  // One button lies under the open menu (122 to 196), one well away from it.
  kui_TButton::Create("btn_under", "U", 100, 122, 120, 74, panel_);
  kui_TButton::Create("btn_away", "A", 400, 400, 50, 20, panel_);
  struct TCase {
    const char* where;
    int x, y;
  };
  // x 102 lies in the menu's border, left of the table, which starts 5 pixels in.
  for (const TCase c : {TCase{"a row of the menu", 150, 122 + 5 + 22 + 5}, TCase{"the menu's border", 102, 150},
                        TCase{"outside the menu", 410, 410}}) {
    HeldClick(150, 110);
    ASSERT_EQ(box->gMenu->gHidden, 0) << c.where;
    Drain();
    HeldClick(c.x, c.y);
    EXPECT_EQ(box->gMenu->gHidden, 1) << c.where;
    for (const kui_TEvent& e : Drain()) {
      EXPECT_FALSE(e.gSource && e.gSource->gName.starts_with("btn_")) << c.where << ": " << e.ToString();
    }
  }
  EXPECT_EQ(box->SelectedItem(), 1);  // only the row was a choice
  HeldClick(410, 410);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_away", "12:btn_away"}));
}

TEST_F(ComboBoxTest, SelectingByCodeUpdatesTheBoxAndIgnoresBadIndexes) {
  kui_TComboBox* box = MakeBox(100);
  // Index 7 is past the three items, so nothing changes and no event is sent.
  box->SelectItem(7);
  EXPECT_TRUE(Drain().empty());
  box->SelectData(30);
  EXPECT_EQ(box->SelectedItem(), 2);
  EXPECT_EQ(box->SelectedText(), "three");
  EXPECT_EQ(box->SelectedData(), 30);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"12:cmb:Menu", "12:cmb"}));
  // Data 99 matches no item, so the selection stays at 2.
  box->SelectData(99);
  EXPECT_EQ(box->SelectedItem(), 2);
  box->ClearItems();
  EXPECT_EQ(box->CountItems(), 0);
  EXPECT_EQ(box->gText, "Choose");
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  // Clearing sends one event whose gY is -1, the index of no selection.
  EXPECT_EQ(events[0].gY, -1);
}

}  // namespace
