// The controls read from gamepads made by SDL's virtual joystick: the standard layout for a
// player without pad bindings, bound pad inputs and their names, whose pad is whose with one
// or two players, and the second player's own bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/control_bindings.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "platform/gamepads.h"
#include "platform/input.h"
#include "support/virtual_pad.h"

namespace {

// Each test starts both players from ResetControls, with the gamepads open. The bindings from
// before the test are saved here and put back in TearDown.
class PadControls : public testing::Test {
 protected:
  void SetUp() override {
    std::copy(std::begin(Controls), std::end(Controls), saved_);
    std::copy(std::begin(Controls2), std::end(Controls2), saved2_);
    ResetControls(1);
    ResetControls(2);
    OpenGamepads();
    InputStore().FlushKeys();
    BuildKeyNames();
  }
  // Returns to one player before closing the pads, then restores both players' bindings.
  void TearDown() override {
    SetPlayersAtControls(1);
    CloseGamepads();
    std::copy(std::begin(saved_), std::end(saved_), Controls);
    std::copy(std::begin(saved2_), std::end(saved2_), Controls2);
    SetControlTextLookup(nullptr);
  }
  static void Key(int id, int code) { InputStore().OnEvent({id, code, 0, 0}); }

  int saved_[kControlCount] = {};
  int saved2_[kControlCount] = {};
};

// One input of the standard layout. Depending on isAxis, input is an SDL axis or an SDL button;
// value is used only for an axis; control is the control expected to be down, or -1 when none
// should be.
struct LayoutCase {
  const char* what;
  bool isAxis;
  int input;
  float value;
  int control;
};

class StandardLayout : public PadControls, public testing::WithParamInterface<LayoutCase> {};

// Every control must be up before the input, and only the expected one may be down after it. With
// control -1 no control matches, so all of them must stay up.
TEST_P(StandardLayout, DrivesAPlayerWithoutPadBindings) {
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  const LayoutCase& c = GetParam();
  for (int control = 0; control < kControlCount; ++control) EXPECT_EQ(ControlDown(control), 0) << c.what;
  if (c.isAxis) {
    pad.Axis(c.input, c.value);
  } else {
    pad.Button(c.input, true);
  }
  for (int control = 0; control < kControlCount; ++control) {
    EXPECT_EQ(ControlDown(control), control == c.control ? 1 : 0) << c.what << ", control " << control;
  }
  EXPECT_EQ(ControlDown(c.control, 2), 0) << "player 2 has no pad of their own alone";
}

// Left and right come from both the stick and the d-pad, accelerate and brake from a trigger or a
// face button, shoot from X or the right shoulder, and pause from Start. A stick at 0.3 drives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StandardLayout,
    testing::Values(LayoutCase{"left stick left", true, SDL_CONTROLLER_AXIS_LEFTX, -0.8f, kControlLeft},
                    LayoutCase{"left stick right", true, SDL_CONTROLLER_AXIS_LEFTX, 0.8f, kControlRight},
                    LayoutCase{"d-pad left", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, kControlLeft},
                    LayoutCase{"d-pad right", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, kControlRight},
                    LayoutCase{"right trigger", true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8f, kControlAccelerate},
                    LayoutCase{"A", false, SDL_CONTROLLER_BUTTON_A, 0, kControlAccelerate},
                    LayoutCase{"left trigger", true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8f, kControlBrake},
                    LayoutCase{"B", false, SDL_CONTROLLER_BUTTON_B, 0, kControlBrake},
                    LayoutCase{"X", false, SDL_CONTROLLER_BUTTON_X, 0, kControlShoot},
                    LayoutCase{"right shoulder", false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, kControlShoot},
                    LayoutCase{"Start", false, SDL_CONTROLLER_BUTTON_START, 0, kControlPause},
                    LayoutCase{"a stick barely off centre", true, SDL_CONTROLLER_AXIS_LEFTX, 0.3f, -1}));

