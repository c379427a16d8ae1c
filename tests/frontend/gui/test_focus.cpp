// Playing without a mouse: the focus ring moved by keys and a pad's moves, what Enter and A
// do on each kind of gadget, Escape and B on the back gadget, the first mouse move hiding the
// ring, and the on-screen keyboard typing a name.
#include "frontend/gui/button.h"
#include "frontend/gui/check_box.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/combo_menu.h"
#include "frontend/gui/scroll_bar.h"
#include "frontend/gui/slider.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "gui_fixture.h"

namespace {

// Key codes handed to the fixture's Key(). The Tab test also sets input_.held[160] to 1, which
// makes the next Tab move backwards, as the test's name for Shift-Tab shows.
constexpr int kTab = 9, kEnter = 13, kEscape = 27, kPageUp = 33, kPageDown = 34;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// Three buttons in a column on the left, one to the right of the middle one, a slider below:
//   [top]
//   [middle]   [right]
//   [bottom]
//   ---slider---
class FocusTest : public PanelGuiTest {
 protected:
  // The slider's numbers are x, y, length, align, start 0, end 10 and step 1, in the order the
  // skin reader's slider attributes use. Its value starts at 5 so that Left and Right can each
  // move it within 0..10. The first Frame() places the ring on top_. Drain() then throws away the
  // events from building and from that frame, so each test starts with an empty queue.
  void SetUp() override {
    PanelGuiTest::SetUp();
    top_ = kui_TButton::Create("btn_top", "Top", 100, 100, 160, 40, panel_);
    middle_ = kui_TButton::Create("btn_middle", "Middle", 100, 160, 160, 40, panel_);
    right_ = kui_TButton::Create("btn_right", "Right", 400, 170, 160, 40, panel_);
    bottom_ = kui_TButton::Create("btn_bottom", "Bottom", 100, 220, 160, 40, panel_);
    slider_ = kui_TSlider::Create("sld", 100, 300, 120, 1, 0, 10, 1, panel_);
    slider_->SetValue(5);
    Frame();  // the screen's first frame shows the ring
    Drain();
  }
  // Returns null while the ring is hidden, so a test can check that the ring is hidden.
  // FocusedGadget() still keeps the last gadget, which is why the ring comes back where it was
  // once a key is pressed.
  kui_TGadget* Focused() const { return kui_GUI::FocusRingShown() ? kui_GUI::FocusedGadget() : nullptr; }

