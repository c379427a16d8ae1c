#include "progress/track_check.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/game_types.h"
#include "progress/track_check_scope.h"
#include "progress/track_layout_check.h"
#include "progress/track_race_watch.h"
#include "race/weapon_pickup.h"
#include "track/track.h"

namespace {

// The progress is reported every this many steps: often enough for a smooth bar, seldom
// enough that putting the game's race in place and back costs nothing to speak of.
constexpr int kStepsPerReport = 16;

// The raced copy: no weapon pads, and every pad ready from the start.
void ReadyPads(TTrack& track) {
  RemoveWeaponPads(track);
  for (TTileData& object : track.l_objects) object.life = 0;
}

bool Report(TTrackCheckScope& scope, const TTrackCheckCalls& calls, float done) {
  if (!calls.progress) return true;
  return scope.Outside([&calls, done] { return calls.progress(done); });
}

}  // namespace

TTrackCheckReport CheckTrack(const TTrackCheckCalls& calls) {
  TTrackCheckReport report;
  if (!Track) return report;
  TTrackCheckScope scope(*Track, kTrackCheckSeed);
  ReadyPads(*RaceTrack());
  scope.race().settings.type = kRaceNormal;
  FindLayoutProblem(report);
  if (!Report(scope, calls, 0)) {
    report.problem = TTrackProblem::kStopped;
    return report;
  }
  // The track is judged by a field at the computer's full pace: normal's slower pace is set
  // for the people racing it, and a slower pack is a question of balance, not of the track.
  if (!calls.startRace(kTrackCheckLaps, kDifficultyHard)) return report;
  TTrackRaceWatch watch;
  for (int steps = 1; !calls.allShipsDone() && !watch.Over(); ++steps) {
    calls.step();
    watch.Observe();
    if (steps % kStepsPerReport == 0 && !Report(scope, calls, watch.Progress())) {
      report.problem = TTrackProblem::kStopped;
      return report;
    }
  }
  watch.Report(report);
  Report(scope, calls, 1);
  return report;
}
