#include "progress/track_check_scope.h"

#include <deque>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "platform/audio_driver.h"
#include "platform/clock.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "track/track.h"

struct TTrackCheckScope::TState {
  std::unique_ptr<TTrack> track;
  std::vector<std::unique_ptr<TCar>> store;
  std::vector<TCar*> ships;
  std::vector<TScreenMessage> messages;
  std::vector<TParticle> particles;
  std::vector<std::unique_ptr<TWeapon>> weapons;
  std::deque<TSound*> sounds;
  TRaceHooks hooks;
  TClockState clock;
  RandomGenerator random;
  bool muted = true;
  // The ships' class state.
  int compareMode = 0, createX = 10, createY = 660, finishHandover = 0;
  int computerDrivesPlayer = 0, computerDrivesPlayer2 = 0;
  // The race settings, the start sequence, the camera and the timing.
  int raceType = kRaceNormal, difficulty = kDifficultyNormal, lapCount = 3;
  int countdownStep = 3;
  int bombZoomEnd = 0;
  float cameraX = 0, cameraY = 0;
  int startTime = 0, gameTime = 0, lastTick = 0, accumulator = 0, tickDelta = 0;
};

namespace {

// What clock the check runs on: virtual, from 0, reading like a real one within each step
// (as a headless race does) with readings drawn from the check's own seed.
TClockState CheckClock(uint64_t seed) {
  const TClockState game = SaveClock();
  UseVirtualClock(0);
  SetVirtualClockJitter(UpdateInterval, seed);
  const TClockState check = SaveClock();
  RestoreClock(game);
  return check;
}

template <class T>
void SwapValue(T& global, T& kept) {
  std::swap(global, kept);
}

}  // namespace

TTrackCheckScope::TTrackCheckScope(uint64_t seed) : other_(std::make_unique<TState>()) {
  if (UpdateInterval <= 0) UpdateUpdateInterval();
  if (Track) other_->track = std::make_unique<TTrack>(*Track);
  other_->clock = CheckClock(seed);
  other_->random.Seed(seed);
  Swap();
}

TTrackCheckScope::~TTrackCheckScope() {
  // The check's ships, particles and weapons leave with it; their sounds were never heard.
  for (TCar* ship : TCar::list()) {
    if (ship->chn_MyTerrain) ship->chn_MyTerrain->Stop();
  }
  Swap();
}

void TTrackCheckScope::Swap() {
  TState& s = *other_;
  std::swap(Track, s.track);
  std::swap(CarStore(), s.store);
  std::swap(TCar::list(), s.ships);
  std::swap(TScreenMessage::list(), s.messages);
  std::swap(TParticle::list(), s.particles);
  std::swap(TWeapon::list(), s.weapons);
  std::swap(SoundQueue, s.sounds);
  std::swap(RaceHooks, s.hooks);
  const TClockState clock = SaveClock();
  RestoreClock(s.clock);
  s.clock = clock;
  const RandomGenerator random = SaveRnd();
  RestoreRnd(s.random);
  s.random = random;
  const bool muted = SoundsMuted();
  SetSoundsMuted(s.muted);
  s.muted = muted;
  SwapValue(TCar::CompareMode, s.compareMode);
  SwapValue(TCar::CreateX, s.createX);
  SwapValue(TCar::CreateY, s.createY);
  SwapValue(TCar::FinishHandover, s.finishHandover);
  SwapValue(TCar::ComputerDrivesPlayer, s.computerDrivesPlayer);
  SwapValue(TCar::ComputerDrivesPlayer2, s.computerDrivesPlayer2);
  SwapValue(RaceType, s.raceType);
  SwapValue(Difficulty, s.difficulty);
  SwapValue(LapCount, s.lapCount);
  SwapValue(CountdownStep, s.countdownStep);
  SwapValue(BombZoomEnd, s.bombZoomEnd);
  SwapValue(CameraX, s.cameraX);
  SwapValue(CameraY, s.cameraY);
  SwapValue(StartTime, s.startTime);
  SwapValue(GameTime, s.gameTime);
  SwapValue(LastTick, s.lastTick);
  SwapValue(Accumulator, s.accumulator);
  SwapValue(TickDelta, s.tickDelta);
}