  kui_TButton *top_ = nullptr, *middle_ = nullptr, *right_ = nullptr, *bottom_ = nullptr;
  kui_TSlider* slider_ = nullptr;
};

// Right is at y 170, only 10 below middle's top at 160, while bottom sits 60 below at 220. That is
// why Right from middle picks the gadget beside it rather than the one lower down.
TEST_F(FocusTest, AScreenOpensWithTheRingOnItsFirstGadgetAndKeysMoveItToTheNearest) {
  EXPECT_EQ(Focused(), top_) << "shown from the first visit on";
  Key(kDown);
  EXPECT_EQ(Focused(), middle_) << "Down only moves the ring";
  EXPECT_TRUE(Drain().empty()) << "and presses nothing";
  Key(kRight);
  EXPECT_EQ(Focused(), right_) << "beside it, not the bottom one further down";
  Key(kLeft);
  EXPECT_EQ(Focused(), middle_);
  Key(kUp);
  Key(kUp);
  EXPECT_EQ(Focused(), top_) << "no gadget above: the ring stays";
  // Between Up and this pad move the ring has not moved: two Ups from top had nothing above them.
  Pad(KUI_PAD_DOWN);
  EXPECT_EQ(Focused(), middle_) << "a pad's d-pad moves it as the keys do";
}

// Both the creation order and the top-to-bottom order are top, middle, right, bottom, slider. So
// two Tabs from top reach right, and one Shift-Tab goes back to middle.
TEST_F(FocusTest, TabGoesThroughEveryGadgetInTurnAndShiftTabBack) {
  Key(kTab);
  Key(kTab);
  EXPECT_EQ(Focused(), right_);
  input_.held[160] = 1;
  Key(kTab);
  input_.held[160] = 0;
  EXPECT_EQ(Focused(), middle_);
}

// Both inputs post the same two events that HeldClick posts for a mouse click in
// TheMouseStillClicksAsBefore. Each check drains the queue, so the second check sees only the
// pad's pair.
TEST_F(FocusTest, EnterOrAPressesTheButtonAsAClickDoes) {
  Key(kEnter);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_top", "12:btn_top"}));
  Pad(KUI_PAD_ACCEPT);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_top", "12:btn_top"}));
}

// MoveTo hides the ring. The Enter that follows is not consumed: its count in input_.hits stays at
// 1 for the game to read.
TEST_F(FocusTest, EnterWithoutTheRingIsLeftToTheGameAndNoLaterKeyPressesWithIt) {
  MoveTo(500, 500);
  Key(kEnter);
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(input_.hits[kEnter], 1) << "a message box or the settings window reads it";
  Key(kDown);
  // The Down only shows the ring again on top_, where the first visit put it. It does not move the
  // ring.
  EXPECT_EQ(Focused(), top_) << "the key after the mouse shows the ring, moving nothing";
  // This extra frame checks that the Enter count still waiting in input_.hits is not picked up by
  // a later frame.
  Frame();
  EXPECT_TRUE(Drain().empty()) << "the Enter left waiting is not taken as a press";
}

// A key pressed on one screen belongs to it: Escape that did nothing on the first screen
// must not press the back gadget of the next, nor an Enter left over press its first button.
TEST_F(FocusTest, AKeyLeftWaitingOnOneScreenDoesNotActOnTheNext) {
  // As the game's screens are made: the corner's back gadget on a panel of its own first.
  kui_TScreen* next = kui_TScreen::Create("next", "");
  // The corner panel is added to the screen before the main panel, so it comes first in the
  // screen's panel order. The ring still has to skip it and land on btn_first.
  kui_TPanel* corner = kui_TPanel::Create("pan_corner", 0, 0, 50, 50, nullptr);
  kui_TButton* back = kui_TButton::Create("btn_back", "Back", 10, 10, 30, 30, corner);
  kui_TPanel* panel = kui_TPanel::Create("pan_next", 100, 100, 600, 400, nullptr);
  kui_TButton* first = kui_TButton::Create("btn_first", "First", 200, 200, 100, 30, panel);
  next->AddPanel(corner);
  next->AddPanel(panel);
  // The back gadget is set before the screen shows, so Escape and the pad's Back would press it if
  // the waiting counts below were taken as new presses.
  kui_GUI::SetBackGadget(back);
  ++input_.hits[kEscape];  // not this screen's: no back gadget shows here
  ++input_.hits[kEnter];
  ++input_.padHits[KUI_PAD_BACK];
  // Two frames run to prove the counts raised directly in input_.hits, without a Key() call, are
  // ignored on more than the first frame of the new screen.
  kui_ShowScreen(next, 0);
  Frame();
  Frame();
  EXPECT_TRUE(Drain().empty()) << "neither the back gadget nor the first button pressed";
  EXPECT_EQ(Focused(), first) << "the screen's own first button, not the corner's";
  Key(kEnter);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_first", "12:btn_first"}))
      << "the first visit's ring is pressed by the next Enter";
}

// Five Downs go top, middle, bottom and then slider. The last two find nothing below the slider
// and leave the ring there.
TEST_F(FocusTest, LeftAndRightMoveTheSliderUpAndDownMoveOn) {
  Key(kDown);
  for (int i = 0; i < 4; ++i) Key(kDown);
  ASSERT_EQ(Focused(), slider_);
  Drain();
  // Right raises the value from 5 to 6. The two pad Lefts then lower it to 5 and then 4. Each step
  // posts one event, three in all, and the last one carries the new value 4 in gData.
  Key(kRight);
  EXPECT_EQ(slider_->GetValue(), 6);
  Pad(KUI_PAD_LEFT);
  Pad(KUI_PAD_LEFT);
  EXPECT_EQ(slider_->GetValue(), 4);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].gID, KUI_EVENT_GADGETACTION);
  EXPECT_EQ(events[2].gData, 4);
  // Up from the slider goes to bottom_, the nearest gadget above it.
  Key(kUp);
  EXPECT_EQ(Focused(), bottom_);
}

