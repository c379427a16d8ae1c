#include "race/race_views.h"

#include <algorithm>

#include "platform/draw_state.h"
#include "race/car.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "race/race.h"
#include "track/track.h"

namespace {

// 4:3 and narrower split one above the other, so that each half stays wider than tall.
constexpr int kWideNumerator = 4, kWideDenominator = 3;

// The views themselves live in the seats of the game's race; these are the ones the window shows.
struct TViewState {
  size_t count = 0;
  std::vector<TRaceView*> views;
  int width = 0, height = 0;
  int viewedPlayer = 1;
  // The ship a replay's watcher picked when the views were laid out (0: the players' own).
  int watchedShip = 0;
};

TViewState& State() {
  static TViewState state;
  return state;
}

bool WantSplit() {
  // Both seats' ships: online, seat 1 is this machine's person and nobody sits in seat 2.
  return TCar::CameraShipId() == 0 && SeatShip(Race().seats[0]) && SeatShip(Race().seats[1]);
}

}  // namespace

void PutCamerasOnShips() {
  // Only a race has ships to follow; the editor's camera is the editor's own.
  if (!RaceTrack() || (RaceTrack()->mode != kModeRacing && RaceTrack()->mode != kModePaused)) return;
  for (TRaceView* view : RaceViews()) {
    const TInRaceView current(*view, false);
    RaceTrack()->UpdateCamera();
    RaceTrack()->prevcamerax = CameraX;
    RaceTrack()->prevcameray = CameraY;
  }
}

std::vector<TRaceView> SplitRects(int width, int height) {
  std::vector<TRaceView> halves(2);
  halves[1].player = 2;
  if (width * kWideDenominator > height * kWideNumerator) {
    const int left = width / 2;
    halves[0].w = left;
    halves[0].h = height;
    halves[1].x = left;
    halves[1].w = width - left;
    halves[1].h = height;
  } else {
    const int top = height / 2;
    halves[0].w = width;
    halves[0].h = top;
    halves[1].y = top;
    halves[1].w = width;
    halves[1].h = height - top;
  }
  return halves;
}

const std::vector<TRaceView*>& RaceViews() { return State().views; }

bool SplitScreen() { return State().count == 2; }

void ArrangeRaceViews(int width, int height) {
  TViewState& state = State();
  const bool split = WantSplit();
  auto& seats = Race().seats;
  // The whole window follows seat 1's person: player 1, or online whoever plays here.
  const int here = std::max(1, seats[0].player);
  if (!split && state.count == 1) seats[0].view.player = here;
  if (split == SplitScreen() && state.count != 0 && width == state.width && height == state.height &&
      TCar::CameraShipId() == state.watchedShip) {
    return;
  }
  state.width = width;
  state.height = height;
  state.watchedShip = TCar::CameraShipId();
  if (split) {
    const std::vector<TRaceView> halves = SplitRects(width, height);
    for (size_t i = 0; i < halves.size(); ++i) seats[i].view = halves[i];
    state.count = halves.size();
  } else {
    seats[0].view = TRaceView{here, 0, 0, width, height, 0, 0, 0, 0, true};
    state.count = 1;
  }
  state.views.clear();
  for (size_t i = 0; i < state.count; ++i) state.views.push_back(&seats[i].view);
  // Held or ended, a replay steps nothing, so the cameras would stay on the ship left.
  PutCamerasOnShips();
}

void ClearRaceViews() {
  State().count = 0;
  State().watchedShip = 0;
  State().views.clear();
}

const TRaceView* ViewOfPlayer(int player) {
  for (const TRaceView* view : RaceViews()) {
    if (!view->whole && view->player == player) return view;
  }
  return nullptr;
}

int ViewedPlayer() { return State().viewedPlayer; }

void UpdateRaceCameras() {
  if (!RaceTrack() || !Race().seen()) return;
  if (!SplitScreen()) {
    RaceTrack()->UpdateCamera();
    return;
  }
  for (TRaceView* view : RaceViews()) {
    const TInRaceView current(*view, false);
    RaceTrack()->UpdateCamera();
  }
}

TInRaceView::TInRaceView(TRaceView& view, bool drawing)
    : view_(view),
      drawing_(drawing),
      screenW_(ScreenW),
      screenH_(ScreenH),
      player_(State().viewedPlayer),
      cameraX_(CameraX),
      cameraY_(CameraY),
      prevCameraX_(RaceTrack() ? RaceTrack()->prevcamerax : 0),
      prevCameraY_(RaceTrack() ? RaceTrack()->prevcameray : 0) {
  State().viewedPlayer = view.player;
  if (view.whole) return;
  ScreenW = view.w;
  ScreenH = view.h;
  CameraX = view.cameraX;
  CameraY = view.cameraY;
  if (RaceTrack()) {
    RaceTrack()->prevcamerax = view.prevCameraX;
    RaceTrack()->prevcameray = view.prevCameraY;
  }
  if (!drawing) return;
  GetViewport(viewportX_, viewportY_, viewportW_, viewportH_);
  GetOrigin(originX_, originY_);
  SetViewport(view.x, view.y, view.w, view.h);
  SetOrigin(float(view.x), float(view.y));
}

TInRaceView::~TInRaceView() {
  State().viewedPlayer = player_;
  if (view_.whole) return;
  view_.cameraX = CameraX;
  view_.cameraY = CameraY;
  if (RaceTrack()) {
    view_.prevCameraX = RaceTrack()->prevcamerax;
    view_.prevCameraY = RaceTrack()->prevcameray;
    RaceTrack()->prevcamerax = prevCameraX_;
    RaceTrack()->prevcameray = prevCameraY_;
  }
  CameraX = cameraX_;
  CameraY = cameraY_;
  ScreenW = screenW_;
  ScreenH = screenH_;
  if (!drawing_) return;
  SetViewport(viewportX_, viewportY_, viewportW_, viewportH_);
  SetOrigin(originX_, originY_);
}
