// The ship record, its stats and the bookkeeping over the list of all twelve ships.
#include "race/car.h"

#include <algorithm>

#include "race/geometry.h"
#include "race/race.h"
#include "race/race_views.h"
#include "race/sudden_death.h"

#include "core/game_db.h"
#include "race/merge_sort.h"
#include "race/race_tunables.h"
#include "core/asset_loaders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/random.h"
#include "track/track.h"
#include "core/game_types.h"

// Bumped by every SortList; NearestOnLine compares against it to know when its per-line cache is
// out of date.
int TCar::SortStamp = 0;

namespace {
// Enough that clearing between races keeps the buffers and a race never reallocates.
constexpr size_t kReservedLaps = 128;
constexpr size_t kReservedBlur = 64;
}  // namespace

// The store owns the ships and list() holds raw pointers into it. That is why ClearAll empties the
// list together with the store.
std::vector<std::unique_ptr<TCar>>& CarStore() { return Race().store; }

std::vector<TCar*>& TCar::list() { return Race().ships; }

TCar::TCar() : orderposy(static_cast<float>(ScreenH)) {
  l_laptimes.reserve(kReservedLaps);
  l_blur.reserve(kReservedBlur);
}

// Always returns 0. position is the list size plus one, so ships are numbered in creation order.
int TCar::Create(int controller, int team) {
  Log("TCar.Create Team:" + std::to_string(team));
  auto ship = std::make_unique<TCar>();
  const std::string picture = "Media/Cars/Car_" + std::to_string(team) + ".png";
  // Two copies of the same picture with different handles: img centred, img2 handled at (0,1).
  ship->img = LoadImageChecked(picture);
  MidHandleImage(ship->img.get());
  ship->img2 = LoadImageChecked(picture);
  SetImageHandle(ship->img2.get(), 0, 1);
  ship->randno = RaceRand(1, 1000);
  ship->id = team;
  ship->name = DbGetString("name", "team", team);
  Log(ship->name);
  ship->controller = controller;
  ship->LoadStats();
  ship->colour = DbGetString("colour", "team", team);
  ship->position = static_cast<int>(list().size()) + 1;
  ship->x = static_cast<float>(Race().createX);
  ship->y = static_cast<float>(Race().createY);
  // The grid is staggered: x steps 40 pixels per ship while y alternates. Starting from (100,660),
  // the ships stand at (100,660), (140,600), (180,660). Any y other than 660 becomes 660 next.
  Race().createX += 40;
  Race().createY = Race().createY == 660 ? 600 : 660;
  const TRaceTunables& t = RaceTune;
  // The front pair and the side pair each mirror one another by the sign of the angle.
  ship->coll_fleft = TCollCircle::Create(t.collisioncheckdist_front, -t.collisionangle_front, t.collisionsize_front);
  ship->coll_fright = TCollCircle::Create(t.collisioncheckdist_front, t.collisionangle_front, t.collisionsize_front);
  ship->coll_left = TCollCircle::Create(t.collisioncheckdist_side, -t.collisionangle_side, t.collisionsize_side);
  ship->coll_right = TCollCircle::Create(t.collisioncheckdist_side, t.collisionangle_side, t.collisionsize_side);
  list().push_back(ship.get());
  CarStore().push_back(std::move(ship));
  return 0;
}

// Each stat is a tunable base plus the team table's value times its own scale, and computer ships
// (controller 0) get a random 0.99 to 1.02 factor on three of them. Example: shield_standard 10
// and table shield 4 on Normal give (10 + 2) / 3 = 4. AddDamage divides indirect damage by shield,
// so a larger divisor here makes the ship weaker.
void TCar::LoadStats() {
  const TRaceTunables& t = RaceTune;
  shield = t.shield_standard + DbGetFloat("shield", "team", id) * 0.5;
  handling = t.handling_standard + DbGetFloat("handling", "team", id) * 0.1;
  accel = t.accel_standard + DbGetFloat("acceleration", "team", id) * 0.002;
  topspeed = t.topspeed_standard + DbGetFloat("topspeed", "team", id) * 0.175;
  if (controller == 0) {
    handling *= RaceRnd(0.99f, 1.02f);
    accel *= RaceRnd(0.99f, 1.02f);
    topspeed *= RaceRnd(0.99f, 1.02f);
  }
  if (Race().settings.difficulty == kDifficultyEasy) topspeed *= 0.75;
  if (Race().settings.difficulty == kDifficultyNormal) topspeed *= 0.9;
  if (Race().settings.type == kRaceSurvival) {
    shield /= 3.5;
  } else if (Race().settings.difficulty == kDifficultyEasy) {
    shield /= 2.5;
  } else if (Race().settings.difficulty == kDifficultyNormal) {
    shield /= 3;
  } else if (Race().settings.difficulty == kDifficultyHard) {
    shield /= 3.5;
  }
}

