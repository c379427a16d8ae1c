#include "race/race_control.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "locale/locale.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/input.h"
#include "platform/render_driver.h"
#include "core/game_db.h"
#include "race/car.h"
#include "race/format_time.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_hooks.h"
#include "race/race_views.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "core/announcements.h"
#include "core/controls.h"
#include "core/draw_helpers.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/random.h"
#include "track/track.h"
#include "core/game_types.h"


namespace {

constexpr int kPointsByPlace[8] = {10, 8, 6, 5, 4, 3, 2, 1};

int TournamentRaceNumber() { return Race().hooks.tournamentRaceNumber ? Race().hooks.tournamentRaceNumber() : 1; }

std::string RaceTitle() {
  if (Race().settings.type != kRaceTournament) return RaceTrack()->name;
  return TLocale::getText("Race") + " " + std::to_string(TournamentRaceNumber()) + " : " + RaceTrack()->name;
}

void SortForResults() {
  Race().compareMode = 1;
  TCar::SortList();
}

// The finishing order, with each ship's position its place in it.
void PlaceInResultOrder() {
  SortForResults();
  int place = 1;
  for (TCar* ship : TCar::list()) ship->position = place++;
}

// The record a new one replaces is kept with the time it went, so that a replay of an older
// race shows the record that race was run against (`TTrack::LookUpLapRecordAt`).
void NoteReplacedRecord(std::vector<std::string>& statements) {
  const std::string& track = RaceTrack()->name;
  const int stored = DbGetIntWhere("laprecord", "records", "trackname", track);
  if (stored > 0 && stored <= RaceTrack()->laprecord) return;
  const std::string holder = stored > 0 ? DbGetStringWhere("lapholder", "records", "trackname", track) : "";
  const bool assisted =
      stored > 0 && DbTryGetIntWhere("laprecord", "assisted_records", "trackname", track).value_or(-1) == stored;
  statements.push_back(std::string("CREATE TABLE IF NOT EXISTS ") + kRecordHistoryTable +
                       "(trackname TEXT, laprecord INTEGER, lapholder TEXT, assisted INTEGER, replacedat INTEGER)");
  statements.push_back(std::string("INSERT INTO ") + kRecordHistoryTable + " VALUES('" + SqlText(track) + "', " +
                       std::to_string(std::max(0, stored)) + ", '" + SqlText(holder) + "', " + (assisted ? "1" : "0") +
                       ", " + std::to_string(static_cast<int64_t>(std::time(nullptr))) + ")");
}

// The old row goes and the new one comes in one transaction: a failure keeps the old row.
// A faster record stored meanwhile (by another copy of the game on the same save folder)
// stays: only a slower or empty row is replaced.
// A record driven with the assist is noted with its time in a table of its own, made when the
// first one is.
int WriteLapRecord(bool assisted) {
  const std::string trackName = SqlText(RaceTrack()->name);
  const std::string time = std::to_string(RaceTrack()->laprecord);
  std::vector<std::string> statements;
  NoteReplacedRecord(statements);
  statements.insert(statements.end(), {
      "DELETE FROM records WHERE trackname = '" + trackName + "' AND (laprecord > " + time +
          " OR laprecord <= 0 OR laprecord IS NULL)",
      "INSERT INTO records SELECT '" + trackName + "', " + time + ", '" + SqlText(RaceTrack()->lapholder) +
          "' WHERE NOT EXISTS (SELECT 1 FROM records WHERE trackname = '" + trackName + "')"});
  if (assisted) {
    statements.push_back("CREATE TABLE IF NOT EXISTS assisted_records(trackname TEXT PRIMARY KEY, laprecord INTEGER)");
    statements.push_back("INSERT OR REPLACE INTO assisted_records VALUES('" + trackName + "', " + time + ")");
  }
  return DbChange(statements);
}

// The player (1 or 2) whose ship holds the track's record as the race left it; 0 for a
// computer ship's record or one that was there before.
int RecordSetter() {
  for (int player : {1, 2}) {
    const TCar* ship = TCar::SelectPlayerCar(player);
    if (ship && RaceTrack()->lapholder == ship->name) return player;
  }
  return 0;
}

// A record either person set is asked a name for; without a way to ask (a headless race) it
// stays under the ship's name. Only the track's record goes in, never a second one.
void SettleLapRecord() {
  const int stored = DbGetIntWhere("laprecord", "records", "trackname", RaceTrack()->name);
  const int setter = RecordSetter();
  const bool assisted = stored != RaceTrack()->laprecord && setter != 0 && RaceTrack()->laprecordassisted;
  if (stored != RaceTrack()->laprecord && setter != 0 && Race().hooks.storeLapRecord) Race().hooks.storeLapRecord(setter);
  if (RaceTrack()->laprecord > 0 && !WriteLapRecord(assisted) && stored != RaceTrack()->laprecord &&
      Race().hooks.messageBox) {
    Race().hooks.messageBox("CMESSAGE_RECORDNOTSAVED");
  }
}

void MessageBox(const std::string& key) {
  if (Race().hooks.messageBox) Race().hooks.messageBox(key);
}

void ShowRaceTypeResult() {
  const TCar* player = TCar::SelectPlayerCar();
  if (!player) return;
  switch (Race().settings.type) {
    case 1:
    case 2:
      if (player->position == 1) CheckAchievement(1);
      break;
    case 3:
      if (player->position == 1) {
        MessageBox("CMESSAGE_ELIMINATOR_WIN");
        CheckAchievement(4);
      } else {
        MessageBox("CMESSAGE_ELIMINATOR_LOSE");
      }
      break;
    case 4:
      if (player->position == 1 && player->damage < 100) {
        MessageBox("CMESSAGE_SURVIVAL_WIN");
        CheckAchievement(3);
      } else {
        MessageBox("CMESSAGE_SURVIVAL_LOSE");
      }
      break;
    default:
      break;
  }
}

void StartMessage(const std::string& text, TSound* voice) {
  TScreenMessage::CreateForAll(1.0f / 3, text, 750, 2.0f);
  Announce(voice);
}

// What the banner's lines keep clear of their view's edges.
constexpr int kBannerMargin = 12;

// The banner's fade from the time on the grid: 20 at first, less by 0.6 a second.
float BannerFade() {
  const int onGrid = RaceTrack()->gridstarttime > 0 ? std::max(0, GameTime - RaceTrack()->gridstarttime) : 0;
  return 20 - 0.6f * static_cast<float>(onGrid) / 1000;
}

// The banner across the foot of the current view (the window, or one half of a split
// screen), its lines shrunk to fit across it.
void DrawStartBannerInView(float fade) {
  SetDrawState(0, 192, 0, fade > 1 ? 0.5f : fade * 0.5f, kBlendAlpha);
  DrawRect(0, static_cast<float>(ScreenH - 130), static_cast<float>(ScreenW), 100);
  SetColor(255, 255, 255);
  const float centre = static_cast<float>(ScreenW / 2);
  const float room = static_cast<float>(ScreenW - 2 * kBannerMargin);
  const auto line = [&](const std::string& text, int aboveBottom, float scale) {
    DrawTextAligned(text, centre, static_cast<float>(ScreenH - aboveBottom), 1, 0, ScaleToFit(text, scale, room), fade);
  };
  if (Race().settings.type == kRaceTournament) {
    line(TLocale::getText("Race") + " " + std::to_string(TournamentRaceNumber()), 110, 0.4f);
  }
  line(RaceTrack()->name, 80, 1.0f);
  const std::string music = Race().hooks.musicTitle ? Race().hooks.musicTitle() : "";
  line("Music : " + music, 50, 0.4f);
}

// In each view, so that nothing of it runs across the divider of a split screen.
void DrawStartBanner() {
  if (GameTime >= RaceTrack()->gridstarttime + 6000) return;
  const float fade = BannerFade();
  for (TRaceView* view : RaceViews()) {
    const TInRaceView current(*view, true);
    DrawStartBannerInView(fade);
  }
}

// The time cell of a ship without a finish time. A time trial has no field to race on: a
// trial without a lap has no time, and a destroyed one says so.
std::string UnfinishedTime(const TCar& ship) {
  if (Race().settings.type == kRaceTimeTrial) return ship.damage < 100 ? FormatTime(0, 0) : TLocale::getText("Destroyed");
  return TLocale::getText(ship.damage < 100 ? "Racing" : "Eliminated");
}

}  // namespace

