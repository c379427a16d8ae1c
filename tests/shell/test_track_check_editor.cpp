// The editor's "Check track" button played by a scripted player: the bar over the editor
// while the ships race, the report in the message box, and the edited track as it was.
// With QX_CHECK_SHOTS=/some/folder it runs in a real window (under a display) and saves what
// the player sees there (QX_CHECK_LANG picks the language, QX_CHECK_SIZE=WxH the window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/window_close.h"
#include "frontend/credits_ticker.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/progress_bar.h"
#include "frontend/message_box.h"
#include "locale/locale.h"
#include "menu_robot.h"
#include "platform/graphics.h"
#include "platform/input_events.h"
#include "platform/stream.h"
#include "race/car.h"
#include "race/screen_message.h"
#include "shell/command_line.h"
#include "shell/game_setup.h"
#include "shell/menu_loop.h"
#include "shell/screenshot_after.h"
#include "shell/start_up.h"
#include "support/temp_folder.h"
#include "support/track_bytes.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

std::string Env(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

bool PopUpOpen(const std::string& panel) {
  const auto& popUps = kui_GUI::PopUps();
  return std::find(popUps.begin(), popUps.end(), kui_GUI::GetPanel(panel)) != popUps.end();
}

class EditorTrackCheck : public testing::Test {
 protected:
  void SetUp() override {
    shots_ = Env("QX_CHECK_SHOTS", "");
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    DataRoot = std::string(QX_GAME_DIR) + "/";
    UseVirtualClock(0);
    SetHeadlessGraphics(shots_.empty());
    CommandLineOptions options;
    options.headless = true;
    options.seed = 5;
    ASSERT_TRUE(StartUp(options));
    const std::string size = Env("QX_CHECK_SIZE", "800x600");
    ScreenW = std::stoi(size.substr(0, size.find('x')));
    ScreenH = std::stoi(size.substr(size.find('x') + 1));
    ASSERT_TRUE(Graphics(ScreenW, ScreenH, 0, 60));
    UpdateScreenOffsets();
    ResetCreditsTicker();
    TScreenMessage::ClearAll();
    setup_ = std::make_unique<TGameSetup>(Env("QX_CHECK_LANG", "en"));
  }
  void TearDown() override {
    setup_.reset();
    EndGraphics();
    CloseGameDb();
    SetHeadlessGraphics(false);
    UseSystemClock();
    ClearWindowCloseRequest();
    DataRoot.clear();
    unsetenv("XDG_DATA_HOME");
  }
  void Shot(const std::string& name) {
    if (!shots_.empty()) SaveScreenshot(shots_ + "/" + name + "_" + Env("QX_CHECK_LANG", "en") + ".png");
  }

  TempFolder home_;
  std::string shots_;
  std::unique_ptr<TGameSetup> setup_;
  TMenuRobot robot_;
};

// A wall across racing line 0 between its points 20 and 21.
void WallAcrossRacingLine() {
  const TWayPoint& a = Track->l_waypoints[0][19];
  const TWayPoint& b = Track->l_waypoints[0][20];
  const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2, dx = b.x - a.x, dy = b.y - a.y;
  const int n = static_cast<int>(Track->l_wallpoints.size());
  Track->l_wallpoints.push_back(TWayPoint::Create(0, mx - dy / 4, my + dx / 4));
  Track->l_wallpoints.push_back(TWayPoint::Create(n + 2, mx + dy / 4, my - dx / 4));
}

struct TPlayed {
  std::string before, after, report;
  // The editor's state once the report is answered.
  int mode = -1, editing = -1, editlevel = -1;
  int barValue = -1;
  // Real time from the click to the report.
  int checkMs = 0;
};

// Opens the editor from the start screen with Ruze (broken as asked) on it, clicks "Check
// track", waits for the bar and the report, answers OK, leaves the editor and the game.
TPlayed PlayCheck(TMenuRobot& robot, const std::function<void()>& breakIt, const std::function<void(const std::string&)>& shot) {
  auto played = std::make_shared<TPlayed>();
  robot.Click("pan_start/btn_editor");
  robot.WaitForScreen("screen_editor");
  robot.Then([played, breakIt] {
    Track->LoadTrack("Ruze", 0);
    breakIt();
    Track->mode = kModeEditorMenu;
    Track->editing = 1;
    Track->editlevel = 4;
    played->before = TrackBytes();
    return true;
  });
  robot.Wait(10);
  robot.Then([shot] {
    shot("editor");
    return true;
  });
  robot.Then([played] {
    played->checkMs = SystemMilliSecs();
    return true;
  });
  robot.Click("pan_editorcheck/btn_checktrack");
  // The bar shows from the first frame; a look is taken once it has moved on, when the race
  // is slow enough to leave a frame for that.
  robot.Then([played, shot] {
    if (MessageBoxOpen) return true;
    auto* bar = dynamic_cast<kui_TProgressBar*>(kui_FindGadget("pan_editorcheckprogress/prg_race"));
    if (!PopUpOpen("pan_editorcheckprogress") || !bar) return false;
    played->barValue = std::max(played->barValue, bar->gValue);
    if (bar->gValue < 20) return false;
    shot("progress");
    return true;
  });
  robot.Then([played, shot] {
    if (!MessageBoxOpen) return false;
    played->report = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_messageboxfore/lbl_Description"))->gOrigText;
    played->checkMs = SystemMilliSecs() - played->checkMs;
    shot("report");
    return true;
  });
  robot.Click("pan_messageboxfore/btn_yes");
  robot.Then([played] {
    played->after = TrackBytes();
    played->mode = Track->mode;
    played->editing = Track->editing;
    played->editlevel = Track->editlevel;
    return !MessageBoxOpen && !PopUpOpen("pan_editorcheckprogress");
  });
  robot.Click("pan_editorexit/btn_exit");
  robot.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  robot.WaitForScreen("screen_start");
  robot.Wait(100);
  robot.Click("pan_exitgame/btn_ExitGame");
  RunMenuLoop();
  OpenGameDb(SaveFolder + "Database/QX.db");
  return *played;
}

std::string Heading(const char* key) {
  const std::string text = TLocale::getText(key);
  return text.substr(0, text.find(" $item"));
}

TEST_F(EditorTrackCheck, TheButtonShowsABarThenTheReportAndLeavesTheTrackAsItWas) {
  const TPlayed played = PlayCheck(robot_, [] {}, [this](const std::string& name) { Shot(name); });
  EXPECT_TRUE(robot_.Done()) << "the robot stopped at step " << robot_.stepsDone;
  EXPECT_GE(played.barValue, 0) << "the bar was drawn while the ships raced";
  std::printf("the check in the window took %d ms from the click to the report\n", played.checkMs);
  EXPECT_EQ(played.report.rfind(Heading("CMESSAGE_TRACKCHECK_SOUND"), 0), 0u) << played.report;
  EXPECT_NE(played.report.find("\n" + TLocale::getText("CMESSAGE_TRACKCHECK_ALLFINISHED") + "\n"), std::string::npos)
      << played.report;
  EXPECT_FALSE(played.before.empty());
  EXPECT_EQ(played.after, played.before);
  EXPECT_EQ(played.mode, kModeEditorMenu);
  EXPECT_EQ(played.editing, 1);
  EXPECT_EQ(played.editlevel, 4);
}

TEST_F(EditorTrackCheck, ABrokenTrackIsReportedWithItsProblemAndKeptAsItWas) {
  const TPlayed played =
      PlayCheck(robot_, WallAcrossRacingLine, [this](const std::string& name) { Shot(name + "_broken"); });
  EXPECT_TRUE(robot_.Done()) << "the robot stopped at step " << robot_.stepsDone;
  EXPECT_EQ(played.report.rfind(Heading("CMESSAGE_TRACKCHECK_FAULT"), 0), 0u) << played.report;
  EXPECT_NE(played.report.find("20"), std::string::npos) << played.report;
  EXPECT_EQ(played.after, played.before);
}

TEST_F(EditorTrackCheck, TheWindowsCloseButtonCallsTheCheckOffAndTheEditorAsksToQuit) {
  std::string before, whenAsked;
  bool barShown = false;
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  robot_.Then([&before] {
    Track->LoadTrack("Ruze", 0);
    Track->mode = kModeEditorMenu;
    Track->editing = 1;
    before = TrackBytes();
    return true;
  });
  robot_.Wait(10);
  robot_.Click("pan_editorcheck/btn_checktrack");
  robot_.Then([&barShown] {
    if (MessageBoxOpen) return true;
    if (!PopUpOpen("pan_editorcheckprogress")) return false;
    barShown = true;
    EmitInputEvent({kEventAppTerminate, 0, 0, 0});
    return true;
  });
  // No report: the check is called off and the editor asks, as it does for every close.
  robot_.Then([&whenAsked] {
    whenAsked = TrackBytes();
    return true;
  });
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  RunMenuLoop();
  OpenGameDb(SaveFolder + "Database/QX.db");
  EXPECT_TRUE(barShown);
  EXPECT_TRUE(robot_.Done()) << "the robot stopped at step " << robot_.stepsDone;
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_QUITEDITOR"});
  EXPECT_TRUE(WindowCloseRequested());
  EXPECT_LT(robot_.frames, robot_.limitFrames);
  EXPECT_EQ(whenAsked, before) << "the edited track is back as it was when the question comes";
}

}  // namespace
