/*
 * Holds one step's control bytes for up to people_ persons, answers Down by reading one bit of a
 * person's byte, and on Set tells the race in place which persons the computer drives that step.
 */
#include "race/people_controls.h"

#include <algorithm>

#include "race/race.h"

TPeopleControls::TPeopleControls(int people) : people_(std::clamp(people, 0, kMaxPeople)) {}

// The computer lets go of every person's ship once nobody feeds the steps any more.
TPeopleControls::~TPeopleControls() { Race().computerHolds.fill(false); }

void TPeopleControls::Set(const uint8_t* states, int count) {
  states_.fill(0);
  // At most people_ bytes are read from states; the rest of states_ stays zero.
  count = std::clamp(count, 0, people_);
  std::copy(states, states + count, states_.begin());
  for (int player = 1; player <= kMaxPeople; ++player) {
    // Indexed by player number: slot 0 of computerHolds is never set, and a player past people_
    // reads 0, so false.
    Race().computerHolds[static_cast<size_t>(player)] = (StatesOf(player) & kComputerHoldsBit) != 0;
  }
}

uint8_t TPeopleControls::StatesOf(int player) const {
  return player >= 1 && player <= people_ ? states_[static_cast<size_t>(player - 1)] : 0;
}

int TPeopleControls::Down(int control, int player) const {
  if (control < 0 || control >= kControlCount) return 0;
  // Bit control of the person's byte: control 2 of 0b101 gives 1.
  return (StatesOf(player) >> control) & 1;
}

uint8_t HeldControlStates(int player) {
  uint8_t states = 0;
  for (int control = 0; control < kControlCount; ++control) {
    if (ControlDown(control, player)) states |= static_cast<uint8_t>(1u << control);
  }
  return states;
}
