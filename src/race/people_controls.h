// One step's controls of every person in a race, a byte each (the seven control bits, and
// online the computer's mark for a person who left): what a replay plays back and what the
// network agrees on. Set before each step; the ships read it through ControlDown.
#pragma once

#include <array>
#include <cstdint>

#include "core/controls.h"
#include "core/game_types.h"

// Player 1's or 2's seven controls as held now (the bindings, or the control source), a bit each.
uint8_t HeldControlStates(int player);

// Every person's byte for one step, player 1's first.
using TPeopleStates = std::array<uint8_t, kMaxPeople>;

class TPeopleControls : public TControlSource {
 public:
  explicit TPeopleControls(int people = kMaxPeople);
  ~TPeopleControls() override;
  TPeopleControls(const TPeopleControls&) = delete;
  TPeopleControls& operator=(const TPeopleControls&) = delete;

  // The step's states, player 1's first (count at most the people), and the race in place told
  // whom the computer drives for the step.
  void Set(const uint8_t* states, int count);
  uint8_t StatesOf(int player) const;
  int Down(int control, int player) const override;
  bool Holds(int player) const override { return player >= 1 && player <= people_; }
  int People() const { return people_; }

 private:
  int people_;
  std::array<uint8_t, kMaxPeople> states_{};
};
