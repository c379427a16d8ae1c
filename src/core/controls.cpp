/*
 * Answers whether each control is held or was just pressed, taking it from a control source, from
 * the standard pad layout or from the player's binding code, and names bindings for display. The
 * range a code falls in picks the input kind, and PadOfPlayer maps players to pads by the seated
 * count. ControlHit keeps per-control axis state so an axis push counts once. BuildKeyNames must
 * run before plain keys have names.
 */
#include "core/controls.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/gamepads.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "core/game_state.h"

namespace {

// Sticks, triggers and joystick axes count as pushed only beyond 0.4 either way, so a stick
// resting near the centre reads as neither direction.
constexpr float kAxisThreshold = 0.4f;

TextLookup& Lookup() {
  static TextLookup lookup;
  return lookup;
}

std::string Text(const std::string& key) { return Lookup() ? Lookup()(key) : key; }

int Binding(int control, int player = 1) {
  // Controls out of range read as unbound (0).
  return control >= 0 && control < kControlCount ? BindingsOf(player)[control] : 0;
}

int PlayersSeated = 1;

// Gamepad codes: a button, or a stick or trigger pushed one way.
int PadCodeDown(int code, int pad) {
  // Codes from -200 down to -200 - kPadButtons + 1 are buttons: -205 reads button 5.
  if (code <= kPadButtonCode && code > kPadButtonCode - kPadButtons) return PadButtonDown(pad, kPadButtonCode - code);
  // Otherwise index = -300 - code: code -303 gives index 3, which is axis 1, and odd means the
  // positive side, held above 0.4. An index out of range reads 0.
  const int index = kPadAxisCode - code;
  if (index < 0 || index >= kPadAxes * 2) return 0;
  const float value = PadAxis(pad, index / 2);
  return index % 2 ? value > kAxisThreshold : value < -kAxisThreshold;
}

// The standard pad layout, control by control: buttons, and a stick or trigger direction.
struct TPadLayout {
  int buttons[2];
  // axisCode 0 means no axis; pad axis codes lie at -300 and below, so 0 is never one.
  int axisCode;
};
TPadLayout StandardLayout(int control) {
  constexpr int none = -1;
  switch (control) {
    case kControlLeft:
      // The left stick's X axis steers: the negative side left, the positive side right.
      return {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, none}, kPadAxisCode - SDL_CONTROLLER_AXIS_LEFTX * 2};
    case kControlRight:
      return {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, none}, kPadAxisCode - SDL_CONTROLLER_AXIS_LEFTX * 2 - 1};
    case kControlAccelerate:
      return {{SDL_CONTROLLER_BUTTON_A, none}, kPadAxisCode - SDL_CONTROLLER_AXIS_TRIGGERRIGHT * 2 - 1};
    case kControlBrake:
      return {{SDL_CONTROLLER_BUTTON_B, none}, kPadAxisCode - SDL_CONTROLLER_AXIS_TRIGGERLEFT * 2 - 1};
    case kControlShoot: return {{SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, 0};
    case kControlPause: return {{SDL_CONTROLLER_BUTTON_START, none}, 0};
    default: return {{none, none}, 0};
  }
}

int StandardPadDown(int control, int pad) {
  const TPadLayout layout = StandardLayout(control);
  for (const int button : layout.buttons) {
    if (button >= 0 && PadButtonDown(pad, button)) return 1;
  }
  return layout.axisCode != 0 && PadCodeDown(layout.axisCode, pad);
}

// Every press is read, so none stays behind to fire later.
int StandardPadHit(int control, int pad) {
  int hits = 0;
  for (const int button : StandardLayout(control).buttons) {
    if (button >= 0) hits += PadButtonHit(pad, button);
  }
  return hits;
}

int AxisBindingDown(int code) {
  switch (code) {
    case -100: return JoyX(0) < -kAxisThreshold;
    case -101: return JoyX(0) > kAxisThreshold;
    case -102: return JoyY(0) < -kAxisThreshold;
    case -103: return JoyY(0) > kAxisThreshold;
    case -104:
    case -105: {
      // A Z axis reading -1.1 or lower is not there at all.
      const float z = JoyZ(0);
      // Written as !(z > -1.1f), so a NaN reading also counts as no axis.
      if (!(z > -1.1f)) return 0;
      return code == -104 ? z < -kAxisThreshold : z > kAxisThreshold;
    }
    default: return 0;
  }
}

// Whether each control's axis binding was active when its hit was last asked.
std::array<int, kControlCount * 2>& AxisSeenDown() {
  // Slots 0 .. kControlCount - 1 are player 1's and the next kControlCount are player 2's. They
  // start at zero, so the first push after start counts as a hit.
  static std::array<int, kControlCount * 2> seen{};
  return seen;
}

struct KeyName {
  int code;
  const char* key;
};

