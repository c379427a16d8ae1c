/*
 * Checks how the bindings in Controls turn keyboard keys, joystick axes and joystick buttons into
 * held readings (ControlDown) and once-per-press readings (ControlHit), and how ControlName and
 * KeyNames name each binding. The fixture runs on a virtual clock with a joystick device that
 * returns the fixture's joy_ sample. It saves Controls before each test and restores it after, so
 * a test may rebind any slot. After each joystick change the tests tick the clock before they read
 * a control.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "platform/key_codes.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_types.h"

namespace {

// Reports exactly one joystick, and on each Sample call copies whatever the pointed-to sample
// holds at that moment, so a test steers the joystick by writing to the fixture's joy_.
class StandInJoystick : public TJoystickDevice {
 public:
  explicit StandInJoystick(TJoySample* sample) : sample_(sample) {}
  int Count() override { return 1; }
  bool Sample(TJoySample& out) override {
    out = *sample_;
    return true;
  }

 private:
  TJoySample* sample_;
};

class ControlsTest : public testing::Test {
 protected:
  // Keys are flushed so that a key left down by an earlier test cannot fire here. BuildKeyNames()
  // with no lookup gives the plain key_ names these tests expect.
  void SetUp() override {
    UseVirtualClock(0);
    SetJoystickDevice(std::make_unique<StandInJoystick>(&joy_));
    std::copy(std::begin(Controls), std::end(Controls), saved_);
    InputStore().FlushKeys();
    BuildKeyNames();
  }
  // Undoes SetUp: restores the saved bindings, removes the joystick, drops any text lookup a test
  // set, and returns to the system clock.
  void TearDown() override {
    std::copy(std::begin(saved_), std::end(saved_), Controls);
    SetJoystickDevice(nullptr);
    SetControlTextLookup(nullptr);
    UseSystemClock();
  }
  // Writes one axis of the sample, then ticks the virtual clock by one millisecond, the same step
  // JoystickButtonBindings takes by hand between changing the joystick and reading a control.
  void SetJoy(int axis, float value) {
    joy_.axes[axis] = value;
    AdvanceVirtualClock(1);
  }
  // Feeds a key event straight into the input store, with the two trailing fields left at zero.
  static void Key(int id, int code) { InputStore().OnEvent({id, code, 0, 0}); }

  TJoySample joy_;
  // Copy of the whole Controls array, taken in SetUp and copied back in TearDown.
  int saved_[kControlCount] = {};
};

}  // namespace

// A binding of 0 is unbound: a key event carrying code 0 neither holds nor hits it, and it has an
// empty name.
TEST_F(ControlsTest, UnboundControlNeverFires) {
  Controls[2] = 0;
  Key(kEventKeyDown, 0);
  EXPECT_EQ(ControlDown(kControlAccelerate), 0);
  EXPECT_EQ(ControlHit(kControlAccelerate), 0);
  EXPECT_EQ(ControlName(2), "");
}

// ControlHit reports a held key only once; a second call while the key is still down gives 0.
TEST_F(ControlsTest, KeyBindingFollowsTheKey) {
  Controls[6] = 161;
  Key(kEventKeyDown, 161);
  EXPECT_EQ(ControlDown(kControlShoot), 1);
  EXPECT_EQ(ControlHit(kControlShoot), 1);
  EXPECT_EQ(ControlHit(kControlShoot), 0);
  EXPECT_EQ(ControlName(6), "key_ShiftRight");
  Key(kEventKeyUp, 161);
  EXPECT_EQ(ControlDown(kControlShoot), 0);
}

TEST_F(ControlsTest, AxisBindingsFireBeyondFourTenths) {
  struct Case {
    int code, axis;
    float value;
    int down;
  };
  const Case cases[] = {{-100, 0, -0.5f, 1}, {-100, 0, -0.3f, 0}, {-101, 0, 0.5f, 1}, {-101, 0, -0.5f, 0},
                        {-102, 1, -0.41f, 1}, {-103, 1, 0.9f, 1},  {-104, 2, -0.5f, 1}, {-105, 2, 0.5f, 1},
                        {-104, 2, -1.1f, 0},  {-104, 2, -2.0f, 0}, {-106, 3, 1.0f, 0}};
  for (const Case& c : cases) {
    Controls[0] = c.code;
    // Clearing the sample each round keeps the axis set by the previous case from lingering.
    joy_ = TJoySample();
    SetJoy(c.axis, c.value);
    EXPECT_EQ(ControlDown(kControlLeft), c.down) << c.code << " at " << c.value;
  }
}

// A hit needs the axis to move into its bound side again. Held at 0.9 it hits once, and only after
// the axis returns to 0 does the next 0.9 hit again.
TEST_F(ControlsTest, AxisHitIsTheMoveIntoItsDirection) {
  Controls[4] = -101;
  SetJoy(0, 0.9f);
  EXPECT_EQ(ControlHit(kControlPause), 1);
  EXPECT_EQ(ControlHit(kControlPause), 0) << "held: no second hit";
  SetJoy(0, 0.0f);
  EXPECT_EQ(ControlHit(kControlPause), 0);
  SetJoy(0, 0.9f);
  EXPECT_EQ(ControlHit(kControlPause), 1);
}

// Code -1 is read from bit 0 of the button mask, yet its name numbers the button as 1.
TEST_F(ControlsTest, JoystickButtonBindings) {
  Controls[3] = -1;  // button 0
  joy_.buttons = 1;
  AdvanceVirtualClock(1);
  EXPECT_EQ(ControlDown(kControlBrake), 1);
  EXPECT_EQ(ControlHit(kControlBrake), 1);
  EXPECT_EQ(ControlHit(kControlBrake), 0);
  EXPECT_EQ(ControlName(3), "tla_JoyButton 1");
}

// Only the tla_ texts pass through the lookup set here. Key names come from KeyNames, which SetUp
// built before this lookup existed, so they stay plain. Codes with no name, such as 3 and -114,
// give an empty string.
TEST_F(ControlsTest, NamesOfAxesHatsAndKeys) {
  SetControlTextLookup([](const std::string& key) { return key == "tla_JoyAxis" ? "Axis" : "<" + key + ">"; });
  const std::pair<int, std::string> names[] = {{-100, "Axis X"},           {-103, "Axis Y"},
                                               {-105, "Axis Z"},           {-106, "Axis R"},
                                               {-109, "Axis U"},           {-111, "<tla_JoyHat> <Right>"},
                                               {-114, ""},                 {-7, "<tla_JoyButton> 7"},
                                               {37, "key_CursorLeft"},     {3, ""},
                                               {65, "key_A"},              {123, "key_F12"},
                                               {105, "key_Numpad9"},       {226, "key_Backslash"}};
  for (const auto& [code, name] : names) {
    Controls[1] = code;
    EXPECT_EQ(ControlName(1), name) << code;
  }
}

// On a German keyboard the key right of L prints "Ö": its name says so in every language.
TEST_F(ControlsTest, APunctuationKeyIsNamedByTheLayoutsPrint) {
  Controls[1] = 186;
  NotePrintedKey(186, 0xF6);
  EXPECT_EQ(ControlName(1), "Ö");
  // Notes SDLK_UNKNOWN for code 186 before the test ends, so the printed character does not carry
  // over into later tests.
  NotePrintedKey(186, SDLK_UNKNOWN);
}

// BuildKeyNames passes each name key through the given lookup into KeyNames; codes with no name
// key, such as 3 and 299, stay empty. This test has no fixture, so its closing call with no lookup
// is what restores plain names for the tests after it.
TEST(KeyNames, AreBuiltFromTheNameKeysThroughTheLookup) {
  BuildKeyNames([](const std::string& key) { return "T:" + key; });
  EXPECT_EQ(KeyNames[161], "T:key_ShiftRight");
  EXPECT_EQ(KeyNames[48], "T:key_0");
  EXPECT_EQ(KeyNames[3], "");
  EXPECT_EQ(KeyNames[299], "");
  BuildKeyNames();
  EXPECT_EQ(KeyNames[32], "key_Space");
}
