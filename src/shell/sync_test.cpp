#include "shell/sync_test.h"

#include <algorithm>

#include "core/game_time.h"
#include "core/game_types.h"
#include "platform/audio_driver.h"
#include "race/race.h"
#include "shell/replay_playback.h"

namespace {

// The seven controls of one player as ControlDown answers them this step, one bit each.
uint8_t ControlsOf(int player) {
  uint8_t bits = 0;
  for (int control = 0; control < kControlCount; ++control) {
    if (ControlDown(control, player)) bits = uint8_t(bits | (1u << control));
  }
  return bits;
}

}  // namespace

TSyncTest::TSyncTest(int depth) : depth_(std::max(1, depth)), kept_(size_t(depth_) + 1) {}

void TSyncTest::BeforeStep() { noted_ = {ControlsOf(1), ControlsOf(2)}; }

void TSyncTest::AfterStep() {
  const int step = RaceStepNumber();
  TKept& now = Kept(step);
  SaveRace(Race(), now.race);
  now.hash = HashSavedRace(now.race);
  now.step = step;
  now.controls = noted_;
  ++steps_;
  if (firstStep_ < 0) firstStep_ = step;
  if (mismatches_ == 0 && step - depth_ >= firstStep_) RunAgain(step - depth_, step);
}

int TSyncTest::Down(int control, int player) const {
  if (control < 0 || control >= kControlCount || (player != 1 && player != 2)) return 0;
  return (playing_[size_t(player - 1)] >> control) & 1;
}

// From the race saved at fromStep, the steps up to toStep again: no taps, no sounds, no
// hooks, the noted controls. The race goes on from where the steps run again leave it, so a
// fault in putting a race back shows in the results too.
void TSyncTest::RunAgain(int fromStep, int toStep) {
  const TStepTapsSetAside aside;
  const TQuietRaceHooks quiet(false);
  const bool muted = SoundsMuted();
  SetSoundsMuted(true);
  const TControlSource* before = CurrentControlSource();
  SetControlSource(this);
  const std::string refused = RestoreRace(Race(), Kept(fromStep).race);
  for (int step = fromStep + 1; refused.empty() && step <= toStep; ++step) {
    const TKept& expected = Kept(step);
    playing_ = expected.controls;
    StepRace();
    if (HashRace(Race()) != expected.hash) {
      NoteMismatch(step, expected);
      break;
    }
  }
  if (!refused.empty()) {
    ++mismatches_;
    firstMismatch_ = "step " + std::to_string(fromStep) + ": the saved race was refused: " + refused;
  }
  SetControlSource(before);
  SetSoundsMuted(muted);
}

void TSyncTest::NoteMismatch(int step, const TKept& expected) {
  TSavedRace again;
  TStateMarks marks;
  SaveRace(Race(), again, &marks);
  ++mismatches_;
  firstMismatch_ = "step " + std::to_string(step) + ": " + FirstDifference(again, marks, expected.race) + " differs";
}

std::string TSyncTest::Summary() const {
  return "sync test: " + std::to_string(steps_) + " steps, " + std::to_string(mismatches_) + " mismatches";
}
