// The people in a race: a seat for player 1 and one for player 2. A seat is where a person
// sits: their player number, the ship they drive (none when nobody sits there), where the
// ship's controls come from (their own hands on the keys and pads, a script or a replay in
// their place, or the computer driver at the wheel), their part of the window with its camera,
// and what their heads-up display keeps between frames. How many people race is how many
// seats have a ship; nothing else counts them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "race/race_views.h"

class TCar;

enum class TSeatHands : uint8_t {
  // The keys and pads (through ControlDown).
  Own = 0,
  // The computer driver (a headless race, player 2's ship beside a scripted player 1, a
  // finished race).
  Computer = 1,
  // A scripted driver holds the controls in the person's place (through ControlDown).
  Script = 2,
  // A replay's recorded controls (through ControlDown).
  Replay = 3,
};

// What a seat's heads-up display keeps between frames: the lap and lap-time texts, made
// afresh from its ship each time and kept here so that their buffers are reused.
struct TSeatHud {
  std::string lapText;
  std::string lapTimeText = "--:--:--";
  // When the ship began to go the wrong way (race time); 0 while it goes the right way.
  int wrongWaySince = 0;
};

struct TSeat {
  explicit TSeat(int number = 1, TSeatHands from = TSeatHands::Own) : player(number), hands(from) {}

  // 1 or 2: the controller number of the seat's ship.
  int player = 1;
  TSeatHands hands = TSeatHands::Own;
  TRaceView view;
  TSeatHud hud;
};

inline constexpr int kSeatCount = 2;

// The seat of player 1 or 2; null for any other number.
TSeat* SeatOf(int player);
// The ship the seat's person drives; null when nobody sits there.
TCar* SeatShip(const TSeat& seat);
// How many people race: the seats with a ship (0, 1 or 2).
int SeatsTaken();
// True while the computer driver holds the wheel of that player's seat.
bool ComputerAtTheWheel(int player);
void SetSeatHands(int player, TSeatHands hands);
// Every seat's hands, player 1's first: kept by whoever lends the seats to other hands for a
// while (the computer at the wheel, a replay) and given back with SetAllSeatHands.
std::array<TSeatHands, kSeatCount> AllSeatHands();
void SetAllSeatHands(const std::array<TSeatHands, kSeatCount>& hands);
// The seat whose view is being updated or drawn (player 1's outside a split screen).
TSeat& ViewedSeat();
