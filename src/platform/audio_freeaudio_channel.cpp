/*
 * Wraps one mixer voice as a channel. The voice joins the mixer when the channel is made and
 * leaves it when the channel is destroyed, and each call forwards to the mixer for that voice. A
 * channel made with an owner counts as held and keeps a share of the output alive.
 */
#include "platform/audio_freeaudio_channel.h"

#include <utility>

TFreeAudioChannel::TFreeAudioChannel(TFreeAudioOutput& output, std::shared_ptr<TFreeAudioOutput> owner)
    : TChannel(owner != nullptr), output_(output), owner_(std::move(owner)) {
  output_.Mixer().Add(voice_);
}

TFreeAudioChannel::~TFreeAudioChannel() { output_.Mixer().Remove(voice_); }

void TFreeAudioChannel::Attach(std::shared_ptr<const TAudioSample> sample, bool loop) {
  // Once a non-temporary channel is stopped, Attach and every setter do nothing and Playing stays
  // 0.
  if (!stopped_) output_.Mixer().Cue(voice_, std::move(sample), loop);
}

bool TFreeAudioChannel::Busy() { return output_.Mixer().Busy(voice_); }

void TFreeAudioChannel::ResetSettings() { output_.Mixer().ResetSettings(voice_); }

void TFreeAudioChannel::Stop() {
  // A stopped temporary channel is free for the next sound; a static one is finished with.
  if (!Temporary()) stopped_ = true;
  output_.Mixer().Stop(voice_);
}

void TFreeAudioChannel::SetPaused(int paused) {
  if (!stopped_) output_.Mixer().SetPaused(voice_, paused != 0);
}

void TFreeAudioChannel::SetVolume(float volume) {
  if (!stopped_) output_.Mixer().SetVolume(voice_, volume);
}

void TFreeAudioChannel::SetPan(float pan) {
  if (!stopped_) output_.Mixer().SetPan(voice_, pan);
}

// The mixer is stereo only: depth has nothing to move.
void TFreeAudioChannel::SetDepth(float) {}

void TFreeAudioChannel::SetRate(float rate) {
  if (!stopped_) output_.Mixer().SetRate(voice_, rate);
}

int TFreeAudioChannel::Playing() { return !stopped_ && output_.Mixer().Playing(voice_) ? 1 : 0; }
