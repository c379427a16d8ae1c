/*
 * Looks up a race's two seats by player number and answers questions about them: how many people
 * race, whose hands hold a ship's controls and which seat is on screen. Every lookup goes through
 * SeatOf.
 */
#include "race/seats.h"

#include "race/car.h"
#include "race/race.h"

TSeat* SeatOf(int player) {
  // 0 is the computer's ships, and an empty seat's number: nobody sits there.
  if (player <= 0) return nullptr;
  for (TSeat& seat : Race().seats) {
    if (seat.player == player) return &seat;
  }
  return nullptr;
}

TCar* SeatShip(const TSeat& seat) { return TCar::SelectPlayerCar(seat.player); }

int SeatsTaken() {
  int taken = 0;
  for (const TSeat& seat : Race().seats) taken += SeatShip(seat) ? 1 : 0;
  return taken;
}

bool ComputerAtTheWheel(int player) {
  // The race's computerHolds flag for the player wins over the seat's own hands; only player
  // numbers 1 to kMaxPeople are read there.
  if (player >= 1 && player <= kMaxPeople && Race().computerHolds[static_cast<size_t>(player)]) return true;
  const TSeat* seat = SeatOf(player);
  return seat && seat->hands == TSeatHands::Computer;
}

void SetSeatHands(int player, TSeatHands hands) {
  if (TSeat* seat = SeatOf(player)) seat->hands = hands;
}

std::array<TSeatHands, kSeatCount> AllSeatHands() {
  std::array<TSeatHands, kSeatCount> hands{};
  for (size_t i = 0; i < hands.size(); ++i) hands[i] = Race().seats[i].hands;
  return hands;
}

void SetAllSeatHands(const std::array<TSeatHands, kSeatCount>& hands) {
  for (size_t i = 0; i < hands.size(); ++i) Race().seats[i].hands = hands[i];
}

TSeat& ViewedSeat() {
  TSeat* seat = SeatOf(ViewedPlayer());
  // With no seat for the viewed player it falls back on the first seat, so the caller still gets a
  // seat to update or draw.
  return seat ? *seat : Race().seats[0];
}
