// The race as the players see it: the whole window for one player, two halves with their own
// cameras in a race of two. Everything drawn through the race's camera and the window's size
// (the track, the ships, the HUD) is drawn once per view with that view made current.
#pragma once

#include <vector>

// One player's part of the window and the camera that follows that player's ship.
struct TRaceView {
  // 1 or 2: whose ship the camera follows and whose HUD is drawn.
  int player = 1;
  // The part of the window, in window pixels.
  int x = 0, y = 0, w = 0, h = 0;
  float cameraX = 0, cameraY = 0;
  // The camera one update before, for drawing between updates.
  float prevCameraX = 0, prevCameraY = 0;
  // The whole window of a race of one: the window and the game's own camera themselves, so
  // that making it current lends nothing.
  bool whole = false;
};

// Two halves of a width x height window: side by side when it is wider than 4:3, one above
// the other otherwise; player 1 left or on top.
std::vector<TRaceView> SplitRects(int width, int height);

// The views of the race, each its seat's, which the frame draws one by one: the whole window
// (with the shared camera, in player 1's seat) while one player or nobody drives; two halves
// while two people drive and no replay's camera has picked one ship. Empty until the first
// ArrangeRaceViews.
const std::vector<TRaceView*>& RaceViews();
// Two halves.
bool SplitScreen();
// Lays the views out for the race as it stands in a width x height window; done again only
// when the split, the window or a replay's watched ship changes. A new layout puts each camera
// on its ship at once, even while no step runs (a replay held or ended).
void ArrangeRaceViews(int width, int height);
// Every view's camera straight onto its ship, the previous camera with it, so that nothing
// sweeps across the track between two frames. Racing or paused only.
void PutCamerasOnShips();
// No split until the next ArrangeRaceViews asks for one.
void ClearRaceViews();
// Player 1's or 2's half of a split screen; null without a split (the whole window is no half).
const TRaceView* ViewOfPlayer(int player);
// The player whose view is being updated or drawn: 1 outside a split screen.
int ViewedPlayer();
// Every view's camera follows its ship: the track's camera step, once per view.
void UpdateRaceCameras();

// Makes a view the current one while it lives: the window size (ScreenW, ScreenH), the
// camera and the viewed player become the view's, and for drawing also the viewport and the
// origin. The view keeps the camera as it was left; everything else is put back.
class TInRaceView {
 public:
  TInRaceView(TRaceView& view, bool drawing);
  ~TInRaceView();
  TInRaceView(const TInRaceView&) = delete;
  TInRaceView& operator=(const TInRaceView&) = delete;

 private:
  TRaceView& view_;
  bool drawing_;
  int screenW_, screenH_, player_;
  float cameraX_, cameraY_, prevCameraX_, prevCameraY_;
  int viewportX_ = 0, viewportY_ = 0, viewportW_ = 0, viewportH_ = 0;
  float originX_ = 0, originY_ = 0;
};