// Names for key codes outside the digit, letter, numpad-digit and function-key ranges, which
// KeyNameKey builds by arithmetic; this table is searched one entry at a time.
constexpr KeyName kNamedKeys[] = {
    {1, "key_LeftMouseButton"}, {2, "key_RightMouseButton"}, {4, "key_MiddleMouseButton"}, {8, "key_Backspace"},
    {9, "key_Tab"}, {12, "key_Clear"}, {13, "key_Enter"}, {16, "key_Shift"}, {17, "key_Control"}, {18, "key_Alt"},
    {19, "key_Pause"}, {20, "key_CapsLock"}, {27, "key_Escape"}, {32, "key_Space"}, {33, "key_PageUp"},
    {34, "key_PageDown"}, {35, "key_End"}, {36, "key_Home"}, {37, "key_CursorLeft"}, {38, "key_CursorUp"},
    {39, "key_CursorRight"}, {40, "key_CursorDown"}, {41, "key_Select"}, {42, "key_Print"}, {43, "key_Execute"},
    {44, "key_Screen"}, {45, "key_Insert"}, {46, "key_Delete"}, {47, "key_Help"}, {91, "key_SyskeyLeft"},
    {92, "key_SyskeyRight"}, {106, "key_Numpad*"}, {107, "key_Numpad+"}, {108, "key_Numpad/"}, {109, "key_Numpad-"},
    {110, "key_Numpad."}, {111, "key_Numpad/"}, {144, "key_NumLock"}, {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"}, {161, "key_ShiftRight"}, {162, "key_ControlLeft"}, {163, "key_ControlRight"},
    {164, "key_AltKeyLeft"}, {165, "key_AltKeyRight"}, {186, "key_Semi-Colon"}, {187, "key_Equals"},
    {188, "key_Comma"}, {189, "key_Minus"}, {190, "key_Period"}, {191, "key_Slash"}, {192, "key_Tilde"},
    {219, "key_BracketOpen"}, {221, "key_BracketClose"}, {222, "key_Quote"}, {226, "key_Backslash"},
};

std::string AxisName(int code) {
  static const char* const kAxes[] = {" X", " Y", " Z", " R", " U"};
  // Codes -100 .. -109 name an axis by (-100 - code) / 2, with both directions named alike: -104
  // and -105 are both " Z". Codes -110 .. -113 are the hat's up, right, down and left.
  if (code <= -100 && code >= -109) return Text("tla_JoyAxis") + kAxes[(-100 - code) / 2];
  static const char* const kHat[] = {"Up", "Right", "Down", "Left"};
  if (code <= -110 && code >= -113) return Text("tla_JoyHat") + " " + Text(kHat[-110 - code]);
  return std::string();
}

// The standard names of a pad's buttons and of its sticks and triggers pushed one way.
constexpr const char* kPadButtonNames[] = {
    "tla_PadA", "tla_PadB", "tla_PadX", "tla_PadY", "tla_PadBack", "tla_PadGuide", "tla_PadStart",
    "tla_PadLeftStick", "tla_PadRightStick", "tla_PadLeftShoulder", "tla_PadRightShoulder", "tla_PadDpadUp",
    "tla_PadDpadDown", "tla_PadDpadLeft", "tla_PadDpadRight", "tla_PadMisc", "tla_PadPaddle1", "tla_PadPaddle2",
    "tla_PadPaddle3", "tla_PadPaddle4", "tla_PadTouchpad"};
constexpr const char* kPadAxisNames[] = {
    "tla_PadLeftStickLeft",  "tla_PadLeftStickRight", "tla_PadLeftStickUp",  "tla_PadLeftStickDown",
    "tla_PadRightStickLeft", "tla_PadRightStickRight", "tla_PadRightStickUp", "tla_PadRightStickDown",
    "tla_PadLeftTrigger",    "tla_PadLeftTrigger",    "tla_PadRightTrigger", "tla_PadRightTrigger"};
static_assert(std::size(kPadButtonNames) == kPadButtons && std::size(kPadAxisNames) == kPadAxes * 2);

std::string PadInputName(int code) {
  const int button = kPadButtonCode - code;
  // The index arithmetic matches PadCodeDown: -203 is button 3 and -303 is axis entry 3; any other
  // code gives an empty name.
  if (button >= 0 && button < kPadButtons) return Text(kPadButtonNames[button]);
  const int axis = kPadAxisCode - code;
  if (axis >= 0 && axis < kPadAxes * 2) return Text(kPadAxisNames[axis]);
  return std::string();
}

const TControlSource*& Source() {
  static const TControlSource* source = nullptr;
  return source;
}

}  // namespace

void SetControlSource(const TControlSource* source) { Source() = source; }

const TControlSource* CurrentControlSource() { return Source(); }

int PadButtonCode(int button) { return kPadButtonCode - button; }
int PadAxisCode(int axis, bool positive) { return kPadAxisCode - axis * 2 - (positive ? 1 : 0); }
// Every code at or below -200 counts, buttons and axes alike; the joystick axis and hat codes -100
// .. -113 do not.
bool IsPadCode(int code) { return code <= kPadButtonCode; }

void SetPlayersAtControls(int players) { PlayersSeated = players == 2 ? 2 : 1; }
int PlayersAtControls() { return PlayersSeated; }

