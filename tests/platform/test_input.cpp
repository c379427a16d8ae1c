// The polled store fed by synthetic SDL events, and the joystick port over a stand-in device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <iterator>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "platform/key_codes.h"
#include "platform/sdl_events.h"

namespace {

// The key state follows the type, and sym is the current layout's key for the scancode. Tests that
// care about the layout overwrite sym afterwards.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  return event;
}

class SdlInput : public testing::Test {
 protected:
  // Each test drains anything still queued by polling, drops held keys, mouse buttons and hits,
  // and reads AppTerminate once, so a close request left over from an earlier test is already
  // consumed.
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    PollSystem();
    FlushKeys();
    FlushMouse();
    AppTerminate();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  // SDL_PushEvent returns 1 when the event is queued. The tests then query without polling in
  // between, so the query functions must read what was pushed.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
};

}  // namespace

// The first press counts as a hit, and the twenty auto-repeat key-downs after it add nothing.
// After the release, a down, up, down sequence gives two hits: each fresh press counts even when
// it is released before anything reads it. The left arrow maps to code 37.
TEST_F(SdlInput, HoldingAKeyGivesOneHitHoweverLongItRepeats) {
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  for (int i = 0; i < 20; ++i) Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, true));
  EXPECT_EQ(KeyDown(37), 1);
  EXPECT_EQ(KeyHit(37), 1);
  EXPECT_EQ(KeyHit(37), 0) << "reading resets the count";
  Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
  EXPECT_EQ(KeyDown(37), 0);
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_LEFT));
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
  EXPECT_EQ(KeyHit(37), 2);
}

TEST_F(SdlInput, ShiftControlAndAltReportTheirSide) {
  // The left and right shift, control and alt keys map to codes 160 to 165, and the generic codes
  // 16, 17 and 18 must stay 0 while any of them is held.
  const std::pair<SDL_Scancode, int> sides[] = {{SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161},
                                                {SDL_SCANCODE_LCTRL, 162},  {SDL_SCANCODE_RCTRL, 163},
                                                {SDL_SCANCODE_LALT, 164},   {SDL_SCANCODE_RALT, 165}};
  for (const auto& [scancode, code] : sides) {
    Push(KeyEvent(SDL_KEYDOWN, scancode));
    EXPECT_EQ(KeyDown(code), 1) << code;
    EXPECT_EQ(KeyDown(16) + KeyDown(17) + KeyDown(18), 0) << "never the generic code";
    // Releasing each key before the next keeps one side's check from seeing the previous key still
    // held.
    Push(KeyEvent(SDL_KEYUP, scancode));
  }
}

// A German and a French keyboard: each key event carries the layout's character for the
// key's place. The code stays the place's (bindings do not move with the layout); the name
// is what the key prints.
TEST_F(SdlInput, PunctuationKeysAreNamedByWhatTheLayoutPrints) {
  // The scancode is the key's place and printed is the character the layout's event carries. For
  // example, the German semicolon place carries 0xF6 yet still reads as code 186, with the printed
  // name "Ö".
  struct LayoutKey {
    SDL_Scancode scancode;
    SDL_Keycode printed;
    int code;
    const char* name;
  };
  const LayoutKey german[] = {
      {SDL_SCANCODE_SEMICOLON, 0xF6, 186, "Ö"},  {SDL_SCANCODE_LEFTBRACKET, 0xFC, 219, "Ü"},
      {SDL_SCANCODE_APOSTROPHE, 0xE4, 222, "Ä"}, {SDL_SCANCODE_MINUS, 0xDF, 189, "ß"},
      {SDL_SCANCODE_RIGHTBRACKET, '+', 221, "+"}, {SDL_SCANCODE_BACKSLASH, '#', 220, "#"},
      {SDL_SCANCODE_SLASH, '-', 191, "-"},        {SDL_SCANCODE_NONUSBACKSLASH, '<', 226, "<"},
  };
  const LayoutKey french[] = {
      {SDL_SCANCODE_APOSTROPHE, 0xF9, 222, "Ù"}, {SDL_SCANCODE_RIGHTBRACKET, '$', 221, "$"},
      {SDL_SCANCODE_LEFTBRACKET, '^', 219, "^"}, {SDL_SCANCODE_GRAVE, 0xB2, 192, "²"},
      {SDL_SCANCODE_SLASH, '!', 191, "!"},       {SDL_SCANCODE_MINUS, ')', 189, ")"},
  };
  // Both layouts run through one loop; copying each array into a vector gives the initializer list
  // a single element type.
  for (const auto& layout : {std::vector<LayoutKey>(std::begin(german), std::end(german)),
                             std::vector<LayoutKey>(std::begin(french), std::end(french))}) {
    for (const LayoutKey& key : layout) {
      SDL_Event event = KeyEvent(SDL_KEYDOWN, key.scancode);
      // Overwriting sym after KeyEvent is what makes the event look as if it came from that
      // layout.
      event.key.keysym.sym = key.printed;
      Push(event);
      EXPECT_EQ(KeyDown(key.code), 1) << key.name;
      EXPECT_EQ(PrintedKeyName(key.code), key.name);
      event.type = SDL_KEYUP;
      Push(event);
    }
  }
  // A letter (65) and an arrow (37) return an empty printed name.
  EXPECT_EQ(PrintedKeyName(65), "") << "letters keep their own names";
  EXPECT_EQ(PrintedKeyName(37), "");
}

