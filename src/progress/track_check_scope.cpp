/*
 * Puts the check's race, built on the track, in place, then seeds its random numbers.
 */
#include "progress/track_check_scope.h"

#include "core/game_state.h"

TTrackCheckScope::TTrackCheckScope(const TTrack& track, uint64_t seed) : race_(track), inPlace_(race_) {
  if (UpdateInterval <= 0) UpdateUpdateInterval();
  race_.seed = seed;
  race_.random.Seed(seed);
}