// Returns early when nothing exists, so a second clear logs nothing. Terrain channels are stopped
// before they are released.
void TCar::ClearAll() {
  if (CarStore().empty() && list().empty()) return;
  Log("TCar.Clear");
  for (TCar* ship : list()) {
    ship->img.reset();
    ship->l_blur.clear();
    ship->l_laptimes.clear();
    if (ship->chn_MyTerrain) ship->chn_MyTerrain->Stop();
    ship->chn_MyTerrain.reset();
    ship->chn_MyFX = nullptr;
  }
  list().clear();
  CarStore().clear();
}

// If no ship has id team, every ship keeps controller others.
void TCar::SetHumanRacer(int team, int others) {
  for (TCar* ship : list()) ship->controller = others;
  if (TCar* chosen = SelectById(team)) chosen->controller = 1;
}

// By now SetHumanRacer has given every other ship controller 0, so only team2's ship becomes
// player 2's.
void TCar::SetHumanRacers(int team1, int team2) {
  SetHumanRacer(team1, 0);
  if (team2 == team1) return;
  if (TCar* second = SelectById(team2)) second->controller = 2;
}

// Every per-race field returns to its start value, and LoadStats re-derives the stats so the
// current difficulty and race type apply. Without full, racefinishtime and randno survive.
void TCar::ResetCarsAll(int full) {
  Log("ResetCarsAll");
  for (TCar* s : list()) {
    if (s->chn_MyTerrain) s->chn_MyTerrain->Stop();
    s->chn_MyTerrain.reset();
    s->chn_MyFX = nullptr;
    s->position = s->kills = s->shotsfired = s->damagetaken = 0;
    s->damage = 0;
    s->dietime = 0;
    s->destroyedby = nullptr;
    s->damageledger = {};
    s->kers = 0;
    s->gassing = s->pitting = s->lastwallcollision = 0;
    s->xvel = s->yvel = s->speed = s->drift = s->steer = s->direction = 0;
    s->terrain = s->oldterrain = 0;
    s->l_blur.clear();
    s->lastblur = 0;
    s->handedover = false;
    s->lapscomplete = -1;
    s->lastqualifyinglap = -99;
    s->lastwayline = 0;
    s->nextwp = nullptr;
    s->dir2wp = 0;
    s->limitspeed = 1;
    s->l_laptimes.clear();
    s->lapstarttime = s->lastlaptime = s->bestlaptime = 0;
    if (full) {
      s->racefinishtime = 0;
      s->randno = RaceRand(1, 1000);
    }
    s->randomoffspell = s->myracingline = s->weapon = s->weaponcount = s->lastweaponshot = 0;
    // The last race's last pick-up must not steer this race's draws: a race is a function of
    // its set-up, its seed and the controls, so that its replay is the same race.
    s->lastpickup = 0;
    s->shieldalpha = s->weaponshieldalpha = 0;
    s->LoadStats();
  }
}

void TCar::ResetChannelsAll() {
  for (TCar* s : list()) {
    if (s->chn_MyTerrain) s->chn_MyTerrain->Stop();
    s->chn_MyTerrain.reset();
    s->chn_MyFX = nullptr;
  }
}

void TCar::ResetPointsAll() {
  for (TCar* s : list()) s->pts = 0;
}

