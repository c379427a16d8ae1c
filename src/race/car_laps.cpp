// Laps and positions: checkpoint lines crossed in order, lap times and records, the
// running order, and the grid.
#include <cmath>
#include <string>

#include "race/car.h"
#include "race/geometry.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/screen_message.h"
#include "locale/locale.h"
#include "core/announcements.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/log.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "core/game_types.h"

namespace {

// Only the ship's move during this update, from (oldx, oldy) to (x, y), is tested against the
// line; the box test is a cheap early out before the exact intersection.
bool Crosses(const TCar& ship, const TWayLine& line) {
  if (!SegmentBoxesMeet(ship.oldx, ship.oldy, ship.x, ship.y, static_cast<float>(line.x1), static_cast<float>(line.y1),
                        static_cast<float>(line.x2), static_cast<float>(line.y2))) {
    return false;
  }
  return TInterceptPoint::Intersect(ship.oldx, ship.oldy, ship.x, ship.y, static_cast<float>(line.x1),
                                    static_cast<float>(line.y1), static_cast<float>(line.x2),
                                    static_cast<float>(line.y2))
             .intercept == 1;
}

// On easy the eliminator sheds its last two ships at a time, as the third-last ship completes
// a lap, while more than three race, so that a newcomer's race is decided in a few minutes;
// from three ships on, and on the other difficulties throughout, one goes at the second-last
// ship's lap.
int EliminatedAtOnce(int living) {
  constexpr int kCrowd = 3;
  return Race().settings.difficulty == kDifficultyEasy && living > kCrowd ? 2 : 1;
}

// Ships with damage under 100 count as still racing.
int LivingShips() {
  int n = 0;
  for (const TCar* s : TCar::list()) n += s->damage < 100 ? 1 : 0;
  return n;
}

// The grid tile holding places first..first+3, or -1.
int GridTileFirstPlace(const std::string& tileName) {
  if (tileName == "Track_10.png") return 1;
  if (tileName == "Track_11.png") return 5;
  if (tileName == "Track_12.png") return 9;
  return -1;
}

}  // namespace

void TCar::CheckWayLines() {
  if (!RaceTrack()) return;
  for (const TWayLine& line : RaceTrack()->l_waylines) {
    if (!Crosses(*this, line)) continue;
    if (line.id == lastwayline + 1) {
      lastwayline = line.id;
      if (line.id == 1) {
        lapstarttime = GameTime;
        lapscomplete = 0;
      }
    } else if (line.id == 1) {
      if (lastwayline == static_cast<int>(RaceTrack()->l_waylines.size())) {
        lastwayline = 1;
        if (lapscomplete < RaceTrack()->totallaps) FinishLap();
      }
      if (Race().settings.type != kRaceEliminator && damagetaken == 0) CheckAchievementOf(this, 2);
      damagetaken = 0;
      // The finish time is kept once, from the race start, so driving on after the last lap does
      // not change it.
      if (lapscomplete == RaceTrack()->totallaps && racefinishtime == 0) {
        racefinishtime = GameTime - RaceTrack()->racestarttime;
        Log(name + ": " + std::to_string(racefinishtime));
        if (shotsfired == 0) CheckAchievementOf(this, 17);
      }
      // Set after FinishLap, which measures the lap just ended from the old lapstarttime.
      lapstarttime = GameTime;
    }
  }
}

void TCar::FinishLap() {
  lapscomplete += 1;
  GetNewRacingLine();
  // lapscomplete is already raised here, so the final-lap check below sees the new count.
  lastlaptime = GameTime - lapstarttime;
  l_laptimes.push_back(std::to_string(lastlaptime));
  UpdateRaceInfoTable();
  // A best time or lap record of 0 means none yet, so the first lap always takes both.
  if (lastlaptime < bestlaptime || bestlaptime == 0) {
    bestlaptime = lastlaptime;
    if (bestlaptime < RaceTrack()->laprecord || RaceTrack()->laprecord == 0) {
      RaceTrack()->laprecord = bestlaptime;
      RaceTrack()->lapholder = name;
      // The assist mark goes only to controllers 1 and 2, the seats that read local controls.
      RaceTrack()->laprecordassisted = Race().settings.assist && (controller == 1 || controller == 2);
      Announce(VoiceNewRecord.get());
    }
  }
  if (Race().settings.type == kRaceEliminator) {
    // The living count is taken before anyone is destroyed. Example: 6 living on easy gives out 2,
    // so when position 4 completes a lap, positions 5 and 6 take 100 damage. With 3 living,
    // position 2's lap removes position 3.
    const int n = LivingShips();
    const int out = EliminatedAtOnce(n);
    if (position == n - out) {
      for (TCar* s : list()) {
        if (s->position > n - out && s->position <= n) s->AddDamage(100, 1, "elimination");
      }
    }
    // With two left, the lap just completed becomes the race's last.
    if (n == 2) RaceTrack()->totallaps = lapscomplete;
  } else if (Race().settings.type == kRaceSurvival) {
    if (damage < 100) damage = std::max(0.0f, damage - 5);
  }
  // Announced when one lap remains, and only for a ship seated on this machine.
  if (lapscomplete == RaceTrack()->totallaps - 1 && SeatedHere()) {
    Announce(VoiceFinalLap.get());
    TScreenMessage::CreateFor(controller, 150, TLocale::getText("Final Lap"), 1500, 1.0f);
  }
}

// Positions are numbered 1 upward in the list's order after sorting by running order.
void TCar::UpdatePositionsAll() {
  Race().compareMode = 2;
  SortList();
  int place = 1;
  for (TCar* s : list()) s->position = place++;
}