// The ring is on middle_ when the mouse moves. The Down at the end must show it there again
// without moving it on to bottom_.
TEST_F(FocusTest, TheFirstMouseMoveHidesTheRingAndTheNextKeyBringsItBack) {
  Key(kDown);
  ASSERT_EQ(Focused(), middle_);
  MoveTo(500, 500);
  EXPECT_EQ(Focused(), nullptr);
  Key(kEnter);
  EXPECT_TRUE(Drain().empty()) << "Enter presses nothing while the ring is hidden";
  Key(kDown);
  EXPECT_EQ(Focused(), middle_) << "back where it was, not moved";
}

// The ring sits on middle_, yet the click at (480, 190) lies inside right_ (x 400..560, y
// 170..210). The click presses right_ and not the gadget under the ring.
TEST_F(FocusTest, TheMouseStillClicksAsBefore) {
  Key(kDown);
  Drain();
  HeldClick(480, 190);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_right", "12:btn_right"}));
}

// With middle_ hidden, Down from top_ skips straight to bottom_.
TEST_F(FocusTest, HiddenGadgetsAndGadgetsOfOtherScreensAreSkipped) {
  middle_->Hide();
  Key(kDown);
  EXPECT_EQ(Focused(), bottom_);
  kui_TScreen* other = kui_TScreen::Create("other", "");
  kui_TPanel* panel = kui_TPanel::Create("pan_other", 0, 0, 800, 600, nullptr);
  kui_TButton* only = kui_TButton::Create("btn_only", "Only", 300, 300, 100, 30, panel);
  other->AddPanel(panel);
  // After the switch, top_, middle_ and the other fixture gadgets belong to the screen that is no
  // longer shown. Up on the new screen can only reach btn_only.
  kui_ShowScreen(other, 0);
  Key(kUp);
  EXPECT_EQ(Focused(), only);
}

// The first Escape comes while no back gadget is set, so its count stays for the game. Resetting
// the count to 0 makes the final check count only the Escape pressed after bottom_ is hidden.
TEST_F(FocusTest, EscapeOrBPressTheBackGadgetOnlyWhileItShows) {
  Key(kEscape);
  EXPECT_EQ(input_.hits[kEscape], 1) << "without a back gadget Escape is the game's";
  input_.hits[kEscape] = 0;
  kui_GUI::SetBackGadget(bottom_);
  Drain();
  // Escape and the pad's Back each post the same pair of events that a click on bottom_ posts.
  Key(kEscape);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_bottom", "12:btn_bottom"}));
  Pad(KUI_PAD_BACK);
  EXPECT_EQ(Names(Drain()), (std::vector<std::string>{"11:btn_bottom", "12:btn_bottom"}));
  bottom_->Hide();
  Drain();
  Key(kEscape);
  EXPECT_TRUE(Drain().empty()) << "a hidden back gadget is not pressed";
  EXPECT_EQ(input_.hits[kEscape], 1);
}

// Navigation is switched back on before the checks, so the checks read only what the Down did
// while navigation was off.
TEST_F(FocusTest, OffTheKeysAreLeftAlone) {
  kui_GUI::SetKeyNavigation(false);
  Key(kDown);
  kui_GUI::SetKeyNavigation(true);
  EXPECT_EQ(Focused(), top_) << "the ring did not move";
  EXPECT_EQ(input_.hits[kDown], 1) << "a race reads its own keys";
}

// Each test builds its own gadgets on panel_. It calls Frame() after creating them so that the
// screen's first visit places the ring.
class FocusGadgetsTest : public PanelGuiTest {};

