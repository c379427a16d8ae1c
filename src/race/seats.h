// The people in a race: a seat for player 1 and one for player 2. A seat says where its
// ship's controls come from: the player's own hands (the keys and pads, or what holds them in
// the player's place, a script or a replay, through ControlDown), or the computer driver at
// the wheel (a headless race, player 2's ship beside a scripted player 1, a finished race).
#pragma once

#include <array>
#include <cstdint>

enum class TSeatHands : uint8_t { Own = 0, Computer = 1 };

struct TSeat {
  // 1 or 2: the controller number of the seat's ship.
  int player = 1;
  TSeatHands hands = TSeatHands::Own;
};

inline constexpr int kSeatCount = 2;

// The seat of player 1 or 2; null for any other number.
TSeat* SeatOf(int player);
// True while the computer driver holds the wheel of that player's seat.
bool ComputerAtTheWheel(int player);
void SetSeatHands(int player, TSeatHands hands);
