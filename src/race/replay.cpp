/*
 * Keeps each player's per-update control byte as run-length runs and reads them back through a
 * cursor that holds a pointer to one record, so the record must outlive the cursor. It also
 * answers which seat drove which ship and which file version a replay needs.
 */
#include "race/replay.h"

// A repeated state lengthens the last run: Append(5), Append(5), Append(3) gives runs {5,2},{3,1}
// and 3 updates. A run already at UINT32_MAX starts a new one, so its count cannot wrap.
void TReplayControls::Append(uint8_t states) {
  if (!runs_.empty() && runs_.back().states == states && runs_.back().count < UINT32_MAX) {
    ++runs_.back().count;
  } else {
    runs_.push_back(Run{states, 1});
  }
  ++updates_;
}

void TReplayControls::AppendRun(uint8_t states, uint32_t count) {
  if (count == 0) return;
  runs_.push_back(Run{states, count});
  updates_ += count;
}

void TReplayControls::Clear() {
  runs_.clear();
  updates_ = 0;
}

uint8_t TReplayCursor::Next() {
  const auto& runs = controls_->Runs();
  // Skips runs already used up; once every run is used, 0 is returned and done_ stops growing.
  while (run_ < runs.size() && inRun_ >= runs[run_].count) {
    ++run_;
    inRun_ = 0;
  }
  if (run_ >= runs.size()) return 0;
  ++inRun_;
  ++done_;
  return runs[run_].states;
}

// Example with runs {5,2},{3,4} and Seek(3): the first run fits whole, so done_ is 2; the second
// does not, so inRun_ becomes 1 and done_ 3, and the next call to Next returns 3.
void TReplayCursor::Seek(uint32_t updates) {
  run_ = 0;
  inRun_ = 0;
  done_ = 0;
  const auto& runs = controls_->Runs();
  while (run_ < runs.size() && done_ + runs[run_].count <= updates) {
    done_ += runs[run_].count;
    ++run_;
  }
  // Within a run, or past the end: the rest of the way is counted, as Next would.
  if (run_ < runs.size()) {
    inRun_ = updates - done_;
    done_ = updates;
  }
}

int TReplay::PlayerShip(int player) const {
  for (const TReplayShip& ship : ships) {
    if (ship.controller == player) return ship.id;
  }
  return 0;
}

const TReplayControls* TReplay::ControlsOf(int player) const {
  if (player == 1) return &controls;
  if (player == 2) return &controls2;
  if (player >= 3 && player - 3 < static_cast<int>(morePeople.size())) return &morePeople[static_cast<size_t>(player - 3)];
  return nullptr;
}

TReplayControls* TReplay::ControlsOf(int player) {
  return const_cast<TReplayControls*>(static_cast<const TReplay&>(*this).ControlsOf(player));
}

bool TReplay::NeedsOnlineFormat() const {
  if (!morePeople.empty() || !names.empty()) return true;
  for (const TReplayShip& ship : ships) {
    if (ship.controller > 2) return true;
  }
  return false;
}

bool TReplay::NeedsSecondPlayerFormat() const {
  return PlayerShip(2) != 0 || controls2.Updates() != 0 || computerDrove != 0;
}