// The box starts unticked (0). Enter ticks it and posts exactly one action event whose gData is
// the new state 1, not the pair of events a button posts.
TEST_F(FocusGadgetsTest, EnterTicksACheckBox) {
  kui_TCheckBox* box = kui_TCheckBox::Create("chk", "Map", 100, 100, 0, panel_);
  Drain();
  Frame();
  Key(kEnter);
  EXPECT_EQ(box->GetState(), 1);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].gID, KUI_EVENT_GADGETACTION);
  EXPECT_EQ(events[0].gData, 1);
}

// Every Down moves the selection by one row and posts a select event. The event's gY is the row
// index, so three Downs from row 0 end with gY 3.
TEST_F(FocusGadgetsTest, UpAndDownChooseTableRowsAndEnterGoesOnToTheNextGadget) {
  kui_TTable* table = kui_TTable::Create("tbl", 100, 100, 90, "Track", 200, nullptr, 0, 20, 1, panel_);
  for (const char* name : {"one", "two", "three", "four", "five"}) table->AddItem({name});
  kui_TButton* ok = kui_TButton::Create("btn_ok", "OK", 100, 300, 100, 30, panel_);
  table->SelectItem(0);
  Drain();
  Frame();
  ASSERT_EQ(kui_GUI::FocusedGadget(), table);
  Key(kDown);
  Key(kDown);
  Key(kDown);
  EXPECT_EQ(table->SelectedItem(), 3);
  EXPECT_GT(table->gScroll->GetValue(), 0) << "the row scrolled into view";
  std::vector<kui_TEvent> chosen;
  for (const kui_TEvent& e : Drain()) {
    if (e.gID == KUI_EVENT_GADGETSELECT) chosen.push_back(e);
  }
  ASSERT_EQ(chosen.size(), 3u) << "each row chosen as a click chooses it";
  EXPECT_EQ(chosen[2].gSource, table);
  EXPECT_EQ(chosen[2].gY, 3);
  // On a table, Enter posts a single event named for the table and then moves the ring on to
  // btn_ok.
  Key(kEnter);
  EXPECT_EQ(Names(Drain()), std::vector<std::string>{"12:tbl"});
  EXPECT_EQ(kui_GUI::FocusedGadget(), ok);
  // The five rows are indexed 0..4, so the selection stops at 4. The Down after that leaves the
  // table.
  Key(kUp);
  Key(kDown);
  Key(kDown);
  Key(kDown);
  EXPECT_EQ(table->SelectedItem(), 4);
  Drain();
  Key(kDown);
  EXPECT_EQ(kui_GUI::FocusedGadget(), ok) << "past the last row the ring moves on";
}

// After SelectItem(0), two Downs move the menu's highlighted row to 2. Enter closes the menu,
// chooses row 2 ("three") and posts a select event carrying that row's data, 30.
TEST_F(FocusGadgetsTest, EnterOpensAComboBoxArrowsAndEnterChooseEscapeClosesAsItWas) {
  kui_TComboBox* box = kui_TComboBox::Create("cmb", "Choose", 100, 100, 120, 20, 0, 0, 0, panel_);
  box->AddItem("one", 10);
  box->AddItem("two", 20);
  box->AddItem("three", 30);
  box->SelectItem(0);
  Drain();
  Frame();
  Key(kEnter);
  EXPECT_EQ(box->gMenu->gHidden, 0);
  // The menu opens at y 122, below the box's bottom edge at 100 + 20.
  EXPECT_EQ(box->gMenu->gY, 122) << "under the box, as a click opens it";
  Key(kDown);
  Key(kDown);
  Drain();
  Key(kEnter);
  EXPECT_EQ(box->gMenu->gHidden, 1);
  EXPECT_EQ(box->SelectedItem(), 2);
  bool selected = false;
  for (const kui_TEvent& e : Drain()) selected = selected || (e.gID == KUI_EVENT_GADGETSELECT && e.gSource == box && e.gData == 30);
  EXPECT_TRUE(selected);
  // Here the pad stands in for the keys. ACCEPT reopens the menu, UP moves from row 2 to row 1,
  // and BACK closes it.
  Pad(KUI_PAD_ACCEPT);
  Pad(KUI_PAD_UP);
  Pad(KUI_PAD_BACK);
  EXPECT_EQ(box->gMenu->gHidden, 1);
  EXPECT_EQ(box->SelectedItem(), 1) << "the row moved to stays chosen as a press outside leaves it";
}

