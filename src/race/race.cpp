/*
 * Keeps the race in place as a pointer that falls back to the game's own race, and swaps it for a
 * scope, saving GameTime and StartTime with the race left and restoring the ones the next race
 * kept. A race nobody sees is also muted while in place or while TRaceUnseen holds it. The clock
 * functions read and write the clock of whichever race is in place; GameTime follows the clock
 * only through ReadRaceClock.
 */
#include "race/race.h"

#include "core/announcements.h"
#include "core/game_state.h"
#include "platform/audio_driver.h"
#include "platform/clock.h"
#include "race/car.h"
#include "race/weapon.h"
#include "track/track.h"

TRace::TRace() = default;

TRace::TRace(const TTrack& track) : ownTrack_(std::make_unique<TTrack>(track)), seen_(false) {
  ownTrack_->watched = false;
}

TRace::~TRace() = default;

// The race's own copy when it has one, else the game's shared track.
TTrack* TRace::track() const { return ownTrack_ ? ownTrack_.get() : ::Track.get(); }

namespace {
TRace* inPlace = nullptr;
}  // namespace

TRace& GameRace() {
  static TRace race;
  return race;
}

TRace& Race() { return inPlace ? *inPlace : GameRace(); }

void TRaceInPlace::Switch(TRace& from, TRace& to) {
  // Only a race switched away from before has times to restore; a race put in place the first time
  // keeps the current GameTime.
  from.reading_ = {true, GameTime, StartTime};
  if (to.reading_.kept) {
    GameTime = to.reading_.gameTime;
    StartTime = to.reading_.startTime;
  }
  inPlace = &to;
}

// The race in place is read before Switch changes it, so the destructor puts the same one back.
TRaceInPlace::TRaceInPlace(TRace& race) : race_(&race), before_(&Race()), muted_(SoundsMuted()) {
  Switch(*before_, race);
  if (!race.seen()) SetSoundsMuted(true);
}

TRaceInPlace::~TRaceInPlace() {
  Switch(*race_, *before_);
  SetSoundsMuted(muted_);
}

TRaceUnseen::TRaceUnseen() : race_(Race()), seen_(race_.seen_), muted_(SoundsMuted()) {
  race_.seen_ = false;
  SetSoundsMuted(true);
}

TRaceUnseen::~TRaceUnseen() {
  race_.seen_ = seen_;
  SetSoundsMuted(muted_);
}

void StartRaceClock() {
  Race().clock = kRaceClockStart;
  ReadRaceClock();
}

void ReadRaceClock() {
  GameTime = Race().clock;
  StartTime = MilliSecs() - GameTime;
}

void TickRaceClock() { Race().clock += UpdateInterval; }

int RaceClockNow() { return Race().clock; }

void SetRaceClock(int reading) { Race().clock = reading; }

// Steps since the start reading: clock 1048 at an interval of 16 is step 3; an interval of 0 gives
// 0.
int RaceStepNumber() { return UpdateInterval > 0 ? (Race().clock - kRaceClockStart) / UpdateInterval : 0; }

int RaceRand(int a, int b) { return Race().random.Range(a, b); }

float RaceRnd(float a, float b) { return Race().random.Range(a, b); }

void Announce(TSound* voice) {
  if (Race().seen()) QueueAnnouncement(voice);
}
