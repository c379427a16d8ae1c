// The game from its start screen, played by synthetic input through the real toolkit, the
// real dispatcher and the real race engine, on the virtual clock and the headless drawing
// driver: every click is a press held over several frames, as a person clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/game_db.h"
#include "core/sqliter.h"
#include "core/game_state.h"
#include "core/window_close.h"
#include "frontend/credits_ticker.h"
#include "frontend/gui/event.h"
#include "frontend/gui/slider.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "frontend/lap_record_prompt.h"
#include "frontend/message_box.h"
#include "game_screens_fixture.h"
#include "menu_robot.h"
#include "locale/locale.h"
#include "platform/file_system.h"
#include "progress/tournament.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "shell/command_line.h"
#include "shell/game_setup.h"
#include "shell/menu_loop.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"
#include "track/track.h"

namespace {

constexpr int kEnter = 13, kEscape = 27;

// The game on its start screen (one lap a race), played by the robot.
using MenuFlow = GameScreens;

std::string HeadingOf(const std::string& table, int column) {
  const kui_TTable* found = Table(table);
  return found && column < found->CountColumns() ? found->gColumns[size_t(column)]->gHeading : std::string();
}

TEST_F(MenuFlow, AQuickRaceFromTheStartScreenToTheResultsAndBack) {
  // A record nobody beats, so that no name is asked for.
  GameDb->Query("INSERT INTO records VALUES('Test_Track', 1000, 'Ace')");
  ToShipTable();
  Race();
  WaitForResults();
  std::string lastHeading;
  robot_.Then([&lastHeading] {
    lastHeading = HeadingOf("pan_raceinfo/tbl_info", 4);
    return true;
  });
  robot_.Click("pan_raceinfo/btn_continue");
  QuitGame();
  Play();
  EXPECT_EQ(lastHeading, "Laps") << "the column holds laps in a quick race";
  EXPECT_EQ(RaceType, kRaceNormal);
  EXPECT_EQ(Track->mode, kModeIdle);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Test_Track"), "Ace");
}

// Shoot tapped quicker than a frame at "Press Shoot to continue": down and up again before
// the fade looks, the tap still starts the race.
TEST_F(MenuFlow, AQuickTapOfShootStartsTheRace) {
  ToShipTable();
  robot_.Click("pan_chooseship/btn_ok");
  auto frames = std::make_shared<int>(0);
  robot_.Then([frames] {
    if (Track && Track->gridstarttime != 0) return true;
    if (++*frames % 30 == 0) {
      EmitInputEvent({kEventKeyDown, Controls[kControlShoot], 0, 0});
      EmitInputEvent({kEventKeyUp, Controls[kControlShoot], 0, 0});
    }
    return *frames > 3000;
  });
  robot_.Then([] {
    EXPECT_NE(Track->gridstarttime, 0) << "the tap was missed";
    return true;
  });
  robot_.Wait(60);
  robot_.PressKey(kEscape);
  robot_.WaitForScreen("screen_racepaused");
  robot_.Click("pan_racepaused/btn_quit");
  robot_.AnswerMessage("CMESSAGE_QUITRACE", true);
  QuitGame();
  Play();
}

// A race won earns "Speed King" as the race settles, and the race's end clears its messages
// right after: the notice is put up again and read over the start screen.
TEST_F(MenuFlow, AnAchievementEarnedAsTheRaceEndsIsShownAfterIt) {
  GameDb->Query("INSERT INTO records VALUES('Test_Track', 1000, 'Ace')");
  ToShipTable();
  Race();
  robot_.Then([] {
    // Every other ship out of the race: the player's is first home.
    for (TCar* ship : TCar::list()) {
      if (!ship->IsHuman()) ship->damage = 100;
    }
    return true;
  });
  WaitForResults();
  robot_.Click("pan_raceinfo/btn_continue");
  bool shown = false;
  robot_.Then([&shown] {
    const std::string text = TLocale::getText("Achievement!") + " " + TLocale::getText("Speed King");
    for (const TScreenMessage& message : TScreenMessage::list()) shown = shown || message.message == text;
    return kui_CurrentScreenName() == "screen_start";
  });
  QuitGame();
  Play();
  EXPECT_TRUE(shown) << "the notice was cleared before it was ever drawn";
  EXPECT_EQ(DbGetInt("awarded", "achievements", 1), 1);
}

TEST_F(MenuFlow, ALockedShipSaysSoAndStaysOnTheTable) {
  ToShipTable();
  robot_.Then([] {
    dynamic_cast<kui_TTable*>(kui_FindGadget("pan_chooseship/tbl_ships"))->SelectItem(3);
    return true;
  });
  robot_.Click("pan_chooseship/btn_ok");
  robot_.AnswerMessage("CMESSAGE_SHIPLOCKED", true);
  robot_.WaitForScreen("screen_chooseship");
  robot_.Click("pan_exitgame/btn_ExitGame");
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_SHIPLOCKED"});
  EXPECT_EQ(Track->mode, kModeIdle) << "no race was started";
}

TEST_F(MenuFlow, ALockedTournamentSaysSo) {
  robot_.Click("pan_start/btn_tournament");
  robot_.Click("pan_choosedifficulty/btn_hard");
  robot_.WaitForScreen("screen_choosetournament");
  robot_.Then([] {
    auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget("pan_choosetournament/tbl_tournaments"));
    if (!table || table->CountItems() < 2) return false;
    EXPECT_EQ(table->GetText(1, 0), "Infra");
    table->SelectItem(1);
    return true;
  });
  robot_.Click("pan_choosetournament/btn_ok");
  robot_.AnswerMessage("CMESSAGE_TOURNAMENTLOCKED", true);
  robot_.WaitForScreen("screen_choosetournament");
  robot_.Click("pan_exitgame/btn_ExitGame");
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_TOURNAMENTLOCKED"});
}

