// One racing ship, driven by the player or by the computer. Twelve exist for the whole run,
// one per row of the team table, and every race uses all twelve; TCar::list keeps them in
// the current grid or race order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "platform/audio_channel.h"
#include "platform/image.h"
#include "race/blur.h"
#include "race/coll_circle.h"
#include "race/seats.h"
#include "track/way_point.h"

class TStateWriter;
class TStateReader;

// A computer ship turns into the pit lane only when it passes this close to the pit entry.
inline constexpr float kPitTurnInDistance = 120;

class TCar {
 public:
  TCar();

  // --- class-level state and operations over TCar::list ---
  // The ships racing in the race in place, in race order.
  static std::vector<TCar*>& list();

  // Builds the ship of team row `team` and appends it to the list.
  static int Create(int controller, int team);
  // Drops every ship.
  static void ClearAll();
  // Every ship gets controller `others`, then the ship with id `team` becomes the player's.
  static void SetHumanRacer(int team, int others);
  // A race of two: the computer drives every ship but team1 (player 1's) and team2 (player
  // 2's, controller 2). Two equal teams leave player 2 without a ship.
  static void SetHumanRacers(int team1, int team2);
  // Race state back to the start; full also forgets the finish time and draws a new randno.
  static void ResetCarsAll(int full);
  static void ResetChannelsAll();
  static void ResetPointsAll();
  // One simulation update of every ship.
  static void UpdateAll();
  static void UpdatePositionsAll();
  static TCar* SelectHumanCar();
  // The ship player 1 (controller 1) or player 2 (controller 2) drives, or null when nobody
  // does; unlike SelectHumanCar it never falls back to another ship.
  static TCar* SelectPlayerCar(int player = 1);
  // The person's ship nearest (x, y): sounds are heard from there. Null without one.
  static const TCar* NearestHumanCar(float x, float y);
  // True while a person still drives a ship in this race (neither finished nor destroyed).
  static bool AnyPlayerRacing();
  // A race of one ship (the time trial): the others leave the race's list, kept in the
  // store; RaceAllShips puts every ship back in team order.
  static void RaceAlone(TCar* ship);
  static void RaceAllShips();
  // The ship a replay's camera follows (0: the human's, as in a race).
  static int& CameraShipId();
  // The ship the camera follows and whose HUD is drawn: the watched one, else the viewed
  // player's (player 2's in player 2's half of a split screen), else the human's.
  static TCar* SelectCameraCar();
  static TCar* SelectById(int id);
  static TCar* GetCarByPosition(int position);
  static void ResetStartingPositions();
  static void DrawAll(float tween);
  static void DrawAllMini();
  static void PauseSound(int paused);
  // Sorts the list by the race's compare mode (merge sort keeping the left on ties).
  static void SortList();

  // --- per ship ---
  // Everything the ship's next update reads, for a saved race; the ship's id, name, colour
  // and pictures are its own and stay.
  void SaveState(TStateWriter& out) const;
  void LoadState(TStateReader& in);
  // -1 when this ship sorts before other, 1 after, 0 when the compare mode has no rule.
  int Compare(const TCar& other) const;
  void LoadStats();
  void Update();
  void UpdateShieldAlpha();
  void DoEngineSound();
  float GetDistanceFromHumanCar() const;
  void UpdateBlur();
  void CheckCollisions();
  int CheckRoadClear();
  static int GetTerrain(int level, float x, float y);
  static std::string GetTerrainString(int terrain);
  void CheckWayLines();
  void Draw(float tween);
  void DrawRaceInfo();
  void DrawBlur(float tween);
  void DrawMini();
  int RaceIsOver() const;
  void CheckPickUps();
  void FireWeapon();
  int Hit(int weaponNumber, float pushx, float pushy);
  // cause names what did the damage for the log's destruction line ("wall", "ship",
  // "terrain", a weapon's name); direct damage without one is an elimination.
  void AddDamage(float amount, int direct, const char* cause = nullptr);
  void GetNewRacingLine();
  float GetVolume() const;
  void AddKill();
  // The racing line's point nearest this ship, remembered for the length of one sort (the
  // ships stand still while the list is sorted, and the running order asks many times).
  const TWayPoint* NearestOnLine(int line) const;
  // The computer driver's decisions for one update, with turn rate t.
  void DriveComputer(float t, int roadclear);
  // Driven by a person: player 1 or, in a race of two, player 2; online, any of the people.
  bool IsHuman() const { return controller >= 1 && controller <= kMaxPeople; }
  // Driven by someone in one of this machine's seats: their messages, voices and shakes are
  // for this screen. Online, the others' ships are people's too, but not seen from here.
  bool SeatedHere() const;
  // From this much damage on the player is warned: the heads-up display and the voice.
  static constexpr float kDamageWarning = 70;
  // The ground under the ship is burning it this update: off the road, racing and whole, in a
  // race where the ground harms.
  bool GroundHarms() const;
  void ShowGroundHarm();
  // Player 1's ship: achievements, the leaderboard and the tournament are player 1's alone.
  bool IsFirstPlayer() const { return controller == 1; }
  // Steered by the computer driver: a computer ship, or a person's whose seat has the
  // computer at the wheel (the ship stays the person's for points, damage, the results).
  bool DrivenByComputer() const { return controller == 0 || (IsHuman() && ComputerAtTheWheel(controller)); }

