#include "shell/race_engine.h"

#include "platform/clock.h"
#include "core/announcements.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "race/race.h"
#include "shell/resource_counts.h"
#include "track/track.h"
#include "core/game_types.h"
#include "shell/menu_frame.h"
#include "shell/render_race.h"

namespace {

// A race reads its own clock; the editor and its menus read the wall clock.
void ReadClock() {
  if (Track && (Track->mode == kModeRacing || Track->mode == kModePaused)) {
    ReadRaceClock();
  } else {
    RefreshGameTime();
  }
}

void AdvanceTicks(float timeScale) {
  ReadClock();
  const int now = MilliSecs();
  TickDelta = now - LastTick;
  LastTick = now;
  // Scaled time keeps its fraction of a millisecond for the next pass.
  static float carried = 0;
  const float scaled = static_cast<float>(TickDelta) * timeScale + carried;
  const int whole = static_cast<int>(scaled);
  carried = timeScale == 1.0f ? 0.0f : scaled - static_cast<float>(whole);
  Accumulator += whole;
  if (Accumulator > kMaxCatchUpMs) Accumulator = kMaxCatchUpMs;
}

// Runs the steps that the accumulated time pays for; returns 1 when the engine must end.
int RunDueSteps(RaceEngineClient& client) {
  while (Accumulator >= UpdateInterval) {
    client.Step();
    if (client.ProcessEvents() == 1) return 1;
    client.CheckInput();
    PlayQueuedSounds();
    Accumulator -= UpdateInterval;
  }
  return 0;
}

// While the engine runs in a window, a question asked inside it (a message box, a key
// capture) is drawn over the race or the track as it stands, not over the bare star field.
class TQuestionBackdrop {
 public:
  explicit TQuestionBackdrop(const RaceEngineClient& client)
      : saved_(SetMenuBackdrop(client.Drawn() ? std::function<bool()>(DrawRaceStill) : nullptr)) {}
  ~TQuestionBackdrop() { SetMenuBackdrop(saved_); }
  TQuestionBackdrop(const TQuestionBackdrop&) = delete;
  TQuestionBackdrop& operator=(const TQuestionBackdrop&) = delete;

 private:
  std::function<bool()> saved_;
};

}  // namespace

void HeadlessRaceEngineClient::Render(float) { AdvanceVirtualClock(UpdateInterval); }

void RaceEngine(RaceEngineClient& client) {
  Log("RaceEngine");
  if (UpdateInterval <= 0) UpdateUpdateInterval();
  int done = 0;
  LastTick = MilliSecs();
  const TQuestionBackdrop questions(client);
  while (!done) {
    AdvanceTicks(client.TimeScale());
    done = RunDueSteps(client);
    // Time held still runs no step, but the events are still heard (a held replay's Escape).
    if (!done && client.TimeScale() == 0.0f) done = client.ProcessEvents() == 1;
    const float tween = static_cast<float>(Accumulator) / static_cast<float>(UpdateInterval);
    if (!done) client.Render(tween);
  }
  Log("RaceEngine Finished");
  // In debug mode each race leaves a line to compare: what it left behind shows as growth.
  LogResourceCounts();
}