TEST_F(MenuFlow, ASavedTrackNamedLikeATournamentTrackIsListedTwice) {
  ASSERT_EQ(CopyFile("incbin::Inc/Tracks/Ruze.trk", SaveFolder + "Tracks/Vozeru.trk"), 1);
  robot_.Click("pan_start/btn_quickrace");
  robot_.Click("pan_chooseracetype/btn_survival");
  robot_.Click("pan_choosedifficulty/btn_normal");
  robot_.WaitForScreen("screen_choosetrack");
  int vozeru = 0;
  robot_.Then([&vozeru] {
    auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget("pan_choosetrack/tbl_tracks"));
    for (int row = 0; row < table->CountItems(); ++row) vozeru += table->GetText(row, 0) == "Vozeru";
    return true;
  });
  robot_.Click("pan_exitgame/btn_ExitGame");
  QuitGame();
  Play();
  EXPECT_EQ(vozeru, 2);
  EXPECT_EQ(RaceType, kRaceSurvival);
}

// A notice centres its one button; the next question has Yes and No side by side again,
// so that the No clicked is the No answered.
TEST_F(MenuFlow, YesAndNoStandApartAfterANotice) {
  robot_.AnswerMessage("CMESSAGE_SHIPLOCKED", true);
  robot_.Then([] {
    const kui_TGadget* yes = kui_FindGadget("pan_messageboxfore/btn_yes");
    const kui_TGadget* no = kui_FindGadget("pan_messageboxfore/btn_no");
    const std::string question = TLocale::getText("CMESSAGE_QUITRACE");
    if (!MessageBoxOpen || !yes || !no || LabelText("pan_messageboxfore/lbl_Description") != question) return false;
    EXPECT_LE(yes->gX + yes->gW, no->gX) << "Yes lies over No";
    return true;
  });
  robot_.AnswerMessage("CMESSAGE_QUITRACE", false);
  MessageBox("CMESSAGE_SHIPLOCKED", 0);
  EXPECT_EQ(MessageBox("CMESSAGE_QUITRACE", 1), 0);
  EXPECT_TRUE(robot_.Done());
}

