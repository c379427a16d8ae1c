// The game played without a mouse, through the real toolkit, dispatcher and race engine on
// the virtual clock: by the keyboard alone from the start screen into a race and back, the
// options changed and stored, a record holder's name typed; and by a gamepad SDL makes (a
// virtual joystick), which also binds a control and types a name on the on-screen keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "race/race.h"
#include "race/seats.h"
#include "core/controls.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "frontend/gui/button.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/message_box.h"
#include "locale/locale.h"
#include "game_screens_fixture.h"
#include "menu_robot.h"
#include "platform/gamepads.h"
#include "platform/input.h"
#include "race/car.h"
#include "race/screen_message.h"
#include "platform/clock.h"
#include "support/virtual_pad.h"
#include "track/track.h"

namespace {

constexpr int kTab = 9, kEnter = 13, kEscape = 27, kUp = 38, kRight = 39, kDown = 40;

class MenuKeys : public GameScreens {
 protected:
  void SetUp() override {
    GameScreens::SetUp();
    listener_ = AddInputListener([this](const TInputEvent& event) {
      if (event.id >= kEventMouseDown && event.id <= kEventMouseWheel) ++mouseEvents_;
    });
  }
  void TearDown() override {
    RemoveInputListener(listener_);
    GameScreens::TearDown();
  }
  // Once the screen shows: the ring is on its first gadget, and Enter presses it.
  void FirstOn(const std::string& screen) {
    robot_.WaitForScreen(screen);
    robot_.PressKey(kEnter);
  }
  // The start screen's cross by keys asks first; Enter answers yes.
  void QuitByKeys() {
    TabTo("pan_exitgame/btn_ExitGame");
    WaitForQuestion("CMESSAGE_QUITGAME");
    robot_.PressKey(kEnter);
  }
  void WaitForQuestion(const std::string& key) {
    robot_.Then([this, key] {
      if (!MessageBoxOpen || LabelText("pan_messageboxfore/lbl_Description") != TLocale::getText(key)) return false;
      robot_.messages.push_back(key);
      return true;
    });
  }
  // Tab until the ring is on the gadget, then Enter.
  void TabTo(const std::string& path, int key = kEnter) {
    robot_.Then([path] {
      kui_TGadget* gadget = kui_FindGadget(path);
      if (gadget && kui_GUI::FocusRingShown() && kui_GUI::FocusedGadget() == gadget) return true;
      EmitInputEvent({kEventKeyDown, kTab, 0, 0});
      EmitInputEvent({kEventKeyUp, kTab, 0, 0});
      return false;
    });
    robot_.PressKey(key);
  }
  static void TypeText(TMenuRobot& robot, const std::string& text) {
    robot.Then([text] {
      for (const char c : text) EmitInputEvent({kEventKeyChar, c, 0, 0});
      return true;
    });
  }