// oldx and oldy are saved for all ships before any ship moves. Collision and way-line checks
// therefore see each ship's move of this update, and a ship checked later sees earlier ships at
// their new positions.
void TCar::UpdateAll() {
  for (TCar* s : list()) {
    s->oldx = s->x;
    s->oldy = s->y;
  }
  // A lap completed inside the walk re-sorts the list, so walk this update's order.
  static std::vector<TCar*> order;
  // Kept static to reuse its buffer from one update to the next.
  order.assign(list().begin(), list().end());
  for (TCar* s : order) {
    s->Update();
    s->CheckCollisions();
    s->CheckPickUps();
    s->CheckWayLines();
    s->UpdateShieldAlpha();
    s->UpdateBlur();
  }
  // Runs after every ship has moved and been checked, so positions and cameras see the whole
  // update.
  UpdateSuddenDeath();
  UpdatePositionsAll();
  UpdateRaceCameras();
}

// The stamp bump makes every ship's NearestOnLine cache stale before the compare runs.
void TCar::SortList() {
  ++SortStamp;
  static std::vector<TCar*> scratch;
  scratch.reserve(list().size());
  MergeSortList(list(), scratch, [](const TCar* left, const TCar* right) { return left->Compare(*right); });
}

bool TCar::SeatedHere() const { return IsHuman() && SeatOf(controller); }

// Falls back first to the ship with id 1, then to the list's first ship. It returns null only for
// an empty list.
TCar* TCar::SelectHumanCar() {
  // The first seat's person: player 1, or online whoever plays on this machine.
  const int here = Race().seats[0].player;
  for (TCar* s : list()) {
    if (here > 0 && s->controller == here) return s;
  }
  for (TCar* s : list()) {
    if (s->id == 1) return s;
  }
  return list().empty() ? nullptr : list().front();
}

TCar* TCar::SelectPlayerCar(int player) {
  for (TCar* s : list()) {
    if (s->controller == player && s->IsHuman()) return s;
  }
  return nullptr;
}

// On equal distances the earlier ship in list order stays, since only a strictly smaller distance
// replaces it.
const TCar* TCar::NearestHumanCar(float px, float py) {
  const TCar* nearest = nullptr;
  float best = 0;
  for (const TCar* s : list()) {
    if (!s->IsHuman()) continue;
    const float d = Distance(px, py, s->x, s->y);
    if (!nearest || d < best) {
      nearest = s;
      best = d;
    }
  }
  return nearest;
}

bool TCar::AnyPlayerRacing() {
  return std::any_of(list().begin(), list().end(), [](const TCar* s) { return s->IsHuman() && !s->RaceIsOver(); });
}

// A null ship leaves the list as it is.
void TCar::RaceAlone(TCar* ship) {
  if (!ship) return;
  list().assign(1, ship);
}

void TCar::RaceAllShips() {
  // Equal sizes are taken to mean every ship is already listed. Otherwise the list is rebuilt in
  // store order, which is creation order.
  if (list().size() == CarStore().size()) return;
  list().clear();
  for (const auto& ship : CarStore()) list().push_back(ship.get());
}

// A function-local static, so the choice lasts across races until it is set again.
int& TCar::CameraShipId() {
  static int id = 0;
  return id;
}

TCar* TCar::SelectCameraCar() {
  if (CameraShipId() > 0) {
    if (TCar* watched = SelectById(CameraShipId())) return watched;
  }
  if (ViewedPlayer() == 2) {
    if (TCar* second = SelectPlayerCar(2)) return second;
  }
  return SelectHumanCar();
}

TCar* TCar::SelectById(int wanted) {
  for (TCar* s : list()) {
    if (s->id == wanted) return s;
  }
  return nullptr;
}

TCar* TCar::GetCarByPosition(int wanted) {
  for (TCar* s : list()) {
    if (s->position == wanted) return s;
  }
  return nullptr;
}

// Over means lapscomplete reached totallaps or damage reached 100. Without a track laps is 0, so
// any lapscomplete of 0 or more counts as over.
int TCar::RaceIsOver() const {
  const int laps = RaceTrack() ? RaceTrack()->totallaps : 0;
  return (lapscomplete >= laps || damage >= 100) ? 1 : 0;
}

const TWayPoint* TCar::NearestOnLine(int line) const {
  if (line < 0 || line >= 10 || !RaceTrack()) return nullptr;
  if (nearestStamp_[line] != SortStamp) {
    nearestStamp_[line] = SortStamp;
    nearestCache_[line] = TTrack::GetNearestWaypoint(static_cast<float>(static_cast<int>(x)),
                                                     static_cast<float>(static_cast<int>(y)),
                                                     RaceTrack()->l_waypoints[line], 0);
  }
  return nearestCache_[line];
}