TEST_F(MenuFlow, QuittingAPausedRaceStoresNothing) {
  ToShipTable();
  Race();
  robot_.Wait(200);
  robot_.PressKey(kEscape);
  robot_.WaitForScreen("screen_racepaused");
  robot_.Click("pan_racepaused/btn_quit");
  robot_.AnswerMessage("CMESSAGE_QUITRACE", false);
  robot_.Then([] { return Track->mode == kModePaused; });
  robot_.Click("pan_racepaused/btn_quit");
  robot_.AnswerMessage("CMESSAGE_QUITRACE", true);
  QuitGame();
  Play();
  EXPECT_EQ(RaceType, kRaceNone);
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Test_Track"), 0) << "no record row";
}

// The record's holder is typed into the message box: too short asks again, too long is cut,
// and Enter answers the box only once typing has ended.
TEST_F(MenuFlow, ANewLapRecordIsStoredUnderTheTypedName) {
  ToShipTable();
  Race();
  WaitForResults();
  robot_.Then([] {
    // The player's lap made the record, whoever drove it.
    Track->laprecord = 12345;
    Track->lapholder = TCar::SelectPlayerCar()->name;
    return true;
  });
  robot_.Click("pan_raceinfo/btn_continue");
  robot_.Then([] { return MessageBoxOpen == 1; });
  robot_.Then([] {
    EmitInputEvent({kEventKeyChar, 'J', 0, 0});
    return true;
  });
  robot_.PressKey(kEscape);  // still typing: no answer
  robot_.PressKey(kEnter);   // ends the typing
  robot_.PressKey(kEnter);   // answers the box
  robot_.AnswerMessage("CMESSAGE_NAMETOOSHORT", true);
  robot_.Then([] { return MessageBoxOpen == 1; });
  robot_.Then([] {
    // The short name is still there to be finished.
    for (char32_t c : std::u32string(U"\u00fcrgen O'Neil!")) EmitInputEvent({kEventKeyChar, int(c), 0, 0});
    return true;
  });
  robot_.PressKey(kEnter);
  robot_.Click("pan_messageboxfore/btn_yes");
  QuitGame();
  Play();
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Test_Track"), "J\u00fcrgen O'Nei");
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Test_Track"), 12345);
}

// Answers every message box with its first button until, with no box open for a while,
// done() answers true.
void AnswerMessagesUntil(TMenuRobot& robot, std::vector<std::string>& texts, std::function<bool()> done) {
  auto frame = std::make_shared<int>(-1);
  auto quiet = std::make_shared<int>(0);
  robot.Then([frame, quiet, &texts, done] {
    if (*frame < 0) {
      if (!MessageBoxOpen) return ++*quiet > 30 && done();
      *quiet = 0;
      auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_messageboxfore/lbl_Description"));
      texts.push_back(label ? label->gOrigText : "");
      kui_TGadget* yes = kui_FindGadget("pan_messageboxfore/btn_yes");
      const int x = int(yes->gX + yes->gParent->gX + yes->gW / 2), y = int(yes->gY + yes->gParent->gY + yes->gH / 2);
      EmitInputEvent({kEventMouseMove, 0, x, y});
      EmitInputEvent({kEventMouseDown, 1, x, y});
      *frame = 0;
      return false;
    }
    if (++*frame < TMenuRobot::kHoldFrames) return false;
    EmitInputEvent({kEventMouseUp, 1, 0, 0});
    *frame = -1;
    return false;
  });
}

