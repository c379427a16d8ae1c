// The seven controls (left, right, accelerate, brake, pause, information, shoot), each
// bound to a key, a joystick button or a joystick axis direction, and their names.
#pragma once

#include <functional>
#include <string>

// Codes: 0 unbound; 1 .. 255 a key; -1 .. -99 joystick button -code - 1; -100 .. -105 the
// X, Y and Z axes below -0.4 / above 0.4; -200 .. -220 a gamepad's button (-200 - button);
// -300 .. -311 a gamepad's stick or trigger pushed past 0.4 (-300 - axis * 2, one less for
// the positive side). Gamepad codes read the pad of the player they belong to.
inline constexpr int kPadButtonCode = -200;
inline constexpr int kPadAxisCode = -300;
int PadButtonCode(int button);
int PadAxisCode(int axis, bool positive);
bool IsPadCode(int code);
// Something other than the players' hands holding the seven controls: a scripted driver
// playing a headless race, a replay. While one is set, ControlDown answers from it alone for
// the players it holds, so a ship is driven through exactly the states a keyboard would give.
class TControlSource {
 public:
  virtual ~TControlSource() = default;
  // 1 while player 1's or player 2's control is held this update.
  virtual int Down(int control, int player) const = 0;
  // Whether it holds this player's controls; a player it does not hold keeps the bindings.
  // A scripted driver sits in player 1's seat alone.
  virtual bool Holds(int player) const { return player == 1; }
};
// The source to answer ControlDown from; nullptr gives the controls back to the bindings.
void SetControlSource(const TControlSource* source);
const TControlSource* CurrentControlSource();
// A source for the scope's length, and the one before it back after.
class TControlSourceScope {
 public:
  explicit TControlSourceScope(const TControlSource* source) : before_(CurrentControlSource()) {
    SetControlSource(source);
  }
  ~TControlSourceScope() { SetControlSource(before_); }
  TControlSourceScope(const TControlSourceScope&) = delete;
  TControlSourceScope& operator=(const TControlSourceScope&) = delete;

 private:
  const TControlSource* before_;
};

// How many players sit at the controls: 1, or 2 in a race of two. It decides whose pad is
// whose: alone, player 1 has the first pad; two players, player 2 has the first pad (player 1
// the keyboard's cursor keys and the second pad, if there is one).
void SetPlayersAtControls(int players);
int PlayersAtControls();
// The players seated for the length of one race, and one player again when it ends, however
// it ends (finished, left from the pause screen, the window closed).
class TSeatedPlayers {
 public:
  explicit TSeatedPlayers(int players) { SetPlayersAtControls(players); }
  ~TSeatedPlayers() { SetPlayersAtControls(1); }
  TSeatedPlayers(const TSeatedPlayers&) = delete;
  TSeatedPlayers& operator=(const TSeatedPlayers&) = delete;
};
// The pad (0 the first) of player 1 or 2 now; -1 when that player has none.
int PadOfPlayer(int player);
// Player 1's bindings are Controls, player 2's Controls2.
int* BindingsOf(int player);
// Shakes player 1's or 2's pad at strength 0 .. 1 for ms milliseconds, unless Rumble is off
// or the player has no pad.
void RumblePlayerPad(int player, float strength, int ms);
// A player whose bindings name no gamepad input drives with the standard layout on the pad:
// left stick or d-pad to steer, right trigger or A to accelerate, left trigger or B to brake,
// X or right shoulder to shoot, Start to pause.
bool UsesStandardPadLayout(int player);

// 1 while the binding is active (or the control source holds the control). player 1 or 2.
int ControlDown(int control, int player = 1);
// 1 when the binding was pressed since it was last asked.
int ControlHit(int control, int player = 1);
// The binding as the player reads it.
std::string ControlName(int control, int player = 1);
// A binding code as the player reads it.
std::string BindingName(int code);

// Looks up the player's text for a text key; until the language file is read the key
// itself stands in.
using TextLookup = std::function<std::string(const std::string& key)>;
void SetControlTextLookup(TextLookup lookup);
// The name key of a key code ("key_ShiftRight"), empty for codes without a name.
std::string KeyNameKey(int code);
// Fills KeyNames with the texts of the name keys (through the lookup when given).
void BuildKeyNames(const TextLookup& lookup = nullptr);
