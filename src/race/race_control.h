// The race as a whole: the start sequence, the results table, the points and the end of a
// race. These act on the one track and on every ship.
#pragma once

#include <string>
#include <vector>

class TImage;

// Points for a finishing place: 10, 8, 6, 5, 4, 3, 2, 1, then 0.
int GetPositionPoints(int place);

struct RaceResultRow {
  int place = 0;
  std::string name;
  // The finish time in the long form, or "Racing" / "Eliminated" (a time trial: no time, or
  // "Destroyed").
  std::string time;
  std::string bestlap;
  int laps = 0;
  // The points of the place, 0 without a finish time.
  int points = 0;
  int kills = 0;
  int shots = 0;
  // 0 for a computer ship, else the player who drives it: 1, or 2 in a race of two.
  int human = 0;
  // The ship's small picture for the table; may be null.
  TImage* picture = nullptr;
};

// Sorts the ships into finishing order, numbers their positions, and describes each row.
std::vector<RaceResultRow> RaceResultRows();
// Sorts the results and hands them to the results screen (Race().hooks.showRaceInfo); without
// a screen (a headless race) only the order and the places change.
void UpdateRaceInfoTable();
// Gives every computer ship still racing an estimated finish time, then awards the points.
void FinishRace();
// Ends a race: points, the lap record, the race type's result, and everything cleared.
void QuitRace();
// Ends a race that did not finish (a headless race over its time limit) with nothing
// settled: no points, no record, no result; what the race held is let go as QuitRace lets it
// go (the ships' sound channels, the announcement queue, the messages, the weapons).
void CallOffRace();
// Ends a race run again from its replay as the game ended it (the estimated finish times and
// the points), with nothing settled: no record, no result, no achievement.
void EndReplayedRace();

// The timed half of the start sequence: countdown messages and voices, then the start.
// Runs once per simulation step, after the ships have moved.
void UpdateStartSequence();
// The race information over the view: the player's HUD, then the start banner.
void DrawInfo();
// The viewed player's HUD alone (one half of a split screen).
void DrawViewInfo();
// The banner under the grid until the start, over the whole window: it fades by frames.
void DrawGridBanner();

// The track's hooks that reach the ships: reset and grid on loading, the camera's target,
// particles cleared, and the controls.
void InstallRaceTrackHooks();