// Micro on easy from the menus: three races with the standings after each, then the medal's
// message, and the outcome stored for the next visit of the tournament table.
TEST_F(MenuFlow, ATournamentFromTheMenusRacesEveryTrackAndStoresItsOutcome) {
  std::vector<std::string> texts;
  robot_.Click("pan_start/btn_tournament");
  robot_.Click("pan_choosedifficulty/btn_easy");
  robot_.WaitForScreen("screen_choosetournament");
  std::vector<std::string> headings;
  robot_.Then([&headings] {
    headings.push_back(HeadingOf("pan_choosetournament/tbl_tournaments", 2));
    return true;
  });
  robot_.Click("pan_choosetournament/btn_ok");
  robot_.WaitForScreen("screen_chooseship");
  robot_.Click("pan_chooseship/btn_ok");
  for (int race = 1; race <= 3; ++race) {
    // Shoot is held through the music's prompt until this race's start signal.
    auto loading = std::make_shared<bool>(false);
    robot_.HoldKeyUntil(Controls[kControlShoot], [loading] {
      if (Track->racestatus == 0) *loading = true;
      return *loading && Track->racestatus == 1;
    });
    WaitForResults();
    if (race == 1) {
      robot_.Then([&headings] {
        headings.push_back(HeadingOf("pan_raceinfo/tbl_info", 4));
        return true;
      });
    }
    robot_.Click("pan_raceinfo/btn_continue");
    robot_.WaitForScreen("screen_tournamentinfo");
    // After the last race the result's messages come over the standings.
    if (race == 3) AnswerMessagesUntil(robot_, texts, [] { return true; });
    robot_.Click("pan_tournamentinfo/btn_continue");
  }
  QuitGame();
  Play();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(headings, (std::vector<std::string>{"Easy", "Points"})) << "the medals of easy; the points won";
  const int place = TournamentState("Micro", kDifficultyEasy);
  EXPECT_GE(place, 1) << "the final standing is stored";
  const char* medal = place == 1 ? "CMESSAGE_CONGRATSGOLD" : place == 2 ? "CMESSAGE_CONGRATSSILVER"
                      : place == 3 ? "CMESSAGE_CONGRATSBRONZE" : "CMESSAGE_TOURNAMENTOVER";
  EXPECT_EQ(texts.front(), TLocale::getText(medal));
  EXPECT_EQ(TournamentState("Infra", kDifficultyEasy), place <= 3 ? 0 : -1);
  EXPECT_EQ(TournamentState("Infra", kDifficultyNormal), -1) << "only the difficulty played opens";
}

// A slider moved by the player: its value set and its action posted, as a drag ends.
void MoveSlider(TMenuRobot& robot, const std::string& path, int value) {
  robot.Then([path, value] {
    auto* slider = dynamic_cast<kui_TSlider*>(kui_FindGadget(path));
    if (!slider) return false;
    slider->SetValue(value);
    kui_PostEvent(KUI_EVENT_GADGETACTION, slider, value);
    return true;
  });
}

TEST_F(MenuFlow, TheOptionsBindAKeyTimeOutToUnboundAndAreStored) {
  EXPECT_EQ(Controls[kControlShoot], 88) << "the seed row binds X to shoot";
  robot_.Click("pan_start/btn_options");
  robot_.WaitForScreen("screen_options");
  robot_.Then([] {
    EXPECT_EQ(LapCount, 1) << "the test's row, untouched by opening the screen";
    return true;
  });
  robot_.Click("pan_options/btn_left");
  robot_.Wait(10);
  robot_.HoldKeyUntil(90, [] { return Controls[kControlLeft] == 90; });  // Z
  robot_.Click("pan_options/btn_right");
  robot_.Wait(400);  // more than five seconds without a key
  MoveSlider(robot_, "pan_options/sld_laps", 4);
  MoveSlider(robot_, "pan_options/sld_volumemusic", 3);
  robot_.Click("pan_options/btn_ok");
  QuitGame();
  Play();
  EXPECT_EQ(Controls[kControlLeft], 90);
  EXPECT_EQ(Controls[kControlRight], 0) << "a capture that times out unbinds";
  EXPECT_EQ(DbGetInt("keyleft", "options", 1), 90);
  EXPECT_EQ(DbGetInt("keyright", "options", 1), 0);
  EXPECT_EQ(DbGetInt("laps", "options", 1), 10);
  EXPECT_FLOAT_EQ(DbGetFloat("volmusic", "options", 1), 0.3f);
}

