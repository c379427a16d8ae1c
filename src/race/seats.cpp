#include "race/seats.h"

std::array<TSeat, kSeatCount>& RaceSeats() {
  static std::array<TSeat, kSeatCount> seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
  return seats;
}

TSeat* SeatOf(int player) {
  for (TSeat& seat : RaceSeats()) {
    if (seat.player == player) return &seat;
  }
  return nullptr;
}

bool ComputerAtTheWheel(int player) {
  const TSeat* seat = SeatOf(player);
  return seat && seat->hands == TSeatHands::Computer;
}

void SetSeatHands(int player, TSeatHands hands) {
  if (TSeat* seat = SeatOf(player)) seat->hands = hands;
}
