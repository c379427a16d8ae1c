/*
 * Checks the bindings held in the global Controls and Controls2 arrays: ResolveBinding settles a
 * clash after one control is given a code, CheckControls repairs bindings that cannot work, and
 * ResetControls puts a player's defaults back. Current and Set copy player 1's array out and in;
 * each test sets the bindings it starts from, because the arrays outlive a test. Negative codes
 * are joystick inputs.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/control_bindings.h"
#include "core/controls.h"
#include "core/game_state.h"

namespace {

using Codes = std::array<int, kControlCount>;

Codes Current() {
  Codes codes{};
  for (int c = 0; c < kControlCount; ++c) codes[size_t(c)] = Controls[c];
  return codes;
}

void Set(const Codes& codes) {
  for (int c = 0; c < kControlCount; ++c) Controls[c] = codes[size_t(c)];
}

// Player 1's defaults, matched against kDefaultControls below; 27 is Escape, held by pause in slot
// 4.
constexpr Codes kDefaults = {37, 39, 38, 40, 27, 32, 88};

struct BindCase {
  const char* what;
  int control;
  int code;
  Codes after;
};

class ResolveBindingTest : public testing::TestWithParam<BindCase> {};

TEST_P(ResolveBindingTest, KeepsEveryBindingUsable) {
  Set(kDefaults);
  Controls[GetParam().control] = GetParam().code;
  ResolveBinding(GetParam().control);
  EXPECT_EQ(Current(), GetParam().after) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, ResolveBindingTest,
    testing::Values(BindCase{"Escape on steering unbinds it", kControlLeft, 27, {0, 39, 38, 40, 27, 32, 88}},
                    BindCase{"a key taken from another control unbinds the older", kControlShoot, 38,
                             {37, 39, 0, 40, 27, 32, 38}},
                    BindCase{"the pause key taken away gets Escape back", kControlBrake, 27, {37, 39, 38, 0, 27, 32, 88}},
                    BindCase{"pause moved to a steering key", kControlPause, 37, {0, 39, 38, 40, 37, 32, 88}},
                    BindCase{"a timed-out capture of pause", kControlPause, 0, {37, 39, 38, 40, 27, 32, 88}},
                    BindCase{"a joystick button", kControlShoot, -3, {37, 39, 38, 40, 27, 32, -3}}));

TEST(CheckControlsTest, WithoutAJoystickABrokenBindingResetsAllToTheKeyboard) {
  // Steering keys at 0 with no joystick reset the whole set to the keyboard defaults.
  Set({0, 0, 0, 0, 0, 32, 0});
  CheckControls(0);
  EXPECT_EQ(Current(), (Codes{37, 39, 38, 40, 27, 32, 88}));
  Set({37, 39, 38, 40, 27, 32, -1});
  CheckControls(0);
  EXPECT_EQ(Controls[kControlShoot], 88) << "a joystick button cannot work without a joystick";
}

TEST(CheckControlsTest, WithAJoystickItsBindingsStay) {
  // Codes as low as -100 stay while a joystick is present.
  Set({-100, -101, -1, -2, 27, 32, -3});
  CheckControls(1);
  EXPECT_EQ(Current(), (Codes{-100, -101, -1, -2, 27, 32, -3}));
}

// The two players' bindings together: one key drives one control of one player, Escape stays
// player 1's pause, and the same pad input on two players' own pads is two inputs.
class TwoPlayerBindings : public testing::Test {
 protected:
  void SetUp() override {
    Set(kDefaults);
    // Player 2 starts from ResetControls(2), and TearDown resets it again for the next test.
    ResetControls(2);
  }
  void TearDown() override { ResetControls(2); }
};

TEST_F(TwoPlayerBindings, PlayerTwoStartsOnWasdWithLeftShiftAndP) {
  EXPECT_EQ(Controls2[kControlLeft], 65);
  EXPECT_EQ(Controls2[kControlRight], 68);
  EXPECT_EQ(Controls2[kControlAccelerate], 87);
  EXPECT_EQ(Controls2[kControlBrake], 83);
  EXPECT_EQ(Controls2[kControlShoot], 160);
  EXPECT_EQ(Controls2[kControlPause], 80);
}

// Player 1's defaults were once written in three places with two shoot keys, one of them
// player 2's: a fresh game put both players' shoot on Left Shift.
TEST_F(TwoPlayerBindings, TheDefaultsShareNoKeyAndResetGivesThemBack) {
  for (int a = 0; a < kControlCount; ++a) {
    for (int b = 0; b < kControlCount; ++b) {
      // Unbound player-1 slots are skipped; any other shared code would give one key to both
      // players.
      if (kDefaultControls[a] != 0) {
        EXPECT_NE(kDefaultControls[a], kDefaultControls2[b]) << a << " and " << b;
      }
    }
  }
  EXPECT_EQ(kDefaults, (Codes{kDefaultControls[0], kDefaultControls[1], kDefaultControls[2], kDefaultControls[3],
                              kDefaultControls[4], kDefaultControls[5], kDefaultControls[6]}));
  // ResetControls(1) must restore every changed slot.
  Set(Codes{1, 2, 3, 4, 5, 32, 7});
  ResetControls(1);
  EXPECT_EQ(Current(), kDefaults);
}

TEST_F(TwoPlayerBindings, AKeyTakenByOnePlayerIsLetGoByTheOther) {
  Controls2[kControlShoot] = 88;  // X, player 1's shoot key
  // Resolving for player 2 clears player 1's shoot, which held the same key.
  ResolveBinding(kControlShoot, 2);
  EXPECT_EQ(Controls2[kControlShoot], 88);
  EXPECT_EQ(Controls[kControlShoot], 0);
  Controls[kControlLeft] = 65;  // A, player 2's left
  ResolveBinding(kControlLeft, 1);
  EXPECT_EQ(Controls2[kControlLeft], 0);
}

TEST_F(TwoPlayerBindings, EscapeIsNeverPlayerTwosAndPlayerOnesPauseKeepsIt) {
  Controls2[kControlPause] = 27;
  // Player 2's pause may not take Escape: it is unbound instead, and player 1 keeps it.
  ResolveBinding(kControlPause, 2);
  EXPECT_EQ(Controls2[kControlPause], 0);
  EXPECT_EQ(Controls[kControlPause], 27);
}

TEST_F(TwoPlayerBindings, TheSamePadButtonStaysWithBothPlayers) {
  // One pad button code stays with both players, since each reads it from their own pad.
  const int a = PadButtonCode(0);
  Controls[kControlAccelerate] = a;
  ResolveBinding(kControlAccelerate, 1);
  Controls2[kControlAccelerate] = a;
  ResolveBinding(kControlAccelerate, 2);
  EXPECT_EQ(Controls[kControlAccelerate], a);
  EXPECT_EQ(Controls2[kControlAccelerate], a);
}

TEST_F(TwoPlayerBindings, WithoutAJoystickPlayerTwosBrokenBindingsGoBackToTheKeyboard) {
  Controls2[kControlBrake] = -3;
  Controls2[kControlPause] = 0;
  // Without a joystick, player 2's joystick brake returns to its default, 83.
  CheckControls(0);
  EXPECT_EQ(Controls2[kControlBrake], 83);
}

}  // namespace