// The keycode passed is SDLK_UNKNOWN, so each mapping comes from the scancode alone. Digits 0 to 9
// land on 48 to 57, keypad digits on 96 to 105, and an unknown scancode on 0.
TEST(KeyCodes, SdlKeysMapToWindowsVirtualKeys) {
  const std::pair<SDL_Scancode, int> keys[] = {
      {SDL_SCANCODE_UP, 38},    {SDL_SCANCODE_A, 65},       {SDL_SCANCODE_0, 48},       {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_F5, 116},   {SDL_SCANCODE_RETURN, 13},  {SDL_SCANCODE_ESCAPE, 27},  {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_KP_0, 96},  {SDL_SCANCODE_KP_9, 105},   {SDL_SCANCODE_MINUS, 189},  {SDL_SCANCODE_GRAVE, 192},
      {SDL_SCANCODE_NONUSBACKSLASH, 226}, {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_UNKNOWN, 0}};
  for (const auto& [scancode, code] : keys) {
    EXPECT_EQ(VirtualKeyCode(scancode, SDLK_UNKNOWN), code) << SDL_GetScancodeName(scancode);
  }
}

// SDL delivers typed text as UTF-8, and GetChar hands out UTF-16 units in order. The three
// characters of the text come out as 'a', 0xE9 and the surrogate pair 0xD83D, 0xDE00, because a
// character above 0xFFFF takes two units. The backspace key-down then queues its control code 8
// after the text, and an empty queue reads 0.
TEST_F(SdlInput, TypedTextQueuesUtf16UnitsAndEditingKeysTheirControlCodes) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "a\xC3\xA9\xF0\x9F\x98\x80", sizeof text.text.text);
  Push(text);
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 0xE9);
  EXPECT_EQ(GetChar(), 0xD83D);
  EXPECT_EQ(GetChar(), 0xDE00);
  EXPECT_EQ(GetChar(), 8);
  EXPECT_EQ(GetChar(), 0);
}

// Of 300 characters only the first 256 come back, in order: the last 44 are dropped, not the
// oldest, and the emptied queue reads 0.
TEST(InputStore, CharacterQueueHoldsTwoHundredAndFiftySixAndDropsTheRest) {
  TInputStore store;
  for (int i = 0; i < 300; ++i) store.OnEvent({kEventKeyChar, 1000 + i, 0, 0});
  for (int i = 0; i < 256; ++i) ASSERT_EQ(store.GetChar(), 1000 + i);
  EXPECT_EQ(store.GetChar(), 0);
}

// Codes 0, 256 and -3 fall outside 1 to 255. They are ignored on entry, and both KeyDown and
// KeyHit read 0 for them.
TEST(InputStore, OnlyKeyCodesOneTo255AreKept) {
  TInputStore store;
  for (int code : {0, 256, -3}) {
    store.OnEvent({kEventKeyDown, code, 0, 0});
    EXPECT_EQ(store.KeyDown(code), 0);
    EXPECT_EQ(store.KeyHit(code), 0);
  }
}

