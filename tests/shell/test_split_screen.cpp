// The split screen of a race of two, in-process on the virtual clock: how the window is
// halved, each half's camera on its own player's ship, the state a half borrows given back,
// the players' messages in their own halves, and the results only once both are done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "race/race.h"
#include "race/seats.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "platform/gamepads.h"
#include "headless_game_fixture.h"
#include "race/car.h"
#include "race/race_hud.h"
#include "race/race_views.h"
#include "race/screen_message.h"
#include "platform/draw.h"
#include "shell/race_session.h"
#include "support/virtual_pad.h"
#include "track/track.h"

namespace {

struct SplitCase {
  int width, height;
  // Player 2's half.
  int x, y, w, h;
};

TEST(SplitRects, WideWindowsSplitSideBySideOthersOneAboveTheOther) {
  const SplitCase cases[] = {
      {1280, 720, 640, 0, 640, 720},    // 16:9
      {1920, 1080, 960, 0, 960, 1080},  // 16:9, the other common size
      {1281, 720, 640, 0, 641, 720},    // an odd width: player 2 takes the spare column
      {801, 600, 400, 0, 401, 600},     // just wider than 4:3
      {800, 600, 0, 300, 800, 300},     // 4:3 itself
      {1280, 1024, 0, 512, 1280, 512},  // 5:4
      {600, 801, 0, 400, 600, 401},     // upright, odd height
  };
  for (const SplitCase& c : cases) {
    const std::vector<TRaceView> halves = SplitRects(c.width, c.height);
    ASSERT_EQ(halves.size(), 2u);
    const TRaceView& first = halves[0];
    const TRaceView& second = halves[1];
    EXPECT_EQ(first.player, 1);
    EXPECT_EQ(second.player, 2);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(second.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(second.y, c.y) << c.width << "x" << c.height;
    EXPECT_EQ(second.w, c.w) << c.width << "x" << c.height;
    EXPECT_EQ(second.h, c.h) << c.width << "x" << c.height;
    // The halves cover the window without overlapping.
    EXPECT_EQ(first.w * first.h + second.w * second.h, c.width * c.height);
  }
}

// Two ships of people on Test_Track, both driven by the computer so that they move, in a
// 1280 x 720 window.
class SplitScreenRace : public HeadlessGame {
 protected:
  void SetUp() override {
    StartGame(4);
    ScreenW = 1280;
    ScreenH = 720;
    RaceOptions race;
    race.track = "Test_Track";
    race.ship = 3;
    race.laps = 1;
    ASSERT_TRUE(PrepareRace(race));
    TCar::SetHumanRacers(3, 7);
    SetSeatHands(1, TSeatHands::Computer);
    SetSeatHands(2, TSeatHands::Computer);
  }
  void TearDown() override {
    Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
    TCar::CameraShipId() = 0;
    ClearRaceViews();
    TScreenMessage::ClearAll();
    ScreenW = 800;
    ScreenH = 600;
    HeadlessGame::TearDown();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) StepRaceHeadless();
  }
  static void ExpectCameraOnShip(const TRaceView& view, const TCar& ship) {
    EXPECT_FLOAT_EQ(view.cameraX, float(view.w / 2) - ship.x * Track->scale) << "player " << view.player;
    EXPECT_FLOAT_EQ(view.cameraY, float(view.h / 2) - ship.y * Track->scale) << "player " << view.player;
  }
};

TEST_F(SplitScreenRace, EachHalfFollowsItsOwnPlayersShipAndGivesTheWindowBack) {
  Steps(60 * 10);
  ASSERT_TRUE(SplitScreen());
  const std::vector<TRaceView*>& views = RaceViews();
  EXPECT_EQ(views[1]->x, 640);
  const TCar* first = TCar::SelectPlayerCar(1);
  const TCar* second = TCar::SelectPlayerCar(2);
  ASSERT_TRUE(first && second);
  ASSERT_GT(std::hypot(first->x - second->x, first->y - second->y), 50.0f) << "the ships must be apart to tell the cameras apart";
  ExpectCameraOnShip(*views[0], *first);
  ExpectCameraOnShip(*views[1], *second);
  // What the halves borrowed is the window's again between steps.
  EXPECT_EQ(ScreenW, 1280);
  EXPECT_EQ(ScreenH, 720);
  EXPECT_EQ(ViewedPlayer(), 1);
  EXPECT_EQ(TCar::SelectCameraCar(), first);
  {
    const TInRaceView inSecond(*RaceViews()[1], true);
    EXPECT_EQ(ScreenW, 640);
    EXPECT_EQ(ViewedPlayer(), 2);
    EXPECT_EQ(TCar::SelectCameraCar(), second);
  }
  EXPECT_EQ(ViewedPlayer(), 1);
  EXPECT_EQ(ScreenW, 1280);
}

TEST_F(SplitScreenRace, AWatchedShipTakesTheWholeWindowAndTheSplitComesBackOnTheShips) {
  Steps(60 * 8);
  ASSERT_TRUE(SplitScreen());
  TCar::CameraShipId() = 5;
  Steps(1);
  EXPECT_FALSE(SplitScreen());
  TCar::CameraShipId() = 0;
  Steps(1);
  ASSERT_TRUE(SplitScreen());
  // The cameras start on the ships, not where the whole-window camera was.
  ExpectCameraOnShip(*RaceViews()[0], *TCar::SelectPlayerCar(1));
  ExpectCameraOnShip(*RaceViews()[1], *TCar::SelectPlayerCar(2));
  // Drawn between the last two steps: one step's travel apart, not a sweep across the track.
  EXPECT_LT(std::fabs(RaceViews()[1]->prevCameraX - RaceViews()[1]->cameraX), 20.0f);
}

// A replay held or ended runs no step; the frame alone must move the camera onto the ship
// the watcher picks, every time they pick another.
TEST_F(SplitScreenRace, AShipPickedWhileNothingStepsHasTheCameraAtOnce) {
  Steps(60 * 10);
  ASSERT_TRUE(SplitScreen());
  for (const int id : {5, 9, 5}) {
    TCar::CameraShipId() = id;
    ArrangeRaceViews(ScreenW, ScreenH);
    ASSERT_FALSE(SplitScreen());
    const TCar* watched = TCar::SelectById(id);
    ASSERT_NE(watched, nullptr);
    EXPECT_FLOAT_EQ(CameraX, float(ScreenW / 2) - watched->x * Track->scale) << "ship " << id;
    EXPECT_FLOAT_EQ(CameraY, float(ScreenH / 2) - watched->y * Track->scale) << "ship " << id;
    // Drawn at once where it is, not swept across from the last ship.
    EXPECT_FLOAT_EQ(Track->prevcamerax, CameraX) << "ship " << id;
    EXPECT_FLOAT_EQ(Track->prevcameray, CameraY) << "ship " << id;
  }
}

TEST_F(SplitScreenRace, APlayersMessageStaysInThatPlayersHalf) {
  Steps(1);
  ASSERT_TRUE(SplitScreen());
  TScreenMessage::ClearAll();
  TScreenMessage::CreateFor(2, 100, "Plasma", 1000, 1);
  TScreenMessage::CreateFor(1, 100, "Mine", 1000, 1);
  ASSERT_EQ(TScreenMessage::list().size(), 2u);
  const TScreenMessage& second = TScreenMessage::list()[0];
  EXPECT_EQ(second.seat, 2);
  EXPECT_EQ(second.x, 320) << "the middle of player 2's half, in the half";
  EXPECT_EQ(second.y, 620);
  // A new pick-up clears only its own player's message.
  TScreenMessage::ClearFor(1);
  ASSERT_EQ(TScreenMessage::list().size(), 1u);
  EXPECT_EQ(TScreenMessage::list()[0].message, "Plasma");
}

// A message too long for a half shrinks to stay inside it; a short one keeps its size.
TEST_F(SplitScreenRace, ALongMessageShrinksToStayInItsOwnHalf) {
  Steps(1);
  ASSERT_TRUE(SplitScreen());
  TScreenMessage::ClearAll();
  const std::string longText = "Zekkeron Grand Circuit of the Northern Reaches";
  TScreenMessage::CreateForAll(1.0f / 3, longText, 750, 2.0f);
  TScreenMessage::CreateFor(2, 100, "GO!", 750, 2.0f);
  ASSERT_EQ(TScreenMessage::list().size(), 3u);
  ASSERT_GT(float(TextWidth(longText)) * 2.0f, 640.0f) << "too wide for a half as it was";
  for (const TScreenMessage& message : TScreenMessage::list()) {
    const TRaceView* half = ViewOfPlayer(message.seat);
    ASSERT_NE(half, nullptr);
    const float width = float(TextWidth(message.message)) * message.DrawnScale();
    EXPECT_GE(float(message.x) - width / 2, 0.0f) << message.message << " in seat " << message.seat;
    EXPECT_LE(float(message.x) + width / 2, float(half->w)) << message.message << " in seat " << message.seat;
  }
  const TScreenMessage& shortOne = TScreenMessage::list().back();
  EXPECT_FLOAT_EQ(shortOne.DrawnScale(), shortOne.CurrentScale()) << "room enough: not shrunk";
}

TEST_F(SplitScreenRace, TheResultsWaitUntilBothPlayersAreDone) {
  ResetRaceHud();
  TCar* first = TCar::SelectPlayerCar(1);
  TCar* second = TCar::SelectPlayerCar(2);
  Steps(60 * 8);
  // Player 1 is wrecked; player 2 races on.
  first->AddDamage(200, 1, "wall");
  ASSERT_TRUE(first->RaceIsOver());
  Steps(60 * 4);
  ASSERT_FALSE(second->RaceIsOver());
  EXPECT_TRUE(TCar::AnyPlayerRacing());
  EXPECT_FALSE(DrawSplitResults());
  EXPECT_FALSE(RaceHud.ResultsShown);
  second->AddDamage(200, 1, "wall");
  EXPECT_FALSE(DrawSplitResults()) << "a moment to see how it ended first";
  Steps(60 * 3);
  EXPECT_TRUE(DrawSplitResults());
  EXPECT_TRUE(RaceHud.ResultsShown);
}

// The couch race: player 2 on the only pad, player 1 on the keyboard and pressing nothing.
// The pad's right trigger drives player 2's ship, and only that one.
TEST_F(SplitScreenRace, ThePadDrivesPlayerTwosShipAndOnlyThatOne) {
  Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
  const TSeatedPlayers seated(2);
  // The window opens the pads in the game; a headless run has none until asked.
  OpenGamepads();
  TVirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  const TCar* first = TCar::SelectPlayerCar(1);
  const TCar* second = TCar::SelectPlayerCar(2);
  const float startX = second->x, startY = second->y;
  Steps(60 * 9);
  ASSERT_EQ(Track->racestatus, 1) << "the race has started";
  EXPECT_EQ(second->gassing, 1);
  EXPECT_EQ(first->gassing, 0);
  EXPECT_GT(std::hypot(second->x - startX, second->y - startY), 200.0f) << "player 2 drove off the grid";
  pad.Unplug();
  CloseGamepads();
}

}  // namespace
