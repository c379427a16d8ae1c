// The player's heads-up display: lap counter, lap time, track record and holder, the held
// weapon, the damage meter and the running order down the right edge; the results table
// takes its place once the player's race is over.
#include <algorithm>
#include <cmath>

#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/draw_state.h"
#include "platform/render_driver.h"
#include "race/car.h"
#include "race/format_time.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hud.h"
#include "race/race_views.h"
#include "core/colour.h"
#include "core/draw_helpers.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/ordinal.h"
#include "track/track.h"
#include "core/game_types.h"

TRaceHud RaceHud;

namespace {

// Eliminator and survival race to 99 laps: their end comes by elimination.
constexpr int kNoLapLimit = 99;
constexpr int kResultsDelayMs = 2500;
constexpr int kResultsRefreshMs = 500;
constexpr float kOrderScale = 0.75f;
constexpr float kOrderTop = 124;
constexpr float kOrderRow = 25;
// A view too short for the whole list (a half of a stacked split screen) draws it from
// higher up with closer rows, keeping this much room below.
constexpr float kOrderBottomRoom = 12;
constexpr float kOrderShortTop = 60;

void ResetState() { SetDrawState(255, 255, 255, 1, kBlendLight); }

// The results screen over the race, refreshed twice a second.
void DrawResultsInterface() {
  if (!RaceHud.ResultsShown) {
    RaceHud.ResultsShown = true;
    if (RaceHud.resultsOpened) RaceHud.resultsOpened();
  }
  if (GameTime > RaceHud.ResultsRefreshTime + kResultsRefreshMs) {
    UpdateRaceInfoTable();
    RaceHud.ResultsRefreshTime = GameTime;
  }
  SetBlend(kBlendAlpha);
  if (RaceHud.drawInterface) RaceHud.drawInterface();
  ResetState();
}

// Once the player's race has been over for a while the results screen replaces the HUD.
bool DrawResults(const TCar& ship) {
  if (!ship.RaceIsOver() || GameTime <= ship.dietime + kResultsDelayMs) return false;
  DrawResultsInterface();
  return true;
}

// The place a finished ship came home in: the running order goes on changing while the
// finished ships are driven round.
int FinishingPlace(const TCar& ship) {
  int place = 1;
  for (const TCar* other : TCar::list()) {
    if (other->racefinishtime > 0 && other->racefinishtime < ship.racefinishtime) ++place;
  }
  return place;
}

// A place as the player's language writes it ("3rd", "3.", "3e", "3-й"): the language file
// holds the places of a race's twelve ships under their English names.
constexpr int kNamedPlaces = 12;
std::string PlaceText(int place) {
  return place >= 1 && place <= kNamedPlaces ? TLocale::getText(Ordinal(place)) : Ordinal(place);
}

// In a half of the split screen a player whose race is over reads how it ended while the
// other races on; the results wait for both.
void DrawRaceOverLine(const TCar& ship) {
  if (!ship.RaceIsOver()) return;
  const std::string text = ship.damage >= 100 ? TLocale::getText("Destroyed")
                                              : TLocale::getText("Finished") + " " + PlaceText(FinishingPlace(ship));
  SetColor(255, 255, 255);
  DrawTextAligned(text, float(ScreenW / 2), float(ScreenH / 2) - 60, 1, 1, 1.2f, 1);
}

void DrawLapTexts(const TCar& ship) {
  const TTrack& track = *RaceTrack();
  if (track.mode == kModeEditing) return;
  if (RaceHud.LapLabel.empty()) RaceHud.LapLabel = TLocale::getText("Lap") + " ";
  const int shown = std::min(ship.lapscomplete, track.totallaps - 1);
  const float left = float(ScreenW - 225);
  ViewedSeat().hud.lapText = RaceHud.LapLabel + std::to_string(shown + 1) + " / " + std::to_string(track.totallaps);
  if (track.totallaps < kNoLapLimit) DrawTextAligned(ViewedSeat().hud.lapText, left, 10, 0, 0, 1, 1);
  // Made from the ship each time: the two halves of a split screen show two ships' laps. The
  // race clock stands still while paused, and so does the time.
  // A finished ship driven home shows its last lap, not a lap nobody is racing.
  const bool running = track.mode == kModeRacing || track.mode == kModePaused;
  if (ship.racefinishtime > 0 && ship.lastlaptime > 0) {
    ViewedSeat().hud.lapTimeText = FormatTime(ship.lastlaptime, 0);
  } else if (ship.lapstarttime > 0 && running && ship.lapscomplete >= 0) {
    ViewedSeat().hud.lapTimeText = FormatTime(GameTime - ship.lapstarttime, 0);
  } else {
    ViewedSeat().hud.lapTimeText = "--:--:--";
  }
  DrawTextAligned(ViewedSeat().hud.lapTimeText, left, 42, 0, 0, 1, 1);
  SetColor(0, 150, 0);
  DrawTextAligned(FormatTime(track.laprecord, 0), left, 74, 0, 0, 1, 1);
  if (track.laprecord > 0) {
    const std::string mark = track.laprecordassisted ? " (" + TLocale::getText("Assist") + ")" : "";
    DrawTextAligned(track.lapholder + mark, float(ScreenW - 220), 105, 0, 0, 0.4f, 1);
  }
  SetColor(255, 255, 255);
}

void DrawHeldWeapon(const TCar& ship) {
  SetColourText(ship.colour, 255);
  const float cx = float(ScreenW / 2);
  if (TImage* picture = WeaponPicture(ship.weapon)) DrawImage(picture, cx, 50);
  DrawImage(ImgContainer.get(), cx, 50);
  SetColor(255, 255, 255);
}

// The meter's word stands six pixels tall in the drawing font, as the picture's frame wants.
constexpr float kMeterWordScale = 0.25f;

// The meter flashes while the ground burns the ship, and past the warning mark a blinking
// line under it says so, until the ship is lost.
void DrawDamageMeter(const TCar& ship) {
  if (Race().settings.type == kRaceEliminator) return;
  const bool blink = (GameTime / 150) % 2 == 0;
  const bool burning = ship.GroundHarms();
  if (burning && blink) {
    SetColor(255, 200, 0);
  } else {
    SetColor(255, 0, 0);
  }
  DrawImage(ImgDamageMeter.get(), float(ScreenW / 2 - 32), 69);
  // The meter's word above the bar is in the player's language; the picture holds the frame.
  DrawTextAligned(TLocale::getText("DAMAGE"), float(ScreenW / 2), 74, 1, 1, kMeterWordScale, 1);
  const float damage = std::max(0.0f, std::min(ship.damage, 100.0f));
  DrawRect(float(ScreenW / 2 - 25), 82, damage / 2, 6);
  if (damage >= TCar::kDamageWarning && damage < 100) {
    SetColor(255, blink ? 60 : 200, 0);
    DrawTextAligned(TLocale::getText("DamageWarning"), float(ScreenW / 2), 96, 1, 0, 0.5f, blink ? 1.0f : 0.6f);
  }
  SetColor(255, 255, 255);
}

// The rows slide this far a second towards their places, so overtakes move smoothly.
constexpr float kOrderSlidePerSecond = 60;
// A stall of the frames does not send the rows flying.
constexpr int kLongestSlideMs = 100;

// How far the rows slide this time: by the time since they last slid, so both halves of a
// split screen, drawn one after the other, slide them once. The first time, all the way.
float SlideStep() {
  const int now = MilliSecs();
  int& slideAt = RaceHud.OrderSlideAt;
  const bool first = slideAt == 0;
  const int since = std::clamp(now - slideAt, 0, kLongestSlideMs);
  // 0 stands for "not yet": a clock that reads 0 still slides next time.
  slideAt = now != 0 ? now : 1;
  return first ? float(ScreenH) : kOrderSlidePerSecond * float(since) / 1000;
}

void SlideTowards(float& y, float target, float step) {
  if (RaceTrack()->racestatus == 0 || std::abs(target - y) <= step) {
    y = target;
  } else {
    y += y < target ? step : -step;
  }
}

void OrderRows(float& top, float& row) {
  const float count = float(std::max<size_t>(1, TCar::list().size()));
  top = kOrderTop;
  row = kOrderRow;
  if (top + row * count + kOrderBottomRoom <= float(ScreenH)) return;
  top = kOrderShortTop;
  row = std::max(1.0f, std::min(kOrderRow, (float(ScreenH) - top - kOrderBottomRoom) / count));
}

// shown: the ship whose HUD this is. Every person's ship wears the shield mark; the place is
// written beside the HUD's own ship (and the player's), not beside the other half's player,
// whose place would run into it whenever the two drive side by side.
void DrawRunningOrder(const TCar& shown) {
  SetScale(kOrderScale, kOrderScale);
  SetColor(255, 255, 255);
  const float x = float(ScreenW - 32);
  float top = 0, rowHeight = 0;
  OrderRows(top, rowHeight);
  int row = 0;
  const float step = SlideStep();
  for (TCar* ship : TCar::list()) {
    SlideTowards(ship->orderposy, top + rowHeight * float(row), step);
    ++row;
    SetAlpha(ship->damage >= 100 ? 0.25f : 1.0f);
    DrawImage(ship->img.get(), x, ship->orderposy);
    if (ship->IsHuman()) DrawImage(ImgShield.get(), x, ship->orderposy);
    if (ship != &shown && (SplitScreen() || !ship->IsHuman())) continue;
    // Closer rows take smaller places, or the place would run over the rows beside it.
    DrawTextAligned(PlaceText(row), float(ScreenW - 54), ship->orderposy, 2, 1, rowHeight / kOrderRow, 1);
    SetScale(kOrderScale, kOrderScale);
  }
  SetScale(1, 1);
  SetAlpha(1);
}

}  // namespace