  int listener_ = 0;
  int mouseEvents_ = 0;
};

TEST_F(MenuKeys, FromTheStartScreenToARaceAndBackTheOptionsAndANameByKeysAlone) {
  robot_.WaitForScreen("screen_start");
  robot_.Wait(10);
  FirstOn("screen_start");  // Quick Race
  robot_.WaitForScreen("screen_chooseracetype");
  robot_.PressKey(kEscape);  // the back arrow
  robot_.WaitForScreen("screen_start");
  robot_.PressKey(kEnter);  // the ring stayed on Quick Race
  FirstOn("screen_chooseracetype");  // Normal Race
  FirstOn("screen_choosedifficulty");  // Easy
  robot_.WaitForScreen("screen_choosetrack");
  robot_.PressKey(kEnter);  // the ring starts on the track table: its row chosen, on to OK
  robot_.PressKey(kEnter);
  robot_.WaitForScreen("screen_chooseship");
  robot_.PressKey(kEnter);
  robot_.PressKey(kEnter);  // Race!
  robot_.HoldKeyUntil(Controls[kControlShoot], [] { return Track && Track->gridstarttime != 0; });
  WaitForResults();
  robot_.Then([] {
    // The player's lap made the record, whoever drove it: the name is asked for.
    Track->laprecord = 12345;
    Track->lapholder = TCar::SelectPlayerCar()->name;
    return true;
  });
  TabTo("pan_raceinfo/btn_continue");
  robot_.Then([] { return MessageBoxOpen == 1; });
  TypeText(robot_, "Kay");
  robot_.PressKey(kEnter);  // ends the typing
  robot_.PressKey(kEnter);  // answers the box
  robot_.WaitForScreen("screen_start");
  robot_.Wait(100);
  TabTo("pan_start/btn_options");
  robot_.WaitForScreen("screen_options");
  TabTo("pan_options/sld_laps", kRight);
  TabTo("pan_options/chk_rumble");
  TabTo("pan_options/btn_ok");
  robot_.WaitForScreen("screen_start");
  QuitByKeys();
  Play();
  EXPECT_EQ(mouseEvents_, 0) << "not one mouse event";
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Test_Track"), "Kay");
  EXPECT_EQ(DbGetInt("laps", "options", 1), 5) << "the laps slider one step up from 3";
  EXPECT_EQ(DbGetInt("rumble", "options", 1), 0) << "rumble ticked off";
}

// A key belongs to the screen it was pressed on: Escape, which does nothing on the start
// screen, does not press the back arrow of the next. Each screen opens with the ring on its
// first button, Down only moves it, and the start screen's cross by keys asks before it quits
// (a click on it still quits at once).
TEST_F(MenuKeys, AKeyIsTheScreensItWasPressedOnAndTheCrossByKeysAsksFirst) {
  robot_.WaitForScreen("screen_start");
  robot_.Wait(10);
  robot_.PressKey(kEscape);
  robot_.Wait(5);
  FirstOn("screen_start");  // Quick Race
  robot_.WaitForScreen("screen_chooseracetype");
  robot_.Wait(30);
  robot_.PressKey(kDown);
  robot_.Wait(30);
  robot_.Then([] {
    EXPECT_EQ(kui_CurrentScreenName(), "screen_chooseracetype") << "neither Escape nor Down left the screen";
    EXPECT_TRUE(kui_GUI::FocusRingShown());
    EXPECT_EQ(kui_GUI::FocusedGadget(), kui_FindGadget("pan_chooseracetype/btn_eliminator")) << "Down moved the ring";
    return true;
  });
  robot_.PressKey(kEscape);
  robot_.WaitForScreen("screen_start");
  robot_.PressKey(kUp);  // from Quick Race up to the cross
  robot_.Then([] { return kui_GUI::FocusedGadget() == kui_FindGadget("pan_exitgame/btn_ExitGame"); });
  robot_.PressKey(kEnter);
  WaitForQuestion("CMESSAGE_QUITGAME");
  robot_.PressKey(kEscape);  // no
  robot_.Wait(30);
  robot_.Then([] {
    EXPECT_FALSE(MessageBoxOpen);
    EXPECT_EQ(kui_CurrentScreenName(), "screen_start") << "the game goes on";
    return true;
  });
  robot_.PressKey(kEnter);  // the ring still on the cross
  WaitForQuestion("CMESSAGE_QUITGAME");
  robot_.PressKey(kEnter);  // yes
  Play();
  EXPECT_EQ(robot_.messages, (std::vector<std::string>{"CMESSAGE_QUITGAME", "CMESSAGE_QUITGAME"}));
  EXPECT_TRUE(robot_.Done()) << "the game ended at the second yes";
}

std::string ButtonText(const std::string& path) {
  auto* button = dynamic_cast<kui_TButton*>(kui_FindGadget(path));
  return button && button->gLabel ? button->gLabel->gOrigText : std::string();
}

// Two players by keys alone: the players button, the ship table passed once each (back from
// player 2's pass to player 1's, player 1's ship refused to player 2), a race in which both
// ships are people's, both rows marked in the results, and player 2's record named.
TEST_F(MenuKeys, TwoPlayersChooseTheirShipsAndRaceByKeysAlone) {
  constexpr const char* kHeading = "pan_chooseship/lbl_heading";
  robot_.WaitForScreen("screen_start");
  robot_.Wait(10);
  FirstOn("screen_start");  // Quick Race
  robot_.WaitForScreen("screen_chooseracetype");
  TabTo("pan_chooseracetype/btn_players");
  robot_.Then([] { return ButtonText("pan_chooseracetype/btn_players") == "Players: 2"; });
  TabTo("pan_chooseracetype/btn_normalrace");
  FirstOn("screen_choosedifficulty");  // Easy
  robot_.WaitForScreen("screen_choosetrack");
  robot_.PressKey(kEnter);
  robot_.PressKey(kEnter);
  robot_.WaitForScreen("screen_chooseship");
  robot_.Then([&] { return LabelText(kHeading) == "Player 1: choose ship"; });
  robot_.PressKey(kEnter);  // the ring starts on the table: the first ship, the ring on to OK
  robot_.PressKey(kEnter);  // player 1 takes it
  robot_.Then([&] { return LabelText(kHeading) == "Player 2: choose ship"; });
  robot_.Then([&] {
    const kui_TTable* ships = Table("pan_chooseship/tbl_ships");
    EXPECT_EQ(ships->SelectedItem(), 1) << "player 2 starts on the next ship";
    EXPECT_NE(ships->GetText(0, 0).find("P1"), std::string::npos) << "player 1's row is marked";
    return true;
  });
  robot_.PressKey(kEscape);  // back to player 1's pass, not to the start
  robot_.Then([&] {
    return LabelText(kHeading) == "Player 1: choose ship" || kui_CurrentScreenName() != "screen_chooseship";
  });
  robot_.Then([&] {
    EXPECT_EQ(kui_CurrentScreenName(), "screen_chooseship");
    return true;
  });
  TabTo("pan_chooseship/btn_ok");
  robot_.Then([&] { return LabelText(kHeading) == "Player 2: choose ship"; });
  TabTo("pan_chooseship/tbl_ships", kUp);  // onto player 1's ship
  TabTo("pan_chooseship/btn_ok");
  robot_.Then([] {
    if (!MessageBoxOpen) return false;
    EXPECT_EQ(LabelText("pan_messageboxfore/lbl_Description"), TLocale::getText("CMESSAGE_SHIPTAKEN"));
    return true;
  });
  robot_.PressKey(kEnter);
  TabTo("pan_chooseship/tbl_ships", kDown);  // the second ship
  TabTo("pan_chooseship/btn_ok");            // Race!
  robot_.HoldKeyUntil(Controls[kControlShoot], [] { return Track && Track->gridstarttime != 0; });
  robot_.Then([] {
    const TCar* first = TCar::SelectPlayerCar(1);
    const TCar* second = TCar::SelectPlayerCar(2);
    EXPECT_TRUE(first && first->id == 1 && first->controller == 1);
    EXPECT_TRUE(second && second->id == 2 && second->controller == 2);
    EXPECT_EQ(SeatsTaken(), 2);
    EXPECT_EQ(PlayersAtControls(), 2) << "player 2 at the controls for the race";
    return true;
  });
  WaitForResults();
  robot_.Then([] {
    const kui_TTable* results = Table("pan_raceinfo/tbl_info");
    int marked = 0;
    for (int row = 0; row < results->CountItems(); ++row) {
      const std::string name = results->GetText(row, 1);
      const TCar* first = TCar::SelectPlayerCar(1);
      const TCar* second = TCar::SelectPlayerCar(2);
      if (name == " " + first->name + "  P1" || name == " " + second->name + "  P2") ++marked;
    }
    EXPECT_EQ(marked, 2) << "both players' rows marked";
    // Player 2's lap made the record: the name is asked for.
    Track->laprecord = 12345;
    Track->lapholder = TCar::SelectPlayerCar(2)->name;
    return true;
  });
  TabTo("pan_raceinfo/btn_continue");
  robot_.Then([] {
    if (!MessageBoxOpen) return false;
    EXPECT_EQ(LabelText("pan_messageboxfore/lbl_Description").rfind("Player 2 set a new lap record", 0), 0u);
    return true;
  });
  TypeText(robot_, "Duo");
  robot_.PressKey(kEnter);  // ends the typing
  robot_.PressKey(kEnter);  // answers the box
  robot_.WaitForScreen("screen_start");
  robot_.Then([] {
    EXPECT_EQ(PlayersAtControls(), 1) << "one player again after the race";
    return true;
  });
  robot_.Wait(100);
  QuitByKeys();
  Play();
  EXPECT_EQ(mouseEvents_, 0);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Test_Track"), "Duo");
}

class MenuPad : public MenuKeys {
 protected:
  void PadTap(int button) {
    robot_.Then([this, button] {
      pad_->Tap(button);
      return true;
    });
  }
  std::unique_ptr<TVirtualPad> pad_ = std::make_unique<TVirtualPad>();
};

TEST_F(MenuPad, APadRacesFromTheMenusTypesANameOnTheScreensKeyboardAndBindsAControl) {
  ASSERT_TRUE(pad_->Ready()) << SDL_GetError();
  robot_.WaitForScreen("screen_start");
  robot_.Then([] {
    for (const TScreenMessage& message : TScreenMessage::list()) {
      if (message.message.rfind("Gamepad connected: ", 0) == 0) return true;
    }
    return false;
  });
  robot_.Wait(10);
  PadTap(SDL_CONTROLLER_BUTTON_A);  // Quick Race
  robot_.WaitForScreen("screen_chooseracetype");
  PadTap(SDL_CONTROLLER_BUTTON_B);  // back
  robot_.WaitForScreen("screen_start");
  PadTap(SDL_CONTROLLER_BUTTON_A);
  for (const char* screen : {"screen_chooseracetype", "screen_choosedifficulty"}) {
    robot_.WaitForScreen(screen);
    PadTap(SDL_CONTROLLER_BUTTON_A);
  }
  for (const char* screen : {"screen_choosetrack", "screen_chooseship"}) {
    robot_.WaitForScreen(screen);
    PadTap(SDL_CONTROLLER_BUTTON_A);  // the row, and on to OK
    PadTap(SDL_CONTROLLER_BUTTON_A);
  }
  // X, the standard layout's shoot, held through "Press Shoot".
  robot_.Then([this] {
    if (!(Track && Track->gridstarttime != 0)) {
      pad_->Button(SDL_CONTROLLER_BUTTON_X, true);
      return false;
    }
    pad_->Button(SDL_CONTROLLER_BUTTON_X, false);
    return true;
  });
  WaitForResults();
  robot_.Then([] {
    Track->laprecord = 12345;
    Track->lapholder = TCar::SelectPlayerCar()->name;
    kui_GUI::SetFocus(kui_FindGadget("pan_raceinfo/btn_continue"));
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);
  robot_.Then([] { return MessageBoxOpen == 1; });
  PadTap(SDL_CONTROLLER_BUTTON_A);  // the keyboard comes up, on Q
  PadTap(SDL_CONTROLLER_BUTTON_A);
  PadTap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  PadTap(SDL_CONTROLLER_BUTTON_A);  // W
  for (int i = 0; i < 3; ++i) PadTap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  PadTap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);  // round from Aa to Done
  PadTap(SDL_CONTROLLER_BUTTON_A);
  robot_.Then([] {
    EXPECT_FALSE(kui_GUI::OnScreenKeyboardOpen());
    EXPECT_EQ(kui_GUI::FocusedGadget(), kui_FindGadget("pan_messageboxfore/btn_yes")) << "the ring on to Yes";
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);
  robot_.WaitForScreen("screen_start");
  robot_.Wait(100);
  robot_.Then([] {
    kui_GUI::SetFocus(kui_FindGadget("pan_start/btn_options"));
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);
  robot_.WaitForScreen("screen_options");
  robot_.Then([] {
    kui_GUI::SetFocus(kui_FindGadget("pan_options/btn_up2"));
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);  // capture player 2's accelerate: A is let go first
  robot_.Wait(5);
  // Y held, as a hand holds a button for a few frames at least, until it is taken.
  robot_.Then([this] {
    const bool taken = Controls2[kControlAccelerate] == PadButtonCode(SDL_CONTROLLER_BUTTON_Y);
    pad_->Button(SDL_CONTROLLER_BUTTON_Y, !taken);
    return taken;
  });
  robot_.Then([] {
    auto* button = dynamic_cast<kui_TButton*>(kui_FindGadget("pan_options/btn_up2"));
    EXPECT_EQ(button ? button->gLabel->gOrigText : "", "Y");
    kui_GUI::SetFocus(kui_FindGadget("pan_options/btn_ok"));
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);
  robot_.WaitForScreen("screen_start");
  robot_.Then([] {
    kui_GUI::SetFocus(kui_FindGadget("pan_exitgame/btn_ExitGame"));
    return true;
  });
  PadTap(SDL_CONTROLLER_BUTTON_A);
  WaitForQuestion("CMESSAGE_QUITGAME");
  PadTap(SDL_CONTROLLER_BUTTON_A);  // the ring on Yes
  Play();
  EXPECT_EQ(mouseEvents_, 0);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Test_Track"), "QW");
  EXPECT_EQ(DbGetInt("keyup2", "options", 1), PadButtonCode(SDL_CONTROLLER_BUTTON_Y));
}

// A pad plugged in during a race drives the player's ship within a second; pulled out, the
// race pauses.
TEST_F(MenuKeys, APadPluggedInMidRaceDrivesAtOnceAndPullingItOutPauses) {
  ::Race().seats = {TSeat{1, TSeatHands::Own}, TSeat{2, TSeatHands::Own}};
  std::unique_ptr<TVirtualPad> pad;
  int pluggedAt = 0, drivingAt = 0;
  ToShipTable();
  Race();
  robot_.Then([] { return Track->racestatus == 1 && GameTime > Track->gridstarttime + 3000; });
  robot_.Then([&] {
    pad = std::make_unique<TVirtualPad>();
    pad->Button(SDL_CONTROLLER_BUTTON_A, true);
    pluggedAt = MilliSecs();
    return true;
  });
  robot_.Then([&] {
    const TCar* player = TCar::SelectPlayerCar();
    if (!player || player->gassing != 1) return false;
    drivingAt = MilliSecs();
    return true;
  });
  robot_.Then([&] {
    pad->Unplug();
    return true;
  });
  robot_.WaitForScreen("screen_racepaused");
  robot_.Click("pan_racepaused/btn_quit");
  robot_.AnswerMessage("CMESSAGE_QUITRACE", true);
  QuitGame();
  Play();
  SetSeatHands(1, TSeatHands::Computer);
    SetSeatHands(2, TSeatHands::Computer);
  EXPECT_GT(drivingAt, 0);
  EXPECT_LE(drivingAt - pluggedAt, 1000) << "usable within a second";
}

}  // namespace
