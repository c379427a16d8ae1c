// A client's race, run ahead of the server's word: the other people's controls predicted
// (whatever they held last), its own as sent. When the confirmed controls of a step it ran
// differ from what it ran with, the race is put back as saved before that step and run
// again. Each step's saved race is kept for the steps not yet confirmed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_types.h"
#include "race/people_controls.h"
#include "race/race_state.h"

class TRace;

class TRollback {
 public:
  // The race already set up; step runs one step of it, told whether the step was run before
  // (a rolled-back step is run quietly: its sounds and sparks were had the first time); me is
  // this machine's person (0 for a watcher, who predicts nothing of its own).
  TRollback(TRace& race, int people, int me, std::function<void(bool again)> step);

  // Saved races kept, and how far past the confirmed steps the race may run.
  static constexpr uint32_t kKept = 64;
  static constexpr uint32_t kMostAhead = 8;

  void SetOwn(uint32_t step, uint8_t states);
  // Every person's confirmed controls for the step (known again: no harm).
  void Confirm(uint32_t step, const TPeopleStates& states);
  // Runs the race on to target steps run (no further than kMostAhead past the confirmed),
  // first rolling back to the earliest step whose confirmed controls differ from those it ran
  // with. Back past the end's step when the race ended earlier (an end is confirmed).
  void AdvanceTo(uint32_t target);
  // Steps run, and the steps all confirmed (every step below it).
  uint32_t Steps() const { return steps_; }
  uint32_t ConfirmedSteps() const { return confirmed_; }
  const TPeopleStates* ConfirmedAt(uint32_t step) const;
  // The race as it stood after steps steps, when kept.
  const TSavedRace* SavedAfter(uint32_t steps) const;
  // The server's race after steps steps takes the place of ours; the steps before it are
  // never rolled back into again.
  std::string TakeServerRace(uint32_t steps, const TSavedRace& saved);

  // The most steps run again at once, and all re-run steps together.
  uint32_t LongestRollback() const { return longestRollback_; }
  uint64_t StepsRunAgain() const { return runAgain_; }

 private:
  TPeopleStates Predicted(uint32_t step) const;
  void RunStep(uint32_t step);
  void RollBackTo(uint32_t step);
  TSavedRace& Slot(uint32_t steps) { return saved_[steps % kKept]; }

  TRace& race_;
  int people_;
  int me_;
  std::function<void(bool again)> step_;
  TPeopleControls controls_;

  uint32_t steps_ = 0;
  // The furthest the race has been run: steps below it are run again.
  uint32_t reached_ = 0;
  uint32_t confirmed_ = 0;
  // Lowest step a rollback may reach: the server's race replaced ours there.
  uint32_t floor_ = 0;
  // The earliest step run with controls that turned out wrong; steps_ when none.
  uint32_t wrongFrom_ = UINT32_MAX;
  std::vector<TPeopleStates> confirmedStates_;
  std::vector<uint8_t> known_;
  std::vector<TPeopleStates> used_;
  std::vector<uint8_t> own_;
  std::array<TSavedRace, kKept> saved_;
  std::array<uint32_t, kKept> savedSteps_{};
  uint32_t longestRollback_ = 0;
  uint64_t runAgain_ = 0;
};