// Another copy of the game holds the database while the player confirms the options: the
// player is told, and the options stored before stay as they were.
TEST_F(MenuFlow, OptionsTheDatabaseRefusesAreReportedAndTheStoredOnesKept) {
  TSQLiter other;
  ASSERT_EQ(other.Open(GameDb->file, true), 0);
  // Its write lock: reading goes on, every change waits and then fails as busy.
  ASSERT_EQ(other.Query("BEGIN IMMEDIATE;"), 0);
  robot_.Click("pan_start/btn_options");
  robot_.WaitForScreen("screen_options");
  MoveSlider(robot_, "pan_options/sld_laps", 4);
  robot_.Click("pan_options/btn_ok");
  robot_.AnswerMessage("CMESSAGE_OPTIONSNOTSAVED", true);
  robot_.WaitForScreen("screen_start");
  QuitGame();
  Play();
  other.Query("ROLLBACK;");
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_OPTIONSNOTSAVED"});
  EXPECT_EQ(DbGetInt("laps", "options", 1), 1);
}

// A database found broken at start: the first start screen tells the player where the old
// file went, once; going back to the start screen later shows nothing more.
TEST_F(MenuFlow, TheStartUpNoticeIsShownOnceOverTheFirstStartScreen) {
  StartUpNotice = "CMESSAGE_DATABASEBROKEN";
  StartUpNoticeItem = SaveFolder + "Database/QX.db.broken";
  robot_.AnswerMessage("CMESSAGE_DATABASEBROKEN", true);
  robot_.WaitForScreen("screen_start");
  robot_.Click("pan_start/btn_options");
  robot_.WaitForScreen("screen_options");
  robot_.Click("pan_options/btn_ok");
  robot_.WaitForScreen("screen_start");
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_DATABASEBROKEN"});
  EXPECT_TRUE(StartUpNotice.empty());
}

TEST_F(MenuFlow, TheViewSizeFromThePauseScreenAppliesToThePausedRace) {
  float before = 0, after = 0;
  ToShipTable();
  Race();
  robot_.Wait(100);
  robot_.PressKey(kEscape);
  robot_.WaitForScreen("screen_racepaused");
  robot_.Click("pan_racepaused/btn_options");
  robot_.WaitForScreen("screen_options");
  robot_.Then([&before] {
    before = Track->scale;
    EXPECT_TRUE(kui_FindGadget("pan_options/sld_laps")->gHidden) << "no laps in a running race";
    return true;
  });
  MoveSlider(robot_, "pan_options/sld_view", 1);
  robot_.Then([&after] {
    after = Track->scale;
    return true;
  });
  robot_.Click("pan_options/btn_ok");
  robot_.WaitForScreen("screen_racepaused");
  robot_.Click("pan_racepaused/btn_quit");
  robot_.AnswerMessage("CMESSAGE_QUITRACE", true);
  QuitGame();
  Play();
  EXPECT_NE(before, after);
  EXPECT_EQ(ViewSize, 1);
}

TEST_F(MenuFlow, TheCreditsShowALineEveryFiveSecondsFromTheFirstFiveOn) {
  std::vector<int> shownAt;
  size_t before = 0;
  robot_.Then([&] {
    if (TScreenMessage::list().size() > before) shownAt.push_back(GameTime);
    before = TScreenMessage::list().size();
    return GameTime > 16500;
  });
  robot_.Click("pan_exitgame/btn_ExitGame");
  Play();
  ASSERT_GE(shownAt.size(), 3u);
  EXPECT_GT(shownAt[0], 5000);
  EXPECT_LE(shownAt[0], 5000 + TMenuRobot::kFrameMs);
  EXPECT_NEAR(shownAt[1] - shownAt[0], 5000, TMenuRobot::kFrameMs);
  EXPECT_NEAR(shownAt[2] - shownAt[1], 5000, TMenuRobot::kFrameMs);
}

struct NameCase {
  const char* typed;
  const char* stored;
};

class RecordHolderNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(RecordHolderNameTest, KeepsTwoToTwelveCharacters) {
  EXPECT_EQ(RecordHolderName(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, RecordHolderNameTest,
                         testing::Values(NameCase{"", ""}, NameCase{"J", ""}, NameCase{"  J  ", ""},
                                         NameCase{"Jo", "Jo"}, NameCase{" Jo ", "Jo"},
                                         NameCase{"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
                                         NameCase{"\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9",
                                                  "\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9\u00c9\u00e9"},
                                         NameCase{"O'Neil, \"Jr\"", "O'Neil, \"Jr\""}));

}  // namespace
