// The track check's eyes on its race, step by step: which checkpoint lines some ship
// crossed, how far the field has come, ships that stopped getting on, ships wrecked.
#pragma once

#include <string>
#include <vector>

#include "progress/track_check_report.h"

class TCar;

// A ship that stays within this many pixels for this long is stuck.
inline constexpr float kStuckRadius = 64;
inline constexpr int kStuckMs = 10000;
// The race is called off when the field's best progress (checkpoint lines in order) has not
// grown for this long, or when it has run this long in all.
inline constexpr int kStallMs = 90000;
// A ship still racing that has not crossed its next checkpoint line for this long drives past
// it (a line shorter than the road is wide, or off the road where ships go).
inline constexpr int kMissedLineMs = 90000;
inline constexpr int kRaceLimitMs = 20 * 60 * 1000;

class TTrackRaceWatch {
 public:
  // Watches the ships of TCar::list on the one track; call once the race is set up.
  TTrackRaceWatch();
  // After every step.
  void Observe();
  // Nothing more to learn: every ship home or wrecked, every ship still out stuck, the field
  // stalled, or the time is up.
  bool Over() const;
  // How much of the race is behind, 0..1: the mean of each ship's share of its laps.
  float Progress() const;
  // The race's part of the report: ships, finishers, best lap, and its first problem unless
  // the report names one already.
  void Report(TTrackCheckReport& report) const;

 private:
  struct TShipWatch {
    const TCar* ship = nullptr;
    float anchorx = 0, anchory = 0;
    int anchorTime = 0;
    bool stuckNow = false;
    // Its progress (checkpoint lines in order) and since when it has stood there.
    int progress = 0;
    int progressTime = 0;
  };
  struct TSighting {
    bool seen = false;
    std::string ship;
    int x = 0, y = 0;
    bool atWall = false;
  };

  void WatchCrossings(const TCar& ship);
  void WatchStuck(TShipWatch& watch);
  void WatchWreck(const TCar& ship);
  void WatchMissedLine(TShipWatch& watch);
  int FieldProgress() const;
  bool Stalled() const;
  bool RaceProblem(TTrackCheckReport& report) const;

  std::vector<TShipWatch> ships_;
  // Per checkpoint line, in the track's list order: crossed by some ship.
  std::vector<bool> crossed_;
  int bestProgress_ = 0;
  int progressTime_ = 0;
  bool started_ = false;
  int startTime_ = 0;
  TSighting stuck_;
  TSighting wreck_;
  TSighting missed_;
  int missedLine_ = 0;
};
