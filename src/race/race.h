// One race as one value: everything a simulation step reads or writes. The track's race
// (status, laps, pads) lives in the race's track, the rest here: the ships and their order,
// the weapons in flight, the seats, the settings, the start sequence, the race clock, the
// race's random numbers, its hooks to the game and the taps on its steps. The game's own
// race is made once and run for every race of the session; a track check runs a race of its
// own on a copy of the track, which nobody sees or hears. What is only seen or heard
// (particles, messages, sounds, cameras, the star field) stays outside and follows the race
// in place while it is seen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_types.h"
#include "core/random.h"
#include "race/race_hooks.h"
#include "race/seats.h"

class TCar;
class TTrack;
class TWeapon;

// Something that acts at every racing step: before the ships move (the replay's recorder
// notes the controls, its player sets them, the time trial follows the lap) and after the
// step (the hash lines, the sync test). The race steps every tap in the order they came.
class TRaceStepTap {
 public:
  virtual ~TRaceStepTap() = default;
  virtual void BeforeStep() {}
  virtual void AfterStep() {}
};

// What kind of race, how hard and how long: the menus' choice, taken by the race at its set-up.
struct TRaceSettings {
  int type = kRaceNormal;
  int difficulty = kDifficultyNormal;
  int laps = 3;
  // The people's ships are pulled gently back towards the road when they leave it.
  bool assist = false;
};

// A race starts its clock at the same reading every time, so a race is the same for the same
// seed and controls whatever ran before it.
inline constexpr int kRaceClockStart = 1000;

class TRace {
 public:
  // The game's race, on the game's track, seen and heard.
  TRace();
  // A race of its own on a copy of track: nobody sees or hears it, and the game's track,
  // ships and views never notice it ran.
  explicit TRace(const TTrack& track);
  ~TRace();
  TRace(const TRace&) = delete;
  TRace& operator=(const TRace&) = delete;

  // The track raced on: the race's own copy, else the game's; null before one is made.
  TTrack* track() const;
  // False for a race nobody watches: it makes no particles, messages, sounds or camera moves.
  bool seen() const { return seen_; }

  TRaceSettings settings;
  uint64_t seed = 0;
  RandomGenerator random;
  // The race clock (GameTime reads it while racing) and the start sequence: 3, 2, 1, 0 at GO.
  int clock = kRaceClockStart;
  int countdownStep = 3;
  // What TCar::Compare orders by: 1 grid and finishing order, 2 running order, 3 points.
  int compareMode = 0;
  // Where the next created ship stands until a grid is set up.
  int createX = 10, createY = 660;
  std::array<TSeat, kSeatCount> seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
  // Online, the people the computer drives for this step (they left): set before every step
  // from the step's controls, so a race put back from a saved one needs nothing of its own.
  std::array<bool, kMaxPeople + 1> computerHolds{};
  // Every ship made for the race, in team order; ships lists those racing, in race order.
  std::vector<std::unique_ptr<TCar>> store;
  std::vector<TCar*> ships;
  std::vector<std::unique_ptr<TWeapon>> weapons;
  TRaceHooks hooks;
  std::vector<TRaceStepTap*> taps;

 private:
  friend class TRaceInPlace;
  friend class TRaceUnseen;
  // GameTime and StartTime as this race left them when another was put in place: the game's
  // own frames (a progress bar drawn in the middle of a check) read their own time.
  struct TTimeReading {
    bool kept = false;
    int gameTime = 0, startTime = 0;
  } reading_;
  std::unique_ptr<TTrack> ownTrack_;
  bool seen_ = true;
};

// The race in place: the one being stepped, drawn or saved. The game's own race unless a
// TRaceInPlace scope put another there.
TRace& Race();
TRace& GameRace();
// The track of the race in place.
inline TTrack* RaceTrack() { return Race().track(); }

// Puts a race in place for the scope's length and the one before back after, each with the
// game time it read. A race nobody sees is also a race nobody hears while in place.
class TRaceInPlace {
 public:
  explicit TRaceInPlace(TRace& race);
  ~TRaceInPlace();
  TRaceInPlace(const TRaceInPlace&) = delete;
  TRaceInPlace& operator=(const TRaceInPlace&) = delete;

 private:
  static void Switch(TRace& from, TRace& to);
  TRace* race_;
  TRace* before_;
  bool muted_;
};

// The race in place goes unseen and unheard for the scope's length: a step an online client
// runs again after a rollback makes no second spark, message or sound.
class TRaceUnseen {
 public:
  TRaceUnseen();
  ~TRaceUnseen();
  TRaceUnseen(const TRaceUnseen&) = delete;
  TRaceUnseen& operator=(const TRaceUnseen&) = delete;

 private:
  TRace& race_;
  bool seen_;
  bool muted_;
};

// The race clock of the race in place, at its start reading, and GameTime with it.
void StartRaceClock();
// GameTime = the race clock; StartTime follows, so that a menu drawn over the race (the
// options' key capture) sees time go on from there.
void ReadRaceClock();
// One update's worth of race time has passed.
void TickRaceClock();
int RaceClockNow();
// The clock put back to a reading of a saved race.
void SetRaceClock(int reading);
// Simulation steps run since the grid: the step the race clock stands at.
int RaceStepNumber();

// The race's own random numbers, seeded with the race: the same seed gives the same race.
int RaceRand(int a, int b);
float RaceRnd(float a, float b);

class TSound;
// A voice for whoever listens to the race in place (none for a race nobody watches).
void Announce(TSound* voice);
