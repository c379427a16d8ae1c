// Races from the menus: the race engine's collaborators while racing or paused, pausing, and
// starting a race on a named track.
#pragma once

#include <string>

#include "race/race.h"
#include "shell/race_engine.h"
#include "race/ghost_lap.h"
#include "shell/race_session.h"

// The race engine's collaborators for a race in the game window: the interface events drive
// it (the pause screen, the results screen's continue), and the window's close button quits
// the race as the pause screen's quit does.
class TMenuRaceClient : public RaceEngineClient {
 public:
  void Step() override;
  int ProcessEvents() override;
  // The race keys: pause and resume, the debug keys.
  void CheckInput() override;
  void Render(float tween) override;
};

// Toggles between racing (mode 2) and paused (mode 3, with "screen_racepaused"); paused time
// does not count.
void PauseRace();
// Ends the race the player left from the pause screen (or by closing the window): no result,
// no points kept, no record.
void AbandonRace();
// Runs the race engine on the race just set up, recording it; a race that ends (not one the
// player left) is saved among the replays, and also to recordTo when given.
// tap: what notes each step beside the recorder (a time trial), when given.
void RunRecordedRace(RaceEngineClient& client, const std::string& recordTo = "", TRaceStepTap* tap = nullptr);
// RunRecordedRace for the race set up, a time trial with its ghost and gaps.
void RunRaceInWindow(RaceEngineClient& client, const std::string& recordTo = "");
// A time trial on the track against the given ghost (one from the leaderboard); the ships
// must be ready as for StartRace.
int StartTimeTrial(const std::string& trackName, const TGhostLap& ghost);
// The time trial left from the pause screen: its laps are the race, the ship is driven home
// under the results (Leaderboards uploads the best lap, Continue settles the lap record).
void EndTimeTrial();
// Loads the track with its grid and runs the race engine until the race is left. The ships
// must be reset and the player's chosen before. 0 when the track does not load.
int StartRace(const std::string& trackName);
