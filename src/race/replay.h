// A race as it can be run again: its settings, its seed, its grid and the players' seven
// control states for every update. The simulation is a function of these (the race clock and
// the race's own random numbers), so a replay is a few kilobytes, not a film.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One ship on the grid as the race's set-up left it: whatever set-up drew at random (its
// stats' spread, its racing line, its grid place) is kept, so the replay does not depend on
// how many numbers the menus drew before the race.
struct TReplayShip {
  int id = 0;
  int controller = 0;
  int pts = 0;
  int randno = 0;
  int racingline = 0;
  int position = 0;
  double shield = 0, handling = 0, accel = 0, topspeed = 0;
  float x = 0, y = 0, direction = 0;
};

// The seven controls' states for each update, one bit a control, run-length coded: a held
// key is one run however long it is held.
class TReplayControls {
 public:
  struct Run {
    uint8_t states = 0;
    uint32_t count = 0;
  };
  void Append(uint8_t states);
  // Total updates recorded.
  uint32_t Updates() const { return updates_; }
  const std::vector<Run>& Runs() const { return runs_; }
  // Adds a run as read from a file (count > 0).
  void AppendRun(uint8_t states, uint32_t count);
  void Clear();

 private:
  std::vector<Run> runs_;
  uint32_t updates_ = 0;
};

// Walks the controls update by update.
class TReplayCursor {
 public:
  explicit TReplayCursor(const TReplayControls& controls) : controls_(&controls) {}
  // The states of the next update; 0 (nothing held) once the recording is over.
  uint8_t Next();
  uint32_t Done() const { return done_; }
  // As if Next had been asked updates times from the start.
  void Seek(uint32_t updates);

 private:
  const TReplayControls* controls_;
  size_t run_ = 0;
  uint32_t inRun_ = 0;
  uint32_t done_ = 0;
};

// How the recorded race ended, so that a replay ends it the same way.
enum class TReplayEnding : uint8_t {
  // Every ship was home (or the race ended by elimination).
  Finished = 0,
  // The player went on from the results while ships were still racing: their finish times
  // were estimated then.
  LeftAtResults = 1,
  // A headless race over its time limit, shown as it stood.
  CalledOff = 2,
};

struct TReplay {
  std::string gameVersion;
  std::string track;
  // SHA-256 of the track file's bytes and of the engine settings the race ran with.
  std::string trackChecksum;
  std::string settingsChecksum;
  int raceType = 1;
  int difficulty = 2;
  int laps = 3;
  uint64_t seed = 0;
  // Seconds since 1970 (UTC) when the race started, for the list of replays.
  int64_t startedAt = 0;
  // Never removed to make room for newer replays.
  bool keep = false;
  std::vector<TReplayShip> ships;
  // Player 1's controls, and player 2's in a race of two (as many updates as player 1's).
  TReplayControls controls;
  TReplayControls controls2;
  // An online race's further people (players 3, 4, ...), each as long as player 1's. Online,
  // any person's states may carry kComputerHoldsBit: the computer drove while they were away.
  std::vector<TReplayControls> morePeople;
  // An online race's people by name, player 1's first (empty elsewhere).
  std::vector<std::string> names;
  // Who the computer driver steered besides its own ships: kComputerDroveAllPlayers (a
  // headless race of people's ships), kComputerDrovePlayer2 (a scripted player held player 1's
  // controls). A replay steers them the same way, or the race would be another.
  static constexpr uint8_t kComputerDroveAllPlayers = 1, kComputerDrovePlayer2 = 2;
  uint8_t computerDrove = 0;
  // The race was driven with the steering assist (format 3; older files raced without it).
  bool assist = false;
  // The file format it was read from (0: made here). An older replay without a second player
  // is written back in its own format, so marking it to keep changes nothing else in it.
  int fileFormat = 0;
  TReplayEnding ending = TReplayEnding::Finished;
  // What the list of replays shows: the player's place (0: nobody drove) and best lap in ms.
  int playerPlace = 0;
  int playerBestLap = 0;

  // The team id of the ship player 1 (or 2, ...) drove, 0 for none.
  int PlayerShip(int player = 1) const;
  // The record of player 1 .. 2 + morePeople.size(); null for anyone else.
  const TReplayControls* ControlsOf(int player) const;
  TReplayControls* ControlsOf(int player);
  // How many people's records it holds: 2, or more online.
  int People() const { return 2 + static_cast<int>(morePeople.size()); }
  // Something only a newer file can hold: player 2's ship or controls, or the computer at
  // the people's controls.
  bool NeedsSecondPlayerFormat() const;
  // Something only an online race's file holds: further people, names, a person past 2.
  bool NeedsOnlineFormat() const;
};
