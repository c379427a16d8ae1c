// Running a recorded race again: checking that this game can, setting the race up as it was,
// and holding the player's controls as they were held, update by update.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "race/race.h"
#include "race/people_controls.h"
#include "race/race_hooks.h"
#include "race/replay.h"
#include "race/seats.h"
#include "shell/race_session.h"

// Why this game cannot run the replay ("" when it can): another game version, a track that
// is missing or has changed, other engine settings.
std::string ReplayMismatch(const TReplay& replay);

// The recorded race set up as it was: its settings, its track, its grid and its seed. False
// when the track does not load.
bool PrepareReplayRace(const TReplay& replay);

// The recorded race run again without a sound or a frame up to where the replay ends, and
// left there, as it was then: the race the player watched from the pause screen comes back
// this way. False when the track does not load.
bool RerunRace(const TReplay& replay);

// Holds the recorded controls: the step tap moves on one update, the control source answers
// from it for both players, and the computer driver steers the people's ships it steered in
// the race. Installed for its lifetime; the players' own keys drive nothing meanwhile.
class TReplayPlayback : public TRaceStepTap, public TPeopleControls {
 public:
  explicit TReplayPlayback(const TReplay& replay);
  ~TReplayPlayback() override;
  TReplayPlayback(const TReplayPlayback&) = delete;
  TReplayPlayback& operator=(const TReplayPlayback&) = delete;

  void BeforeStep() override;
  // Every recorded update has been played.
  bool Over() const;
  uint32_t Done() const { return cursors_.front().Done(); }
  uint32_t Updates() const { return replay_.controls.Updates(); }
  // The controls from the given update on (a race put back there plays on from it).
  void Seek(uint32_t updates);

 private:
  const TReplay& replay_;
  // One for each person's record, player 1's first.
  std::vector<TReplayCursor> cursors_;
  // The seats' hands as the playback found them, given back after it.
  std::array<TSeatHands, kSeatCount> seatsBefore_;
  // The race's other taps wait while it plays: a replay records nothing of itself.
  TStepTapsSetAside otherTaps_;
  TStepTapScope tap_;
};

// The music playing goes on while a replay is set up: a recorded race does not ask for the
// shoot key before its count-down, and a race put back does not start its music again.
class TKeepTheMusic {
 public:
  TKeepTheMusic();
  ~TKeepTheMusic();
  TKeepTheMusic(const TKeepTheMusic&) = delete;
  TKeepTheMusic& operator=(const TKeepTheMusic&) = delete;

 private:
  std::function<void()> startMusic_;
};

// The race's hooks quietened for a race that is run again: no achievement, record, message
// box or results screen. The start signal and the music's title stay when asked.
class TQuietRaceHooks {
 public:
  explicit TQuietRaceHooks(bool keepMusic);
  ~TQuietRaceHooks() { Race().hooks = saved_; }
  TQuietRaceHooks(const TQuietRaceHooks&) = delete;
  TQuietRaceHooks& operator=(const TQuietRaceHooks&) = delete;

 private:
  TRaceHooks saved_;
};