int GetPositionPoints(int place) { return place >= 1 && place <= 8 ? kPointsByPlace[place - 1] : 0; }

std::vector<RaceResultRow> RaceResultRows() {
  PlaceInResultOrder();
  std::vector<RaceResultRow> rows;
  for (TCar* ship : TCar::list()) {
    RaceResultRow row;
    const int place = ship->position;
    row.place = place;
    row.name = ship->name;
    if (ship->racefinishtime > 0) {
      row.time = FormatTime(ship->racefinishtime, 0);
      row.points = GetPositionPoints(place);
    } else {
      row.time = UnfinishedTime(*ship);
    }
    row.bestlap = FormatTime(ship->bestlaptime, 0);
    row.laps = ship->lapscomplete < 0 ? 0 : ship->lapscomplete;
    row.kills = ship->kills;
    row.shots = ship->shotsfired;
    row.human = ship->IsHuman() ? ship->controller : 0;
    row.picture = ship->img2.get();
    rows.push_back(std::move(row));
  }
  return rows;
}

void UpdateRaceInfoTable() {
  if (!Race().hooks.showRaceInfo) {
    PlaceInResultOrder();
    return;
  }
  Race().hooks.showRaceInfo(RaceTitle(), RaceResultRows());
}

void FinishRace() {
  Log("Finish Race");
  TCar::UpdatePositionsAll();
  SortForResults();
  int t = 0;
  for (TCar* ship : TCar::list()) {
    Log(ship->name + " " + std::to_string(ship->racefinishtime));
    // A computer ship still racing behind one that finished comes home a moment after it;
    // one that no finisher leads (a race left before anyone finished) keeps no time at all.
    if (ship->controller == 0 && ship->damage < 100 && ship->racefinishtime <= 0 && t > 0) {
      ship->racefinishtime = t + RaceRand(500, 2500);
    }
    if (ship->racefinishtime > 0) t = ship->racefinishtime;
  }
  int place = 1;
  for (TCar* ship : TCar::list()) {
    Log(ship->name + ":+" + std::to_string(GetPositionPoints(place)));
    if (ship->racefinishtime > 0) ship->pts += GetPositionPoints(place);
    ++place;
  }
}