// SDL's right button is mouse button 2 here. The motion event replaces the position taken from the
// button event, so X and Y are 56 and 78. Wheel steps add up, 2 plus -3 giving -1, and FlushMouse
// resets that total and releases the buttons.
TEST_F(SdlInput, MouseButtonsPositionAndWheel) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  down.button.x = 12;
  down.button.y = 34;
  Push(down);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 56;
  move.motion.y = 78;
  Push(move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  Push(wheel);
  wheel.wheel.y = -3;
  Push(wheel);
  EXPECT_EQ(MouseDown(2), 1);
  EXPECT_EQ(MouseHit(2), 1);
  EXPECT_EQ(MouseDown(1), 0);
  EXPECT_EQ(MouseX(), 56);
  EXPECT_EQ(MouseY(), 78);
  EXPECT_EQ(MouseZ(), -1);
  FlushMouse();
  EXPECT_EQ(MouseZ(), 0);
  EXPECT_EQ(MouseDown(2), 0);
}

// Losing focus sets the suspended flag and flushes the keyboard, so the A pressed before it is
// neither down nor hit; regaining focus clears the flag. A close event makes AppTerminate return 1
// once and 0 after.
TEST_F(SdlInput, FocusLossFlushesAndCloseRequestReadsOnce) {
  Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  EXPECT_EQ(AppSuspended(), 1);
  EXPECT_EQ(KeyDown(65), 0);
  EXPECT_EQ(KeyHit(65), 0);
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(focus);
  EXPECT_EQ(AppSuspended(), 0);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  EXPECT_EQ(AppTerminate(), 1);
  EXPECT_EQ(AppTerminate(), 0);
}

// TranslateSdlEvent is given the game window's id and drops events tagged with another. Id 7
// checked against window 3 yields nothing; against window 7 it yields one key-down whose data is
// 65.
TEST(SdlEvents, EventsOfOtherWindowsAreDropped) {
  SDL_Event key = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A);
  key.key.windowID = 7;
  std::vector<TInputEvent> out;
  TranslateSdlEvent(key, 3, out);
  EXPECT_TRUE(out.empty());
  TranslateSdlEvent(key, 7, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, kEventKeyDown);
  EXPECT_EQ(out[0].data, 65);
}

// The id returned by AddInputListener is what RemoveInputListener takes. The emit after removal is
// not heard, so the count stays 1.
TEST(InputListeners, HearEveryEventUntilRemoved) {
  int heard = 0;
  const int id = AddInputListener([&](const TInputEvent& e) { heard += e.id == kEventMouseMove ? 1 : 0; });
  EmitInputEvent({kEventMouseMove, 0, 1, 2});
  RemoveInputListener(id);
  EmitInputEvent({kEventMouseMove, 0, 1, 2});
  EXPECT_EQ(heard, 1);
}

namespace {

// A joystick whose readings the test sets; counts how often it was sampled.
class FakeJoystick : public TJoystickDevice {
 public:
  // The device keeps pointers into the fixture, so the fixture's sample and counter must outlive
  // it. Sample copies whatever the test last set and counts each call.
  explicit FakeJoystick(TJoySample* sample, int* samples) : sample_(sample), samples_(samples) {}
  int Count() override { return 1; }
  bool Sample(TJoySample& out) override {
    ++*samples_;
    out = *sample_;
    return true;
  }

 private:
  TJoySample* sample_;
  int* samples_;
};

class Joystick : public testing::Test {
 protected:
  // A virtual clock starting at 0 puts sampling time under the test's control. The fake device is
  // installed for each test, then removed with nullptr, and the system clock is restored.
  void SetUp() override {
    UseVirtualClock(0);
    SetJoystickDevice(std::make_unique<FakeJoystick>(&sample_, &samples_));
  }
  void TearDown() override {
    SetJoystickDevice(nullptr);
    UseSystemClock();
  }
  // Setting or clearing the button's bit and then advancing the clock 1 ms lets the next query
  // take a fresh sample, since sampling happens at most once a millisecond.
  void Press(int button, bool down) {
    sample_.buttons = down ? (sample_.buttons | 1u << button) : (sample_.buttons & ~(1u << button));
    AdvanceVirtualClock(1);
  }
  TJoySample sample_;
  int samples_ = 0;
};

}  // namespace