namespace {

// Returns 1 when other runs ahead of self and -1 otherwise: a ship not yet started or destroyed is
// behind, then more laps, then a later wayline, then the racing line's progress decide.
int CompareRunning(const TCar& self, const TCar& other) {
  if (other.lapscomplete == -1) return -1;
  if (other.damage >= 100) return -1;
  if (other.lapscomplete < self.lapscomplete) return -1;
  if (other.lapscomplete > self.lapscomplete) return 1;
  const TWayLine* wO = RaceTrack()->GetWayLine(other.lastwayline);
  const TWayLine* wS = RaceTrack()->GetWayLine(self.lastwayline);
  if (!wO || !wS) return -1;
  if (wO->id < wS->id) return -1;
  if (wO->id > wS->id) return 1;
  const TWayPointList& line = RaceTrack()->l_waypoints[self.myracingline];
  // Both ships are measured on self's racing line, so the waypoint ids compare on one numbering.
  const TWayPoint* pO = other.NearestOnLine(self.myracingline);
  const TWayPoint* pS = self.NearestOnLine(self.myracingline);
  // No points on the line: nothing more to tell them apart by.
  if (!pO || !pS) return -1;
  // A nearest point of id 1 after the first wayline means the ship is closing on the lap's end, so
  // it counts as ahead of any other point.
  if (pO->id == 1 && other.lastwayline > 1) return 1;
  if (pS->id == 1 && self.lastwayline > 1) return -1;
  if (pO->id < pS->id) return -1;
  if (pO->id > pS->id) return 1;
  const TWayPoint* nO = TTrack::GetWayPoint(pO->id + 1, line);
  const TWayPoint* nS = TTrack::GetWayPoint(pS->id + 1, line);
  const float dO = Distance(other.x, other.y, static_cast<float>(nO->x), static_cast<float>(nO->y));
  const float dS = Distance(self.x, self.y, static_cast<float>(nS->x), static_cast<float>(nS->y));
  // On the same waypoint, being nearer the next point is ahead, and a tie goes to other.
  return dO <= dS ? 1 : -1;
}

long long GridKey(const TCar& ship) {
  // Unfinished ships keep their position but sit past any finish time. Example: a finish of 95000
  // ms outranks position 3's key of 1000000002.
  return ship.racefinishtime > 0 ? ship.racefinishtime : static_cast<long long>(ship.position) + 999999999LL;
}

int CompareGrid(const TCar& self, const TCar& other) {
  const long long tO = GridKey(other), tS = GridKey(self);
  if (tO < tS) return 1;
  if (tO > tS) return -1;
  // Equal keys fall to randno: the higher randno goes ahead, and equal randno leaves self ahead.
  return self.randno < other.randno ? 1 : -1;
}

}  // namespace

int TCar::Compare(const TCar& other) const {
  switch (Race().compareMode) {
    case 1:
      return CompareGrid(*this, other);
    case 2:
      return RaceTrack() ? CompareRunning(*this, other) : 0;
    case 3:
      // Fewer points puts other ahead; equal points leave self ahead.
      return pts < other.pts ? 1 : -1;
    default:
      return 0;
  }
}

void TCar::ResetStartingPositions() {
  Log("ResetStartingPositions");
  if (!RaceTrack() || !RaceTrack()->tileset) return;
  Race().compareMode = 1;
  // The grid follows finishing order, then earlier positions, as CompareGrid ranks them.
  SortList();
  for (TCar* s : list()) {
    s->racefinishtime = 0;
    s->handedover = false;
  }

  bool anyLine = false;
  for (const auto& line : RaceTrack()->l_waypoints) anyLine = anyLine || !line.empty();
  // Positions are renumbered only when some racing line has points; otherwise the old positions
  // place the ships.
  if (anyLine) {
    int place = 1;
    for (TCar* s : list()) {
      s->GetNewRacingLine();
      s->position = place++;
    }
  }

  static constexpr int kOffsets[4][2] = {{208, 81}, {144, 177}, {80, 81}, {16, 177}};
  const auto& tiles = RaceTrack()->tileset->tracktile_array;
  const int size = static_cast<int>(RaceTrack()->mastertilesize);
  for (int cx = 0; cx < RaceTrack()->trackw; ++cx) {
    for (int cy = 0; cy < RaceTrack()->trackh; ++cy) {
      const TTileData& cell = RaceTrack()->tile_level[1][cx][cy];
      if (cell.id < 0 || cell.id >= static_cast<int>(tiles.size())) continue;
      const int first = GridTileFirstPlace(tiles[cell.id]->name);
      if (first < 0) continue;
      // Rotation rounds up to quarter turns: 90 gives one turn and 270 gives three.
      const int turns = (cell.rotation > 0) + (cell.rotation > 90) + (cell.rotation > 180);
      for (int i = 0; i < 4; ++i) {
        TCar* ship = GetCarByPosition(first + i);
        if (!ship) continue;
        int ox = kOffsets[i][0], oy = kOffsets[i][1];
        for (int turn = 0; turn < turns; ++turn) {
          // Each quarter turn maps (ox, oy) to (size - oy, ox). With a size of 256, the first slot
          // (208, 81) becomes (175, 208).
          const int nx = size - oy;
          oy = ox;
          ox = nx;
        }
        // Old and new positions match, so the next wayline test sees no crossing from where the
        // ship stood before.
        ship->x = ship->oldx = static_cast<float>(cx * size + ox);
        ship->y = ship->oldy = static_cast<float>(cy * size + oy);
        ship->direction = static_cast<float>(cell.rotation);
        ship->nextwp = nullptr;
      }
    }
  }
}
