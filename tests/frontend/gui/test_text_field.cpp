/*
 * Drives one text field through the GuiTest fixture's simulated clicks, key presses and queued
 * characters. The tests check where a click puts the caret and how the text scrolls to keep the
 * caret in view. They also cover what the editing keys do, which events and clicks end editing,
 * and how UTF-16 surrogate pairs become single UTF-8 characters. Every test starts from the field
 * SetUp places on a shown screen, and most first click inside the field to enter input mode.
 */
#include "frontend/gui/button.h"
#include "frontend/gui/panel.h"
#include "frontend/gui/text_chars.h"
#include "frontend/gui/text_field.h"
#include "gui_fixture.h"

namespace {

constexpr int kLeft = 37, kRight = 39, kEnd = 35, kHome = 36, kBackspace = 8, kDelete = 46, kEnter = 13, kTab = 9;

// A 100-pixel field at (100, 100) on a panel at the origin; characters are 12 pixels.
class TextFieldTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    kui_TScreen* screen = kui_TScreen::Create("screen", "");
    panel_ = kui_TPanel::Create("pan", 0, 0, 800, 600, nullptr);
    // The field starts with empty text at (100, 100) and is 100 x 20, so the clicks at y = 110
    // throughout land inside it.
    field_ = kui_TTextField::Create("txt_name", "", 100, 100, 100, 20, 0, panel_);
    screen->AddPanel(panel_);
    // The screen is shown last, after the panel and field are attached to it.
    kui_ShowScreen(screen, 0);
  }
  // Typed characters as the platform queues them: UTF-16 units.
  void TypeUnits(const std::vector<int>& units) {
    // All the units go into the queue before a single Frame, so they are handled together; calling
    // this once per frame splits a surrogate pair across frames, as one of the cases below does.
    input_.chars.insert(input_.chars.end(), units.begin(), units.end());
    Frame();
  }
  kui_TPanel* panel_ = nullptr;
  kui_TTextField* field_ = nullptr;
};

constexpr int kHigh = 0xD83D, kLow = 0xDE00;  // U+1F600 as a surrogate pair
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600 in UTF-8

TEST_F(TextFieldTest, AClickPutsTheCaretAtTheNearestCharacterBoundary) {
  field_->SetText("abcdef");
  struct TCase {
    int x;
    int caret;
  };
  // The text starts 3 pixels in: boundaries at 103, 115, 127, ...
  for (const TCase c : {TCase{100, 0}, TCase{108, 0}, TCase{109, 1}, TCase{115, 1}, TCase{121, 2}, TCase{171, 6},
                        TCase{180, 6}}) {
    // Boundaries sit at 103 + 12k. A click at 108 is 5 from 103 and 7 from 115, so it gives 0. A
    // click at 109 is 6 from both, and the tie gives 1; 121 likewise gives 2. Clicks before the
    // text give 0 and clicks past its end give 6.
    Click(c.x, 110);
    EXPECT_EQ(field_->gCursor, c.caret) << "click at " << c.x;
    // Each click, even on a field that is already editing, leaves it in input mode.
    EXPECT_EQ(field_->gMode, kui_TTextField::INPUT_MODE);
  }
}

TEST_F(TextFieldTest, TypingScrollsToKeepTheCaretFivePixelsInside) {
  Click(150, 110);
  // The click at x = 150 lies past the end of the empty text, so typing starts at caret 0.
  Type("abcdefghijk");  // 132 pixels in a 100-pixel field
  EXPECT_EQ(field_->GetText(), "abcdefghijk");
  EXPECT_EQ(field_->gCursor, 11);
  EXPECT_EQ(field_->gCX, 132);
  // gTX is the field width less 5, less the caret's pixel offset: 100 - 5 - 132 = -37.
  EXPECT_EQ(field_->gTX, 95 - 132);
  // A click on the scrolled text counts from where the text now stands.
  Click(103 + (95 - 132) + 12 * 5 + 2, 110);
  EXPECT_EQ(field_->gCursor, 5);
  // Going home scrolls back only as far as needed.
  Key(kHome);
  EXPECT_EQ(field_->gCursor, 0);
  // The scroll stops at 0 and does not go positive, since the caret at pixel 0 is already in view.
  EXPECT_EQ(field_->gTX, 0);
}

TEST_F(TextFieldTest, KeysMoveTheCaretAndEditAroundIt) {
  Click(150, 110);
  Type("abcd");
  // "abcd" with the caret at 4, moved back to 2; Backspace removes the 'b' before it and leaves
  // the caret at 1.
  Key(kLeft);
  Key(kLeft);
  Key(kBackspace);
  EXPECT_EQ(field_->GetText(), "acd");
  EXPECT_EQ(field_->gCursor, 1);
  // Delete removes the character after the caret, 'c', and the caret stays at 1.
  Key(kDelete);
  EXPECT_EQ(field_->GetText(), "ad");
  Key(kEnd);
  Type("\x01" "e");  // control characters are not typed
  EXPECT_EQ(field_->GetText(), "ade");
  // Right at the end of the text leaves the caret at 3.
  Key(kRight);
  EXPECT_EQ(field_->gCursor, 3);
  Key(kHome);
  // At caret 0, Left and Backspace both do nothing: the caret does not go negative and no text is
  // lost.
  Key(kLeft);
  Key(kBackspace);
  EXPECT_EQ(field_->gCursor, 0);
  EXPECT_EQ(field_->GetText(), "ade");
}