// Each press and each release is seen by JoyDown because every Press moves the clock, so JoyHit
// returns 3 and then resets to 0. Button 16 still counts its press, while button 20 reports no hit
// even though its bit is set.
TEST_F(Joystick, HitsCountPressesPerButtonUntilRead) {
  for (int i = 0; i < 3; ++i) {
    Press(4, true);
    EXPECT_EQ(JoyDown(4), 1);
    Press(4, false);
    EXPECT_EQ(JoyDown(4), 0);
  }
  EXPECT_EQ(JoyHit(4), 3);
  EXPECT_EQ(JoyHit(4), 0);
  Press(16, true);
  EXPECT_EQ(JoyDown(16), 1);
  EXPECT_EQ(JoyHit(16), 1) << "the first seventeen buttons count presses";
  Press(20, true);
  EXPECT_EQ(JoyHit(20), 0);
}

// FlushJoy(-1) drops the counted hits. Button 2 is still held, and later samples do not count it
// as a new press without a release in between, so it stays down with no hit.
TEST_F(Joystick, FlushClearsHitsAndAHeldButtonGivesNoFreshHit) {
  Press(2, true);
  EXPECT_EQ(JoyDown(2), 1);
  FlushJoy(-1);
  AdvanceVirtualClock(5);
  EXPECT_EQ(JoyHit(2), 0);
  EXPECT_EQ(JoyDown(2), 1);
}

// The first JoyX takes a sample, and every query in the same millisecond reuses it whatever it
// asks. One more millisecond yields exactly one more sample.
TEST_F(Joystick, SamplesAtMostOnceAMillisecond) {
  JoyX();
  const int before = samples_;
  for (int i = 0; i < 10; ++i) JoyX(), JoyY(), JoyDown(0);
  EXPECT_EQ(samples_, before);
  AdvanceVirtualClock(1);
  JoyX();
  EXPECT_EQ(samples_, before + 1);
}

// axes[0] reads as X, axes[2] as Z, and the hat passes through unchanged. Port 1 reads 0, and
// JoyCount reports the device's Count of 1.
TEST_F(Joystick, AxesHatAndOtherPorts) {
  sample_.axes[0] = -0.5f;
  sample_.axes[2] = 0.75f;
  sample_.hat = 0.25f;
  AdvanceVirtualClock(1);
  EXPECT_FLOAT_EQ(JoyX(), -0.5f);
  EXPECT_FLOAT_EQ(JoyZ(), 0.75f);
  EXPECT_FLOAT_EQ(JoyHat(), 0.25f);
  EXPECT_EQ(JoyX(1), 0) << "only port 0 is read";
  EXPECT_EQ(JoyCount(), 1);
}

// The device range maps onto -1 to 1, so 0 gives -1 and 65535 gives 1. The middle of 0 to 65535 is
// 32767.5, so 32768 lands just above 0, hence the tolerance. An empty range, with min equal to
// max, gives 0.
TEST(JoystickAxis, NormalisesTheDeviceRangeToAboutMinusOneToOne) {
  EXPECT_FLOAT_EQ(NormaliseAxis(0, 0, 65535), -1.0f);
  EXPECT_FLOAT_EQ(NormaliseAxis(65535, 0, 65535), 1.0f);
  EXPECT_NEAR(NormaliseAxis(32768, 0, 65535), 0.0f, 1e-4);
  EXPECT_EQ(NormaliseAxis(5, 0, 0), 0.0f);
}

// No device is set here, so the default one is used. The hat reads -1 when absent, not 0.
TEST(JoystickAbsent, ReadsAsReleasedAndZero) {
  // With no joystick device SDL reports none; every query is released and 0.
  if (JoyCount() > 0) GTEST_SKIP() << "a real joystick is plugged in";
  EXPECT_EQ(JoyX(), 0);
  EXPECT_EQ(JoyDown(0), 0);
  EXPECT_EQ(JoyHit(0), 0);
  EXPECT_EQ(JoyHat(), -1);
}
