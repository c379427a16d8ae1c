// The terrain sound that follows each ship (thrust on tarmac, grid hum off the road, the
// recharge in the pit lane), its sparks, and the rule that fades other ships with distance.
#include <cmath>

#include "platform/audio_driver.h"
#include "race/car.h"
#include "race/geometry.h"
#include "race/particle.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/random.h"
#include "race/race.h"
#include "race/race_tunables.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

constexpr int kOffTrack = 0;
constexpr int kTarmac = 1;
constexpr int kPitLane = 2;
// No surface has this number: the next update starts the terrain sound afresh.
constexpr int kNoTerrain = 1000;
// While the ground burns a person's ship, its snap repeats this often.
constexpr int kScorchMs = 220;
// Hot sparks flying off a burning hull, orange and red.
constexpr const char* kScorchColours[] = {"$FFFF7A00", "$FFFF2A00"};

TSound* TerrainSound(int terrain) {
  switch (terrain) {
    case kTarmac: return SndThrust.get();
    case kOffTrack: return SndGrid.get();
    case kPitLane: return SndRecharge.get();
    default: return nullptr;
  }
}

void Sparks(int x, int y, const std::string& colour) {
  if (EffectRand(1, 2) == 1) {
    TParticle::Energize(x, y, 2, 40, colour, EffectRnd(1.5f, 3));
  } else {
    TParticle::Energize(x, y, 1, 30, colour, EffectRnd(1.5f, 3));
  }
}

}  // namespace

bool TCar::GroundHarms() const {
  return terrain == kOffTrack && damage < 100 && RaceTrack() && RaceTrack()->racestatus != 0 &&
         Race().settings.type != kRaceEliminator && RaceTune.damage_track > 0;
}

// The harm shows and sounds while it happens: hot sparks from the hull on top of the ground's
// own, and for a person's ship a scorching snap a few times a second.
void TCar::ShowGroundHarm() {
  if (!GroundHarms()) return;
  const float angle = static_cast<float>(EffectRand(0, 359));
  const int px = int(x + CosDeg(angle) * 14), py = int(y + SinDeg(angle) * 14);
  TParticle::Energize(px, py, 2, 45, kScorchColours[EffectRand(0, 1)], EffectRnd(2.0f, 3.5f));
  if (!IsHuman()) return;
  if (GameTime - lastscorch >= kScorchMs || GameTime < lastscorch) {
    lastscorch = GameTime;
    if (TChannel* channel = PlaySound(SndScorch.get(), nullptr)) channel->SetVolume(GetVolume());
  }
}

void TCar::DoEngineSound() {
  if (RaceTrack()->racestatus == 0 && !IsHuman()) return;
  terrain = GetTerrain(1, x, y);
  if (terrain != oldterrain) {
    if (chn_MyTerrain) chn_MyTerrain->Stop();
    chn_MyTerrain.reset();
    if (terrain == kTarmac || terrain == kOffTrack || terrain == kPitLane) {
      chn_MyTerrain = AllocChannel();
      if (chn_MyTerrain) {
        chn_MyTerrain->SetVolume(GetVolume());
        PlaySound(TerrainSound(terrain), chn_MyTerrain.get());
      }
    }
  }
  if (terrain == kOffTrack) Sparks(int(x), int(y), RaceTrack()->s_Colour);
  ShowGroundHarm();
  if (terrain == kPitLane && Race().settings.type != kRaceEliminator && Race().settings.type != kRaceSurvival) Sparks(int(x), int(y), "$FF00FF00");
  if (chn_MyTerrain) {
    float rate = 1.0f;
    if (terrain == kTarmac && topspeed != 0) rate = 1 + std::fabs(speed / float(topspeed));
    chn_MyTerrain->SetRate(rate);
    if (damage >= 100) chn_MyTerrain->SetVolume(0);
  }
  oldterrain = terrain;
}

float TCar::GetDistanceFromHumanCar() const {
  if (IsHuman()) return 1;
  const TCar* human = NearestHumanCar(x, y);
  if (!human) human = SelectHumanCar();
  if (!human || human == this) return 1;
  const float distance = Distance(x, y, human->x, human->y);
  return distance < 1 ? 1 : distance;
}

float TCar::GetVolume() const {
  if (IsHuman()) return FxVolume;
  return FxVolume * 100 / GetDistanceFromHumanCar();
}

void TCar::PauseSound(int paused) {
  for (TCar* ship : list()) {
    if (paused) {
      if (ship->chn_MyTerrain) ship->chn_MyTerrain->SetVolume(0);
    } else {
      ship->oldterrain = kNoTerrain;
    }
  }
}