// The results: the rows are read, not chosen. The keys scroll them and leave the selection
// (the player's row) alone; Page Up and Page Down scroll a view's height wherever the ring is.
TEST_F(FocusGadgetsTest, ATableOnlyReadScrollsByKeysAndPagesAndLeavesItsSelection) {
  // 110 high with rows 20 high: a heading and four rows in view, ten rows in all.
  kui_TTable* table = kui_TTable::Create("tbl", 100, 100, 110, "Driver", 200, nullptr, 0, 20, 1, panel_);
  for (int row = 0; row < 10; ++row) table->AddItem({"ship " + std::to_string(row)});
  kui_TButton* ok = kui_TButton::Create("btn_ok", "OK", 100, 300, 100, 30, panel_);
  // gKeysScroll makes the keys scroll the rows rather than choose them.
  table->gKeysScroll = true;
  table->SelectItem(7);
  Frame();
  ASSERT_EQ(kui_GUI::FocusedGadget(), table);
  Drain();
  // In these expectations the offset grows by 22 for every row scrolled.
  const int pitch = 22;
  Key(kDown);
  EXPECT_EQ(table->ScrollOffset(), pitch);
  // One Down scrolls by 1 row and a page by 4, the rows in view, giving 5 rows in all.
  Key(kPageDown);
  EXPECT_EQ(table->ScrollOffset(), 5 * pitch);
  // The pad's page-on jumps to the end. The end is more than 5 rows down but less than 9, because
  // the last row stays at the foot of the view.
  Pad(KUI_PAD_PAGEON);
  const int last = table->ScrollOffset();
  EXPECT_GT(last, 5 * pitch) << "on to the end";
  EXPECT_LT(last, 9 * pitch) << "no further than the last row at the foot";
  Key(kUp);
  EXPECT_EQ(table->ScrollOffset(), last - pitch);
  // The first Down scrolls back to the end. The second has nothing further to scroll, so the ring
  // moves on to ok and the offset stays at last.
  Key(kDown);
  Key(kDown);
  EXPECT_EQ(kui_GUI::FocusedGadget(), ok) << "past the end the ring moves on";
  EXPECT_EQ(table->ScrollOffset(), last);
  // The ring is on ok, yet the page keys still scroll the table by 4 rows. The pad's page-back
  // then clamps the offset at 0.
  Key(kPageUp);
  EXPECT_EQ(table->ScrollOffset(), last - 4 * pitch) << "paged from the button below";
  Pad(KUI_PAD_PAGEBACK);
  EXPECT_EQ(table->ScrollOffset(), 0);
  EXPECT_EQ(table->SelectedItem(), 7) << "the selection stays the game's";
  for (const kui_TEvent& e : Drain()) EXPECT_NE(e.gSource, table) << "no row chosen";
}

// A page is the four rows in view. PageDown goes 0 → 4 → 8 and then stops at 9, the last row.
// PageUp goes back four, from 9 to 5.
TEST_F(FocusGadgetsTest, PageKeysChooseARowAViewAwayInATableToChooseFrom) {
  kui_TTable* table = kui_TTable::Create("tbl", 100, 100, 110, "Track", 200, nullptr, 0, 20, 1, panel_);
  for (int row = 0; row < 10; ++row) table->AddItem({"track " + std::to_string(row)});
  table->SelectItem(0);
  Frame();
  Key(kPageDown);
  EXPECT_EQ(table->SelectedItem(), 4);
  Key(kPageDown);
  Key(kPageDown);
  EXPECT_EQ(table->SelectedItem(), 9) << "the last row, no further";
  EXPECT_GT(table->ScrollOffset(), 0) << "and in view";
  Key(kPageUp);
  EXPECT_EQ(table->SelectedItem(), 5);
}

