// The time trial in the window: the ghost of the track's best lap races beside the player,
// each checkpoint line tells the gap to it, and a better lap becomes the new ghost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "race/ghost_lap.h"
#include "race/race.h"
#include "shell/race_session.h"

class TTimeTrial : public TRaceStepTap {
 public:
  // The track's ghost is loaded from the save folder, or the given one raced (a ghost from
  // the leaderboard).
  explicit TTimeTrial(std::optional<TGhostLap> ghost = std::nullopt);
  void BeforeStep() override;

  // The ghost in the race view, and the last gap over it.
  void DrawGhost(float tween) const;
  void DrawGap() const;

  const std::optional<TGhostLap>& Ghost() const { return ghost_; }
  // The gap at the last line crossed (negative: ahead of the ghost), and when it was shown.
  int LastGap() const { return gap_; }
  int GapShownAt() const { return gapAt_; }

 private:
  void NoteLine(int line);
  void LapDone(int laptime);
  void ShowGap(int gap);

  std::string checksum_;
  std::optional<TGhostLap> ghost_;
  // The lap time of the ghost kept in the save folder, 0 for none.
  int keptLaptime_ = 0;
  // The lap being driven: its start (the player's lapstarttime), lines and path.
  int lapStart_ = 0;
  int laps_ = -1;
  int line_ = 0;
  std::vector<int> splits_;
  std::vector<TGhostPoint> path_;
  int gap_ = 0;
  int gapAt_ = -1;
};

// The time trial's drawing in the race view for the length of a race, given back after.
class TTimeTrialView {
 public:
  explicit TTimeTrialView(const TTimeTrial& trial);
  ~TTimeTrialView();
  TTimeTrialView(const TTimeTrialView&) = delete;
  TTimeTrialView& operator=(const TTimeTrialView&) = delete;
};

// "+0.42" behind, "-1.10" ahead: seconds and hundredths.
std::string GapText(int gapMs);