int PadOfPlayer(int player) {
  // Two seated: player 2 takes pad 0 and player 1 pad 1. One seated: player 1 takes pad 0 and no
  // one else has a pad. A wanted pad at or beyond PadCount gives -1, so with one pad and two
  // players, player 1 has none.
  const int wanted = PlayersSeated == 2 ? (player == 2 ? 0 : 1) : (player == 1 ? 0 : -1);
  return wanted >= 0 && wanted < PadCount() ? wanted : -1;
}

int* BindingsOf(int player) { return player == 2 ? Controls2 : Controls; }

void RumblePlayerPad(int player, float strength, int ms) {
  const int pad = PadOfPlayer(player);
  if (Rumble && pad >= 0) RumblePad(pad, strength, ms);
}

bool UsesStandardPadLayout(int player) {
  const int* codes = BindingsOf(player);
  // Binding even one gamepad input turns the whole standard layout off for that player.
  return std::none_of(codes, codes + kControlCount, IsPadCode);
}

int ControlDown(int control, int player) {
  // A source that holds the player answers alone; neither bindings nor pads are read then.
  if (const TControlSource* source = Source(); source && source->Holds(player)) {
    return source->Down(control, player) ? 1 : 0;
  }
  // Only two people have keys and pads here; the others' controls come from a source.
  if (player != 1 && player != 2) return 0;
  const int code = Binding(control, player);
  const int pad = PadOfPlayer(player);
  // The standard layout is checked before the binding, so a player with keyboard bindings and a
  // pad can drive with both.
  if (pad >= 0 && UsesStandardPadLayout(player) && StandardPadDown(control, pad)) return 1;
  if (IsPadCode(code)) return pad >= 0 ? PadCodeDown(code, pad) : 0;
  if (code <= -100) return AxisBindingDown(code);
  if (code < 0) return JoyDown(-code - 1, 0);
  return KeyDown(code);
}

int ControlHit(int control, int player) {
  // Unlike ControlDown, no control source is asked here.
  const int code = Binding(control, player);
  const int pad = PadOfPlayer(player);
  // Computed before the branch on the code, so standard-layout presses are read on every call,
  // whatever the binding is.
  const int standard = pad >= 0 && UsesStandardPadLayout(player) ? StandardPadHit(control, pad) : 0;
  if (IsPadCode(code)) {
    const bool button = code > kPadButtonCode - kPadButtons;
    return (standard > 0 || (pad >= 0 && button && PadButtonHit(pad, kPadButtonCode - code) > 0)) ? 1 : 0;
  }
  if (code <= -100) {
    // An axis has no presses of its own: a hit is the axis moving into its direction
    // since the control was last asked.
    const int down = AxisBindingDown(code);
    const size_t seen = size_t(control + (player == 2 ? kControlCount : 0));
    // Example: a stick held over three calls gives 1, 0, 0; released and pushed again, it gives 1.
    const int hit = down && !AxisSeenDown()[seen];
    AxisSeenDown()[seen] = down;
    return hit || standard > 0 ? 1 : 0;
  }
  // Here the button index is clamped to 0 .. 15, so codes below -16 read button 15.
  if (code < 0) return (JoyHit(std::clamp(-code - 1, 0, 15), 0) > 0 || standard > 0) ? 1 : 0;
  return (KeyHit(code) > 0 || standard > 0) ? 1 : 0;
}

std::string ControlName(int control, int player) { return BindingName(Binding(control, player)); }

std::string BindingName(int code) {
  if (IsPadCode(code)) return PadInputName(code);
  if (code < -99) return AxisName(code);
  // Joystick buttons are shown counting from 1: code -1, read as button 0, is named with "1".
  if (code < 0) return Text("tla_JoyButton") + " " + std::to_string(-code);
  // A punctuation key is named by what the player's layout prints on it.
  if (std::string printed = PrintedKeyName(code); !printed.empty()) return printed;
  // Codes beyond KeyNames, or without a name key, give an empty text.
  return code < kKeyNameCount ? KeyNames[code] : std::string();
}

void SetControlTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

std::string KeyNameKey(int code) {
  // Digits 48 .. 57 give "key_0" .. "key_9", letters 65 .. 90 give "key_A" .. "key_Z", 96 .. 105
  // the numpad digits and 112 .. 123 "key_F1" .. "key_F12".
  if (code >= 48 && code <= 57) return "key_" + std::to_string(code - 48);
  if (code >= 65 && code <= 90) return std::string("key_") + char(code);
  if (code >= 96 && code <= 105) return "key_Numpad" + std::to_string(code - 96);
  if (code >= 112 && code <= 123) return "key_F" + std::to_string(code - 111);
  for (const KeyName& named : kNamedKeys) {
    if (named.code == code) return named.key;
  }
  return std::string();
}

void BuildKeyNames(const TextLookup& lookup) {
  for (int code = 0; code < kKeyNameCount; ++code) {
    const std::string key = KeyNameKey(code);
    // Without a lookup the key itself is stored, and codes without a key get an empty name.
    KeyNames[code] = key.empty() ? std::string() : (lookup ? lookup(key) : key);
  }
}