// The caret starts at the end of "Ab", so typing "c" gives "Abc". Left moves the caret before c,
// and "x" is inserted there.
TEST_F(FocusGadgetsTest, EnterStartsTypingInAFieldWhichThenHasTheKeys) {
  kui_TTextField* field = kui_TTextField::Create("txt", "Ab", 100, 100, 200, 22, 0, panel_);
  kui_TButton* ok = kui_TButton::Create("btn_ok", "OK", 100, 200, 100, 30, panel_);
  Frame();
  EXPECT_EQ(kui_GUI::FocusedGadget(), ok) << "the first visit passes the field by, so that Enter goes on";
  Key(kUp);
  Key(kEnter);
  EXPECT_TRUE(field->Editing());
  Type("c");
  Key(kLeft);
  Type("x");
  EXPECT_EQ(field->GetText(), "Abxc") << "the caret keys move the caret, not the ring";
  // While the field is being edited it keeps the arrow keys, so Down does not move the ring. Once
  // Enter ends the editing, the next Down reaches ok.
  Key(kDown);
  EXPECT_EQ(kui_GUI::FocusedGadget(), field) << "the ring waits on the field";
  Key(kEnter);
  EXPECT_FALSE(field->Editing());
  Key(kDown);
  EXPECT_EQ(kui_GUI::FocusedGadget(), ok);
}

// The first ACCEPT opens the field for editing and shows the on-screen keyboard. The ACCEPTs after
// that type the key under the keyboard's cursor.
TEST_F(FocusGadgetsTest, APadOnAFieldOpensTheOnScreenKeyboardThatTypesAName) {
  kui_TTextField* field = kui_TTextField::Create("txt", "", 100, 100, 200, 22, 0, panel_);
  Frame();
  Pad(KUI_PAD_ACCEPT);
  ASSERT_TRUE(field->Editing());
  ASSERT_TRUE(kui_GUI::OnScreenKeyboardOpen());
  // The keyboard opens on Q (the row under the digits): Q, then right to W, then down to S.
  Pad(KUI_PAD_ACCEPT);
  Pad(KUI_PAD_RIGHT);
  Pad(KUI_PAD_ACCEPT);
  Pad(KUI_PAD_DOWN);
  Pad(KUI_PAD_ACCEPT);
  EXPECT_EQ(field->GetText(), "QWS");
  Pad(KUI_PAD_BACK);
  EXPECT_EQ(field->GetText(), "QW") << "B deletes";
  // Down to the last row: Aa turns the letters small.
  Pad(KUI_PAD_DOWN);
  Pad(KUI_PAD_DOWN);
  Pad(KUI_PAD_ACCEPT);
  // The Aa key has made the letters small, so the key reached by Up from the last row types a
  // small z.
  Pad(KUI_PAD_UP);
  Pad(KUI_PAD_ACCEPT);
  EXPECT_EQ(field->GetText(), "QWz");
  Drain();
  // Done, at the right end of the last row (left of Aa, round the end), ends the typing as
  // Enter does.
  Pad(KUI_PAD_DOWN);
  Pad(KUI_PAD_LEFT);
  Pad(KUI_PAD_ACCEPT);
  EXPECT_FALSE(field->Editing());
  EXPECT_FALSE(kui_GUI::OnScreenKeyboardOpen());
  // Finishing with Done posts exactly one action event, and its gExtra holds the finished text as
  // a std::string.
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].gID, KUI_EVENT_GADGETACTION);
  EXPECT_EQ(std::any_cast<std::string>(events[0].gExtra), "QWz");
}

// The pad opens the on-screen keyboard, but Type() and Enter come from the real keyboard. The
// Frame() before the last check lets the on-screen keyboard's closing take effect.
TEST_F(FocusGadgetsTest, TheKeyboardStillTypesWhileTheOnScreenOneIsOpen) {
  kui_TTextField* field = kui_TTextField::Create("txt", "", 100, 100, 200, 22, 0, panel_);
  Frame();
  Pad(KUI_PAD_ACCEPT);
  Type("Al");
  Key(kEnter);
  EXPECT_EQ(field->GetText(), "Al");
  EXPECT_FALSE(field->Editing());
  Frame();
  EXPECT_FALSE(kui_GUI::OnScreenKeyboardOpen()) << "Enter ended the typing and the keyboard with it";
}

}  // namespace
