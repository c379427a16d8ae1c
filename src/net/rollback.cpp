/*
 * Runs the race ahead of the confirmed controls and repairs wrong guesses by rollback. Confirm
 * stores each step's controls and marks the earliest step already run with other ones. AdvanceTo
 * restores the race saved before that step and runs forward again through RunStep. RunStep uses
 * the confirmed controls when known and Predicted otherwise, records them in used_, runs the step
 * callback with them as the control source, and saves the race into a ring of kKept slots.
 * TakeServerRace replaces the race and sets floor_, below which no rollback goes.
 */
#include "net/rollback.h"

#include <algorithm>

#include "core/state_bytes.h"
#include "race/race.h"

TRollback::TRollback(TRace& race, int people, int me, std::function<void(bool again)> step)
    : race_(race), people_(people), me_(me), step_(std::move(step)), controls_(people) {
  // No slot matches any step until it is saved, so SavedAfter finds nothing but step 0 at first.
  savedSteps_.fill(UINT32_MAX);
  SaveRace(race_, Slot(0));
  savedSteps_[0] = 0;
}

void TRollback::SetOwn(uint32_t step, uint8_t states) {
  // New entries repeat the last value sent, so gaps keep the controls held: own_ {3} then
  // SetOwn(3, 5) gives {3, 3, 3, 5}.
  if (own_.size() <= step) own_.resize(step + 1, own_.empty() ? 0 : own_.back());
  own_[step] = states;
}

void TRollback::Confirm(uint32_t step, const TPeopleStates& states) {
  if (known_.size() <= step) {
    known_.resize(step + 1, 0);
    confirmedStates_.resize(step + 1);
  }
  if (known_[step]) return;
  known_[step] = 1;
  confirmedStates_[step] = states;
  // A step already run with other controls marks where the rollback starts; confirmed_ then moves
  // over the known steps in a row, so known 0, 1, 3 leaves it at 2.
  if (step < steps_ && step < used_.size() && used_[step] != states) wrongFrom_ = std::min(wrongFrom_, step);
  while (confirmed_ < known_.size() && known_[confirmed_]) ++confirmed_;
}

const TPeopleStates* TRollback::ConfirmedAt(uint32_t step) const {
  return step < known_.size() && known_[step] ? &confirmedStates_[step] : nullptr;
}

const TSavedRace* TRollback::SavedAfter(uint32_t steps) const {
  // A slot reused kKept steps later holds the newer step number, so after step 70, slot 6 answers
  // only for 70.
  return savedSteps_[steps % kKept] == steps ? &saved_[steps % kKept] : nullptr;
}

// The others hold what they held last; this machine's person holds what it sent.
TPeopleStates TRollback::Predicted(uint32_t step) const {
  TPeopleStates states{};
  if (confirmed_ > 0) states = confirmedStates_[std::min(step, confirmed_) - 1];
  if (me_ >= 1 && me_ <= people_) {
    const size_t mine = static_cast<size_t>(me_ - 1);
    if (!own_.empty()) states[mine] = own_[std::min<size_t>(step, own_.size() - 1)];
  }
  return states;
}

void TRollback::RunStep(uint32_t step) {
  const TPeopleStates states = step < known_.size() && known_[step] ? confirmedStates_[step] : Predicted(step);
  if (used_.size() <= step) used_.resize(step + 1);
  used_[step] = states;
  controls_.Set(states.data(), people_);
  {
    const TControlSourceScope source(&controls_);
    step_(step < reached_);
  }
  ++steps_;
  reached_ = std::max(reached_, steps_);
  SaveRace(race_, Slot(steps_));
  savedSteps_[steps_ % kKept] = steps_;
}

void TRollback::RollBackTo(uint32_t step) {
  const TSavedRace* saved = SavedAfter(step);
  if (!saved || step >= steps_) return;
  RestoreRace(race_, *saved);
  longestRollback_ = std::max(longestRollback_, steps_ - step);
  runAgain_ += steps_ - step;
  steps_ = step;
}

void TRollback::AdvanceTo(uint32_t target) {
  if (wrongFrom_ < steps_) RollBackTo(std::max(wrongFrom_, floor_));
  wrongFrom_ = UINT32_MAX;
  // With 10 confirmed and a target of 30, the race stops at 18.
  target = std::min(target, confirmed_ + kMostAhead);
  if (target < steps_) RollBackTo(std::max(target, floor_));
  while (steps_ < target) RunStep(steps_);
}

std::string TRollback::TakeServerRace(uint32_t steps, const TSavedRace& saved) {
  std::string difference;
  if (const TSavedRace* mine = SavedAfter(steps)) {
    TSavedRace again;
    TStateMarks marks;
    // Our own saved race is loaded and saved again with marks, so FirstDifference can name where
    // it departs from the server's.
    RestoreRace(race_, *mine);
    SaveRace(race_, again, &marks);
    difference = FirstDifference(again, marks, saved);
  }
  const std::string refused = RestoreRace(race_, saved);
  if (!refused.empty()) {
    // Ours stays: back where it stood.
    if (const TSavedRace* now = SavedAfter(steps_)) RestoreRace(race_, *now);
    return "the server's race was refused: " + refused;
  }
  steps_ = steps;
  floor_ = steps;
  Slot(steps) = saved;
  savedSteps_[steps % kKept] = steps;
  wrongFrom_ = UINT32_MAX;
  return difference.empty() ? std::string("no part differs") : difference;
}