void ResetRaceHud() {
  for (TSeat& seat : Race().seats) seat.hud = TSeatHud{};
  RaceHud.ResultsRefreshTime = 0;
  RaceHud.ResultsShown = false;
  RaceHud.OrderSlideAt = 0;
}

void SnapRunningOrder() { RaceHud.OrderSlideAt = 0; }

TImage* WeaponPicture(int weapon) {
  switch (weapon) {
    case 1: return ImgPlasma.get();
    case 2: return ImgPlasma3.get();
    case 3: return ImgLaser.get();
    case 4: return ImgLaser3.get();
    case 5: return ImgMine.get();
    case 6: return ImgMissile.get();
    case 7: return ImgTurbo.get();
    case 8: return ImgCannon.get();
    case 9: return ImgWeaponShield.get();
    case 10: return ImgBomb.get();
    default: return nullptr;
  }
}

bool DrawSplitResults() {
  if (!SplitScreen() || TCar::AnyPlayerRacing()) return false;
  int last = 0;
  for (const TCar* ship : TCar::list()) {
    if (ship->IsHuman()) last = std::max(last, ship->dietime);
  }
  if (GameTime <= last + kResultsDelayMs) return false;
  ResetState();
  DrawResultsInterface();
  return true;
}

void TCar::DrawRaceInfo() {
  if (!RaceTrack()) return;
  ResetState();
  if (SplitScreen()) {
    DrawRaceOverLine(*this);
  } else if (DrawResults(*this)) {
    return;
  }
  DrawLapTexts(*this);
  DrawHeldWeapon(*this);
  DrawDamageMeter(*this);
  DrawRunningOrder(*this);
  ResetState();
}