  ImagePtr img;
  ImagePtr img2;
  int randno = 0;
  int id = 0;
  std::string name;
  int controller = 0;
  int damagetaken = 0;
  int kills = 0;
  int shotsfired = 0;
  float damage = 0;
  int dietime = 0;
  float kers = 0;
  int gassing = 0;
  int pitting = 0;
  int position = 0;
  int lastwallcollision = 0;
  // GameTime of the last scorch sound while the ground burned the ship (only heard, not saved).
  int lastscorch = 0;
  float x = 100, y = 100;
  float oldx = 100, oldy = 100;
  float xvel = 0, yvel = 0;
  float speed = 0;
  float drift = 0;
  float steer = 0;
  float direction = 0;
  int terrain = 0;
  int oldterrain = 0;
  std::vector<TBlur> l_blur;
  int lastblur = 0;
  // A person's ship that is done has been handed to the computer driver, which starts it
  // from the racing line's first point: once per ship and race.
  bool handedover = false;
  int lapscomplete = -1;
  int lastqualifyinglap = -99;
  int lastwayline = 0;
  // Points into the track's lists; cleared whenever a track is loaded.
  const TWayPoint* nextwp = nullptr;
  double dir2wp = 0;
  double limitspeed = 1.0;
  std::vector<std::string> l_laptimes;
  double shield = 0;
  double topspeed = 0;
  double handling = 0;
  double accel = 0;
  int lapstarttime = 0;
  int lastlaptime = 0;
  int bestlaptime = 0;
  int racefinishtime = 0;
  std::string colour;
  float orderposy = 0;
  std::unique_ptr<TChannel> chn_MyTerrain;
  // Never assigned: crash, boost and shield sounds each get a fresh channel.
  TChannel* chn_MyFX = nullptr;
  int randomoffspell = 0;
  int myracingline = 0;
  int lastpickup = 0;
  int weapon = 0;
  int weaponcount = 0;
  int lastweaponshot = 0;
  float shieldalpha = 0;
  float weaponshieldalpha = 0;
  TCollCircle coll_fleft, coll_fright, coll_left, coll_right;
  int pts = 0;
  // What destroyed the ship this race ("wall", "ship", "terrain", "elimination" or the
  // weapon's name); null while it lives.
  const char* destroyedby = nullptr;
  // Damage taken this race by what caused it (after the shield), for the balance figures:
  // walls, other ships, the ground, weapons.
  struct TDamageLedger {
    float wall = 0, ship = 0, terrain = 0, weapon = 0;
  } damageledger;

 private:
  static int SortStamp;
  mutable const TWayPoint* nearestCache_[10] = {};
  mutable int nearestStamp_[10] = {};

  void DriveHuman(float t, int player);
  void FollowRacingLine();
  void AssistSteer(float fullSteer);
  void ApplySurface(float& friction);
  void ApplyThrottle(float friction);
  void Move();
  void EmitSmoke();
  bool InOffSpell() const;
  void CheckWalls();
  void NoteDamage(float amount, const char* cause);
  void ShakeForKnock(float taken, bool destroyed, const char* cause) const;
  void CheckShips();
  void FinishLap();
};

// Owns the twelve ships; TCar::list points into it.
std::vector<std::unique_ptr<TCar>>& CarStore();