namespace {

// The track idle and everything the race held let go.
void LetGoOfRace() {
  RaceTrack()->mode = kModeIdle;
  SoundQueue.clear();
  TCar::ResetChannelsAll();
  TScreenMessage::ClearAll();
  TWeapon::ClearAll();
}

}  // namespace

void QuitRace() {
  FinishRace();
  // A race the player left (Race().settings.type 0) counts for nothing, its lap record included.
  if (Race().settings.type != kRaceNone) SettleLapRecord();
  ShowRaceTypeResult();
  LetGoOfRace();
  if (Race().hooks.updateAchievements) Race().hooks.updateAchievements();
}

void CallOffRace() { LetGoOfRace(); }

void EndReplayedRace() {
  FinishRace();
  LetGoOfRace();
}

void UpdateStartSequence() {
  if (!RaceTrack() || RaceTrack()->mode != kModeRacing || RaceTrack()->racestatus != 0) return;
  for (const int player : {1, 2}) {
    if (TCar* ship = TCar::SelectPlayerCar(player)) ship->shieldalpha = 1;
  }
  if (RaceTrack()->gridstarttime == 0) RaceTrack()->gridstarttime = GameTime;
  const int since = GameTime - RaceTrack()->gridstarttime;
  if (since > 3000 && Race().countdownStep == 3) {
    StartMessage("3", VoiceCount3.get());
    Race().countdownStep = 2;
  }
  if (since > 4000 && Race().countdownStep == 2) {
    StartMessage("2", VoiceCount2.get());
    Race().countdownStep = 1;
  }
  if (since > 5000 && Race().countdownStep == 1) {
    StartMessage("1", VoiceCount1.get());
    Race().countdownStep = 0;
  }
  const bool debugStart = DebugMode && KeyHit(49);
  if ((since > 6000 && Race().countdownStep == 0) || debugStart) {
    StartMessage(TLocale::getText("GO!"), VoiceGo.get());
    Race().countdownStep = 3;
    RaceTrack()->racestatus = 1;
    RaceTrack()->racestarttime = GameTime;
    if (Race().hooks.startSignal) Race().hooks.startSignal();
  }
}

void DrawInfo() {
  DrawViewInfo();
  DrawGridBanner();
}

void DrawViewInfo() {
  if (!RaceTrack()) return;
  TCar* shown = TCar::CameraShipId() > 0 ? TCar::SelectCameraCar() : TCar::SelectPlayerCar(ViewedPlayer());
  if (shown) shown->DrawRaceInfo();
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
}

void DrawGridBanner() {
  if (!RaceTrack()) return;
  if (RaceTrack()->mode == kModeRacing && RaceTrack()->racestatus == 0) DrawStartBanner();
  SetDrawState(255, 255, 255, 1.0f, kBlendLight);
}

void InstallRaceTrackHooks() {
  if (!RaceTrack()) return;
  RaceTrack()->hooks.resetCars = [] {
    TCar::ResetCarsAll(0);
    TCar::ResetStartingPositions();
  };
  RaceTrack()->hooks.clearParticles = [] { TParticle::ClearAll(); };
  RaceTrack()->hooks.playerShipPosition = [](float& x, float& y) {
    const TCar* player = TCar::SelectCameraCar();
    if (!player) return false;
    x = player->x;
    y = player->y;
    return true;
  };
  RaceTrack()->hooks.controlDown = [](int control) { return ControlDown(control) != 0; };
  RaceTrack()->hooks.keyDown = [](int key) { return KeyDown(key) != 0; };
}