TEST_F(TextFieldTest, EnterOrTabEndsEditingWithTheText) {
  for (const int key : {kEnter, kTab}) {
    Click(150, 110);
    // Discards the events the click itself raised, so only the ending key's events are counted.
    Drain();
    Type("x");
    Key(key);
    const auto events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].gID, KUI_EVENT_GADGETACTION);
    // The action event's extra value carries the field's whole text as a std::string.
    EXPECT_EQ(std::any_cast<std::string>(events[0].gExtra), field_->GetText());
    EXPECT_EQ(field_->gMode, kui_TTextField::IDLE_MODE);
    EXPECT_EQ(kui_GUI::GetActiveGadget(), nullptr);
  }
  // The second pass clicks past the end of "x", so its 'x' is appended rather than inserted.
  EXPECT_EQ(field_->GetText(), "xx");
}

TEST_F(TextFieldTest, StartingToEditDropsKeysTypedBefore) {
  // A character queued before editing begins must not end up in the field.
  input_.chars.push_back('z');
  Click(150, 110);
  // Entering input mode flushes the platform's queued input once; the Frame after it then finds no
  // 'z' to type.
  EXPECT_EQ(input_.flushes, 1);
  Frame();
  EXPECT_EQ(field_->GetText(), "");
  Click(150, 110);  // already editing: nothing is flushed again
  EXPECT_EQ(input_.flushes, 1);
}

TEST_F(TextFieldTest, AClickElsewhereEndsEditingWithoutAnEvent) {
  Click(150, 110);
  Type("ab");
  Drain();
  // The point (500, 500) is on the panel but outside the field.
  Click(500, 500);
  EXPECT_EQ(field_->gMode, kui_TTextField::IDLE_MODE);
  EXPECT_EQ(kui_GUI::GetActiveGadget(), nullptr);
  EXPECT_TRUE(Drain().empty());
  Type("c");
  // With no active gadget, the typed 'c' reaches no field.
  EXPECT_EQ(field_->GetText(), "ab");
}

// The press that ends the editing is the button's: Save after typing a name is one click.
TEST_F(TextFieldTest, AClickOnAButtonWhileEditingPressesTheButton) {
  // The button covers (300..400, 300..330), and the held click at (350, 315) is inside it.
  kui_TButton* save = kui_TButton::Create("btn_save", "Save", 300, 300, 100, 30, panel_);
  Click(150, 110);
  Type("Loop");
  Drain();
  HeldClick(350, 315);
  EXPECT_EQ(field_->gMode, kui_TTextField::IDLE_MODE);
  bool selected = false;
  // Looks for a select event from this button among everything raised since the field was editing.
  for (const kui_TEvent& event : Drain()) selected = selected || (event.gID == KUI_EVENT_GADGETSELECT && event.gSource == save);
  EXPECT_TRUE(selected) << "the first click on the button was swallowed";
  EXPECT_EQ(field_->GetText(), "Loop");
}

TEST_F(TextFieldTest, ASurrogatePairIsTypedAsOneCharacterAndErasedWhole) {
  Click(150, 110);
  // Four units make three characters: 'a', the pair joined into one code point, then 'b'.
  TypeUnits({'a', kHigh, kLow, 'b'});
  EXPECT_EQ(field_->GetText(), "a" + kGrin + "b");
  EXPECT_EQ(kui_Chars(field_->GetText()).size(), 3u);
  // The caret counts characters, not UTF-8 bytes or UTF-16 units: 3 rather than 6 or 4.
  EXPECT_EQ(field_->gCursor, 3);
  Key(kLeft);
  // Left moves the caret from 3 to 2, just after the pair, and Backspace removes all four of its
  // UTF-8 bytes together.
  Key(kBackspace);
  EXPECT_EQ(field_->GetText(), "ab");
  EXPECT_EQ(field_->gCursor, 1);
}

TEST_F(TextFieldTest, SurrogatesWithoutTheirPartnerAreNotTyped) {
  const struct {
    const char* what;
    std::vector<std::vector<int>> frames;
    std::string text;
  } cases[] = {
      {"a pair split over two frames", {{'x', kHigh}, {kLow}}, "x" + kGrin},
      {"a high surrogate before a letter", {{kHigh, 'x'}}, "x"},
      {"a low surrogate alone", {{kLow, 'x'}}, "x"},
      {"two high surrogates, then a low", {{kHigh, kHigh, kLow}}, kGrin},
      {"a high surrogate before a control code", {{kHigh, 1, kLow, 'x'}}, "x"},
  };
  for (const auto& c : cases) {
    field_->SetText("");
    Click(150, 110);
    for (const std::vector<int>& units : c.frames) TypeUnits(units);
    EXPECT_EQ(field_->GetText(), c.text) << c.what;
    // Enter ends each case's editing, so the next case's click starts a fresh edit on the cleared
    // field.
    Key(kEnter);
  }
}

TEST_F(TextFieldTest, SetTextKeepsTheCaretWithinTheText) {
  field_->SetText("abcdef");
  field_->SetCursor(6);
  field_->SetText("ab");
  // SetText clamps a caret that lies past the new text to its end, here 2 characters, and the
  // caret's pixel offset becomes 2 x 12 = 24.
  EXPECT_EQ(field_->gCursor, 2);
  EXPECT_EQ(field_->gCX, 24);
}

}  // namespace
