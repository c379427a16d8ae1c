// Gamepads through SDL's own virtual joystick: arrival and departure, the standard buttons
// and sticks, the menu moves, and a joystick without a mapping left to the raw reader.
#include <gtest/gtest.h>

#include "platform/gamepads.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "support/virtual_pad.h"

namespace {

class Gamepads : public testing::Test {
 protected:
  // Opens and polls once, then drains any notices left from earlier, so each test sees only its
  // own pads arrive.
  void SetUp() override {
    OpenGamepads();
    PollSystem();
    TPadNotice stale;
    while (TakePadNotice(stale)) {
    }
  }
  void TearDown() override { CloseGamepads(); }
};

TEST_F(Gamepads, APadArrivesIsReadByItsStandardNamesAndLeaves) {
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  TPadNotice notice;
  ASSERT_TRUE(TakePadNotice(notice));
  EXPECT_TRUE(notice.connected);
  ASSERT_EQ(PadCount(), 1);
  EXPECT_FALSE(notice.name.empty());
  EXPECT_EQ(notice.name, PadName(0)) << "the notice names the pad as SDL does";
  EXPECT_FALSE(TakePadNotice(notice)) << "one notice per pad";

  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(PadButtonDown(0, SDL_CONTROLLER_BUTTON_A), 1);
  EXPECT_EQ(PadButtonDown(0, SDL_CONTROLLER_BUTTON_B), 0);
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  // A press and release followed by a tap give 2 hits in total.
  pad.Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(PadButtonHit(0, SDL_CONTROLLER_BUTTON_A), 2);
  EXPECT_EQ(PadButtonHit(0, SDL_CONTROLLER_BUTTON_A), 0) << "reading resets the count";

  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  EXPECT_LT(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX), -0.9f);
  EXPECT_GT(PadAxis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.9f);
  EXPECT_NEAR(PadAxis(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f, 0.01f) << "a trigger at rest";
  // The held input is reported as kPadAxisHeld plus twice the axis index for the stick pushed
  // left, past the 0.5 threshold.
  EXPECT_EQ(PadInputHeld(0.5f), kPadAxisHeld + SDL_CONTROLLER_AXIS_LEFTX * 2) << "the stick, pushed left";

  pad.Unplug();
  ASSERT_TRUE(TakePadNotice(notice));
  EXPECT_FALSE(notice.connected);
  EXPECT_EQ(PadCount(), 0);
  // After unplugging, index 0 reads as released with a centred axis rather than failing.
  EXPECT_EQ(PadButtonDown(0, SDL_CONTROLLER_BUTTON_A), 0) << "a pad that went reads as released";
  EXPECT_EQ(PadAxis(0, SDL_CONTROLLER_AXIS_LEFTX), 0.0f);
}

TEST_F(Gamepads, TheDpadTheStickAButtonsCountAsMenuMovesOncePerPush) {
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  // Presses left from the pad's arrival are dropped before counting menu moves.
  FlushPads();
  pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad.Tap(SDL_CONTROLLER_BUTTON_A);
  pad.Tap(SDL_CONTROLLER_BUTTON_B);
  // The stick held over: one move, however long; back to the middle and over again: another.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9f);
  // The stick counts 2 rightward moves: 0.9 then 1.0 is one push, and returning to 0 lets 0.9
  // count again.
  EXPECT_EQ(PadMenuHit(TPadMenu::kDown), 1);
  EXPECT_EQ(PadMenuHit(TPadMenu::kAccept), 1);
  EXPECT_EQ(PadMenuHit(TPadMenu::kBack), 1);
  EXPECT_EQ(PadMenuHit(TPadMenu::kRight), 2);
  EXPECT_EQ(PadMenuHit(TPadMenu::kUp), 0);
  pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  FlushJoy();
  EXPECT_EQ(PadMenuHit(TPadMenu::kUp), 0) << "the game's flush drops the pads' presses too";
}

TEST_F(Gamepads, AJoystickWithoutAMappingIsAnnouncedAndReadRaw) {
  // Passing false makes a joystick with no mapping: it is announced but absent from PadCount, and
  // only JoyDown reads its buttons.
  TVirtualPad stick(false, "");
  ASSERT_TRUE(stick.Ready()) << SDL_GetError();
  TPadNotice notice;
  ASSERT_TRUE(TakePadNotice(notice));
  EXPECT_TRUE(notice.connected);
  EXPECT_EQ(PadCount(), 0) << "no standard names without a mapping";
  stick.Button(3, true);
  SDL_Delay(2);  // the raw reader samples at most once a millisecond
  EXPECT_EQ(JoyDown(3), 1) << "the raw reader has it";
  stick.Button(3, false);
}

TEST_F(Gamepads, TwoPadsAreNumberedInTheOrderTheyCame) {
  TVirtualPad first(true, "First Pad");
  TVirtualPad second(true, "Second Pad");
  ASSERT_TRUE(first.Ready() && second.Ready()) << SDL_GetError();
  ASSERT_EQ(PadCount(), 2);
  second.Button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_EQ(PadButtonDown(1, SDL_CONTROLLER_BUTTON_X), 1);
  EXPECT_EQ(PadButtonDown(0, SDL_CONTROLLER_BUTTON_X), 0);
  first.Unplug();
  EXPECT_EQ(PadCount(), 1);
  // Unplugging the first pad shifts the second to index 0, so pad numbers follow the arrival order
  // of the pads still present.
  EXPECT_EQ(PadButtonDown(0, SDL_CONTROLLER_BUTTON_X), 1) << "the second pad moves up to first";
}

}  // namespace