// Tap presses and releases Start, and ControlHit reports the pause only once. The keyboard is
// still read alongside the pad.
TEST_F(PadControls, StartPausesOncePerPressAndTheKeysStillWork) {
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  pad.Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(ControlHit(kControlPause), 1);
  EXPECT_EQ(ControlHit(kControlPause), 0);
  Key(kEventKeyDown, 37);
  EXPECT_EQ(ControlDown(kControlLeft), 1) << "the keyboard drives beside the pad";
  Key(kEventKeyUp, 37);
}

// Once the player's bindings hold pad codes, UsesStandardPadLayout is false. The standard layout's
// A no longer accelerates; only the bound Y and the right stick act.
TEST_F(PadControls, BoundPadInputsReplaceTheStandardLayoutAndReadByTheirNames) {
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  Controls[kControlAccelerate] = PadButtonCode(SDL_CONTROLLER_BUTTON_Y);
  // PadAxisCode's second argument chooses the side of the axis: false on RIGHTX is the push to the
  // left, as its name further down shows.
  Controls[kControlLeft] = PadAxisCode(SDL_CONTROLLER_AXIS_RIGHTX, false);
  EXPECT_FALSE(UsesStandardPadLayout(1));
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(ControlDown(kControlAccelerate), 0) << "A is no longer the player's with a layout of their own";
  pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_EQ(ControlDown(kControlAccelerate), 1);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, -0.9f);
  EXPECT_EQ(ControlDown(kControlLeft), 1);
  // Pad names pass through the text lookup, shown here wrapped in angle brackets. BindingName
  // names a code without binding it.
  SetControlTextLookup([](const std::string& key) { return "<" + key + ">"; });
  EXPECT_EQ(ControlName(kControlAccelerate), "<tla_PadY>");
  EXPECT_EQ(ControlName(kControlLeft), "<tla_PadRightStickLeft>");
  EXPECT_EQ(BindingName(PadAxisCode(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true)), "<tla_PadRightTrigger>");
  EXPECT_EQ(BindingName(PadButtonCode(SDL_CONTROLLER_BUTTON_DPAD_UP)), "<tla_PadDpadUp>");
}

// With one player, that player takes pad 0 and player 2 has none. With two players, player 2 gets
// pad 0 and player 1 gets pad 1.
TEST_F(PadControls, WithTwoPlayersTheFirstPadIsPlayerTwosAndTheSecondPlayerOnes) {
  TVirtualPad first(true, "First");
  TVirtualPad second(true, "Second");
  ASSERT_TRUE(first.Ready() && second.Ready()) << SDL_GetError();
  EXPECT_EQ(PadOfPlayer(1), 0);
  EXPECT_EQ(PadOfPlayer(2), -1);
  SetPlayersAtControls(2);
  EXPECT_EQ(PadOfPlayer(1), 1);
  EXPECT_EQ(PadOfPlayer(2), 0);
  first.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(ControlDown(kControlAccelerate, 2), 1);
  EXPECT_EQ(ControlDown(kControlAccelerate, 1), 0);
  // Unplugging pad 1 leaves player 1 without a pad, while player 2 keeps pad 0.
  second.Unplug();
  EXPECT_EQ(PadOfPlayer(1), -1) << "player 1 is left with the keyboard";
  EXPECT_EQ(PadOfPlayer(2), 0);
}

// After ResetControls(2), player 2 accelerates with 87 and shoots with 160, and neither key moves
// player 1.
TEST_F(PadControls, PlayerTwoDrivesByTheirOwnKeys) {
  SetPlayersAtControls(2);
  Key(kEventKeyDown, 87);  // W
  EXPECT_EQ(ControlDown(kControlAccelerate, 2), 1);
  EXPECT_EQ(ControlDown(kControlAccelerate, 1), 0);
  Key(kEventKeyUp, 87);
  Key(kEventKeyDown, 160);  // Left Shift
  EXPECT_EQ(ControlDown(kControlShoot, 2), 1);
  EXPECT_EQ(ControlDown(kControlShoot, 1), 0) << "player 1 shoots with X";
  Key(kEventKeyUp, 160);
}

}  // namespace
