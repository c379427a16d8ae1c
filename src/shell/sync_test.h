// The sync test: after every step of a race the last few steps are run again from their
// saved race with the same controls, and the hashes compared. A value the saved race leaves
// out, or one that depends on something outside the race, shows as a mismatch that names the
// step and the part of the race that differs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/controls.h"
#include "race/race.h"
#include "race/race_state.h"
#include "shell/race_session.h"

class TSyncTest : public TRaceStepTap, public TControlSource {
 public:
  // depth: how many steps are run again each step (1 and up).
  explicit TSyncTest(int depth);
  void BeforeStep() override;
  void AfterStep() override;
  // While steps are run again: the controls noted for them.
  int Down(int control, int player) const override;
  bool Holds(int player) const override { return player == 1 || player == 2; }

  int Steps() const { return steps_; }
  int Mismatches() const { return mismatches_; }
  // "step S: PART differs" for the first mismatch; "" without one.
  const std::string& FirstMismatch() const { return firstMismatch_; }
  // The line that ends a run: "sync test: N steps, M mismatches".
  std::string Summary() const;

 private:
  struct TKept {
    TSavedRace race;
    uint64_t hash = 0;
    int step = 0;
    // The controls of the step that led here, player 1's and player 2's.
    std::array<uint8_t, 2> controls{};
  };
  TKept& Kept(int step) { return kept_[size_t(step) % kept_.size()]; }
  void RunAgain(int fromStep, int toStep);
  void NoteMismatch(int step, const TKept& expected);

  int depth_;
  std::vector<TKept> kept_;
  std::array<uint8_t, 2> noted_{};
  std::array<uint8_t, 2> playing_{};
  const TControlSource* source_ = nullptr;
  int steps_ = 0;
  int firstStep_ = -1;
  int mismatches_ = 0;
  std::string firstMismatch_;
};
