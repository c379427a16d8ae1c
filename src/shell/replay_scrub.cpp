/*
 * Lets a watched replay jump to any update. As the race steps forward, a snapshot of the race is
 * kept every two seconds of race time, in a map keyed by update number. A jump restores the
 * nearest snapshot at or before the target and then steps silently up to it, clearing the sounds,
 * messages and particles the skipped steps produced.
 */
#include "shell/replay_scrub.h"

#include <algorithm>

#include "core/game_state.h"
#include "platform/audio_driver.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "track/track.h"

namespace {

constexpr int kSavedEveryMs = 2000;

}  // namespace

TReplayScrubber::TReplayScrubber(TReplayPlayback& playback)
    : playback_(playback), every_(uint32_t(std::max(1, kSavedEveryMs / std::max(1, UpdateInterval)))) {
  // Keeps a snapshot at the playback's current update, so kept_ is not empty when JumpTo looks one
  // up.
  Keep(playback_.Done());
}

void TReplayScrubber::Note() {
  const uint32_t done = playback_.Done();
  // An update already kept is not saved again when a jump back runs past it.
  if (done % every_ == 0 && !kept_.contains(done)) Keep(done);
}

void TReplayScrubber::Keep(uint32_t update) {
  TKeptRace& kept = kept_[update];
  SaveRace(Race(), kept.race);
  if (const TTrack* track = Race().track()) {
    kept.laprecord = track->laprecord;
    kept.lapholder = track->lapholder;
    kept.assisted = track->laprecordassisted;
  }
}

void TReplayScrubber::JumpTo(uint32_t update) {
  update = std::min(update, playback_.Updates());
  const uint32_t now = playback_.Done();
  // The saved race at or before the update: put back when it saves steps, always going back.
  auto saved = std::prev(kept_.upper_bound(update));
  // Example with every_ 200: at 500, a jump to 300 restores the snapshot at 200 and runs 100
  // steps. At 100, a jump to 700 restores the one at 600 instead of running 600 steps. At 650, a
  // jump to 700 just runs 50 steps.
  if (update < now || saved->first > now) {
    RestoreRace(Race(), saved->second.race);
    if (TTrack* track = Race().track()) {
      track->laprecord = saved->second.laprecord;
      track->lapholder = saved->second.lapholder;
      track->laprecordassisted = saved->second.assisted;
    }
    // Moves the cursors to the restored update, so the recorded controls carry on from there.
    playback_.Seek(saved->first);
  }
  RunTo(update);
}

void TReplayScrubber::JumpBy(int ms) {
  // Integer division: with a 10 ms interval, -10000 ms gives -1000 steps, and the target is
  // clamped to 0 .. Updates.
  const int steps = ms / std::max(1, UpdateInterval);
  const int64_t target = int64_t(playback_.Done()) + steps;
  JumpTo(uint32_t(std::clamp<int64_t>(target, 0, playback_.Updates())));
}

float TReplayScrubber::Played() const {
  // A replay with no updates reports itself as fully played.
  return playback_.Updates() ? float(playback_.Done()) / float(playback_.Updates()) : 1.0f;
}

void TReplayScrubber::RunTo(uint32_t update) {
  const bool muted = SoundsMuted();
  SetSoundsMuted(true);
  // Also stops at the replay's end, so a target past it cannot loop forever.
  while (playback_.Done() < update && !playback_.Over()) {
    StepRace();
    Note();
  }
  SetSoundsMuted(muted);
  // What the jump passed is history: no countdown voice, message, spark or engine note of it.
  SoundQueue.clear();
  TScreenMessage::ClearAll();
  TParticle::ClearAll();
  TCar::ResetChannelsAll();
  SnapRunningOrder();
}
