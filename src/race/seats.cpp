#include "race/seats.h"

#include "race/race.h"

TSeat* SeatOf(int player) {
  for (TSeat& seat : Race().seats) {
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
