// The track editor played as a player plays it, on the virtual clock: a small closed track
// built from an empty grid with mouse clicks held over several frames, saved, test-driven,
// and then raced.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/editor_screen.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "frontend/message_box.h"
#include "core/game_db.h"
#include "core/sqliter.h"
#include "race/race_hud.h"
#include "track/tile_names.h"
#include "game_screens_fixture.h"
#include "locale/locale.h"
#include "platform/file_system.h"
#include "platform/input.h"
#include "shell/race_session.h"
#include "shell/test_drive.h"
#include "track/tile_set.h"
#include "track/track_file.h"

namespace {

constexpr int kStraight = 0, kBend = 1, kGrid1 = 9, kGrid5 = 10, kGrid9 = 11;
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kEscape = 27, kBackspace = 8, kEnter = 13, kKeyE = 69;

struct TPlacedTile {
  int cx, cy, tile, rotation;
};

// A rectangle of five by three cells driven clockwise, the three start grids on its top
// straight.
const std::vector<TPlacedTile> kLoop = {
    {0, 0, kBend, 270},     {1, 0, kGrid9, 0},      {2, 0, kGrid5, 0},      {3, 0, kGrid1, 0},
    {4, 0, kBend, 0},       {4, 1, kStraight, 90},  {4, 2, kBend, 90},      {3, 2, kStraight, 180},
    {2, 2, kStraight, 180}, {1, 2, kStraight, 180}, {0, 2, kBend, 180},     {0, 1, kStraight, 270},
};
// The middle of the road around the loop, starting on the grid.
const std::vector<std::pair<int, int>> kRacingLine = {
    {384, 128}, {640, 128}, {896, 128}, {1114, 166}, {1152, 384}, {1114, 602},
    {896, 640}, {640, 640}, {384, 640}, {166, 602},  {128, 384},  {166, 166},
};
// Checkpoint lines across the road in lap order, each given by its two ends.
const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> kCheckpoints = {
    {{1000, 20}, {1000, 240}}, {{1040, 384}, {1264, 384}}, {{640, 530}, {640, 750}}, {{20, 384}, {236, 384}},
};

int RowCount(const std::string& from) {
  sqlite3_stmt* stmt = GameDb->PrepareQuery("SELECT count(*) AS n FROM " + from);
  const int rows = stmt && GameDb->StepQuery(stmt) == SQLITE_ROW ? std::stoi(GameDb->P(stmt, "n")) : -1;
  GameDb->FinalizeQuery(stmt);
  return rows;
}

std::string TrackFileBytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EditorFlow : public GameScreens {
 protected:
  void SetUp() override {
    GameScreens::SetUp();
    robot_.limitFrames = 60000;
  }
  // A press held over several frames at a screen point found when the step starts.
  void ClickAt(std::function<std::pair<int, int>()> where, int button = 1) {
    auto frame = std::make_shared<int>(0);
    robot_.Then([where, button, frame] {
      if (*frame == 0) {
        const auto [x, y] = where();
        EmitInputEvent({kEventMouseMove, 0, x, y});
        EmitInputEvent({kEventMouseDown, button, x, y});
      }
      if (++*frame < TMenuRobot::kHoldFrames) return false;
      EmitInputEvent({kEventMouseUp, button, 0, 0});
      return true;
    });
  }
  // Scrolls with the cursor keys until the world point is well inside the track view, then
  // clicks it.
  void ClickWorld(int wx, int wy, int button = 1) {
    robot_.Then([wx, wy] {
      const float sx = float(wx) + CameraX, sy = float(wy) + CameraY;
      // The view stops at the world's edges.
      const std::pair<int, bool> keys[4] = {{kKeyRight, sx >= 680 && CameraX > float(ScreenW - kTrackW * 256)},
                                            {kKeyLeft, sx < 40 && CameraX < 0},
                                            {kKeyDown, sy >= 540 && CameraY > float(ScreenH - kTrackH * 256)},
                                            {kKeyUp, sy < 40 && CameraY < 0}};
      bool moving = false;
      for (const auto& [key, needed] : keys) {
        EmitInputEvent({needed ? kEventKeyDown : kEventKeyUp, key, 0, 0});
        moving = moving || needed;
      }
      return !moving;
    });
    ClickAt([wx, wy] { return std::pair{wx + int(CameraX), wy + int(CameraY)}; }, button);
  }
  // Turns the palette's pages with held clicks on its top until the tile's page shows, then
  // picks the tile's square.
  void ChooseTile(int tile) {
    const int perPage = TTileSet::TilesPerPage();
    auto pressed = std::make_shared<int>(0);
    robot_.Then([tile, perPage, pressed] {
      if (*pressed > 0) {
        if (++*pressed < TMenuRobot::kHoldFrames) return false;
        EmitInputEvent({kEventMouseUp, 1, 0, 0});
        *pressed = 0;
        return false;
      }
      const int x = ScreenW - 30;
      int y = 20;
      if (Track->tileset->page == tile / perPage) {
        if (SelectedTile == tile) return true;
        y = 64 + 64 * (tile % perPage) + 32;
      }
      EmitInputEvent({kEventMouseMove, 0, x, y});
      EmitInputEvent({kEventMouseDown, 1, x, y});
      *pressed = 1;
      return false;
    });
  }
  // Right clicks on the track until the next tile's rotation is the one wanted.
  void TurnTo(int rotation) {
    auto pressed = std::make_shared<int>(0);
    robot_.Then([rotation, pressed] {
      if (*pressed > 0) {
        if (++*pressed < TMenuRobot::kHoldFrames) return false;
        EmitInputEvent({kEventMouseUp, 2, 0, 0});
        *pressed = 0;
        return false;
      }
      if (Track->currentrot == rotation) return true;
      EmitInputEvent({kEventMouseMove, 0, 300, 300});
      EmitInputEvent({kEventMouseDown, 2, 300, 300});
      *pressed = 1;
      return false;
    });
  }
  // From the editor's track into its menu and on to a layer's tool.
  void Tool(const std::string& button) {
    OpenMenu();
    robot_.Click("pan_editorcontrols/" + button);
    robot_.Then([] { return Track->mode == kModeEditing; });
  }
  // Escape on the track opens the menu (it is open already when the editor starts).
  void OpenMenu() {
    robot_.Then([] {
      if (Track->mode == kModeEditing) {
        EmitInputEvent({kEventKeyDown, kEscape, 0, 0});
        EmitInputEvent({kEventKeyUp, kEscape, 0, 0});
      }
      return Track->mode == kModeEditorMenu;
    });
    robot_.WaitForScreen("screen_editor");
  }
  // Typed as a keyboard types: each letter and digit a key press as well as a character.
  void TypeKeys(const std::string& name) {
    robot_.Click("pan_editorsavetrack/txt_name");
    robot_.PressKey(35);  // End
    for (int k = 0; k < 12; ++k) robot_.PressKey(kBackspace);
    for (char c : name) {
      robot_.Then([c] {
        const int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
        EmitInputEvent({kEventKeyDown, code, 0, 0});
        EmitInputEvent({kEventKeyChar, c, 0, 0});
        EmitInputEvent({kEventKeyUp, code, 0, 0});
        return true;
      });
    }
  }
  void TypeName(const std::string& name) {
    robot_.Click("pan_editorsavetrack/txt_name");
    robot_.PressKey(35);  // End
    for (int k = 0; k < 12; ++k) robot_.PressKey(kBackspace);
    for (char c : name) {
      robot_.Then([c] {
        EmitInputEvent({kEventKeyChar, c, 0, 0});
        return true;
      });
    }
    robot_.PressKey(kEnter);
  }
};

TEST_F(EditorFlow, ASmallLoopBuiltFromAnEmptyGridIsSavedTestDrivenAndRaced) {
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  Tool("btn_track");
  for (const TPlacedTile& placed : kLoop) {
    ChooseTile(placed.tile);
    TurnTo(placed.rotation);
    ClickWorld(placed.cx * 256 + 128, placed.cy * 256 + 128);
  }
  Tool("btn_racing");
  for (const auto& [x, y] : kRacingLine) ClickWorld(x, y);
  Tool("btn_checkp");
  for (const auto& [from, to] : kCheckpoints) {
    ClickWorld(from.first, from.second);
    ClickWorld(to.first, to.second);
  }
  OpenMenu();
  TypeName("Loop.trk");
  robot_.Click("pan_editorsavetrack/btn_savetrack");
  // Only the missing pit lane is worth a warning, and the track is still written.
  robot_.AnswerMessage("CMESSAGE_EDITORWARNING_PITLANE", true);
  robot_.Then([] { return FileType(SaveFolder + "Tracks/Loop.trk") == 1; });
  // The check races the loop as it stands in the editor and names what it lacks: a pit lane.
  robot_.Click("pan_editorcheck/btn_checktrack");
  robot_.Then([] {
    auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_messageboxfore/lbl_Description"));
    if (!MessageBoxOpen || !label) return false;
    EXPECT_NE(label->gOrigText.find(TLocale::getText("CMESSAGE_TRACKCHECK_NOPITLANE")), std::string::npos)
        << label->gOrigText;
    return true;
  });
  robot_.AnswerMessage("CMESSAGE_TRACKCHECK_FAULT", true);
  robot_.Then([] { return Track->mode == kModeEditorMenu && Track->editing == 1; });

  // A test drive, and back to editing with everything as it was.
  auto before = std::make_shared<std::unique_ptr<TTrack>>();
  auto camera = std::make_shared<std::pair<float, float>>();
  robot_.Then([before, camera] {
    *before = std::make_unique<TTrack>(*Track);
    *camera = {CameraX, CameraY};
    return true;
  });
  robot_.Click("pan_editortestdrive/btn_testdrive");
  robot_.Then([] { return Track->mode == kModeRacing && Track->racestatus == 1; });
  // The computer drives the test ship here; which racing line it takes is the race's own
  // random draw, so give it up to 15 seconds of driving.
  auto frames = std::make_shared<int>(0);
  robot_.Then([frames] {
    const TCar* player = TCar::SelectPlayerCar();
    if (player && player->lastwayline >= 1) return true;
    if (++*frames < 900) return false;
    ADD_FAILURE() << "the test drive never got past the first checkpoint";
    return true;
  });
  robot_.PressKey(kKeyE);
  robot_.Then([] { return Track->mode == kModeEditing; });
  robot_.Then([before, camera] {
    EXPECT_FALSE(TestDriveRunning());
    EXPECT_EQ(Track->editlevel, kLayerCheckPoints);
    EXPECT_EQ(Track->l_waylines.size(), (*before)->l_waylines.size());
    EXPECT_EQ(Track->l_waypoints[0].size(), (*before)->l_waypoints[0].size());
    EXPECT_EQ(Track->tile_level[1][3][0].id, kGrid1);
    EXPECT_EQ(CameraX, camera->first);
    EXPECT_EQ(CameraY, camera->second);
    EXPECT_EQ(Track->scale, 1.0f);
    return true;
  });
  // Leaving the editor asks first.
  OpenMenu();
  robot_.Click("pan_editorexit/btn_exit");
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  QuitGame();
  Play();

  EXPECT_EQ(robot_.messages, (std::vector<std::string>{"CMESSAGE_EDITORWARNING_PITLANE", "CMESSAGE_TRACKCHECK_FAULT",
                                                       "CMESSAGE_QUITEDITOR"}));
  TTrack saved;
  saved.tileset = Track->tileset;
  ASSERT_EQ(saved.LoadTrack("Loop", 0), 1);
  int parents = 0;
  for (const auto& column : saved.tile_level[1]) {
    for (const TTileData& cell : column) parents += cell.IsParent() ? 1 : 0;
  }
  EXPECT_EQ(parents, int(kLoop.size()));
  EXPECT_EQ(saved.tile_level[1][4][2].rotation, 90);
  EXPECT_EQ(saved.l_waypoints[0].size(), kRacingLine.size());
  ASSERT_EQ(saved.l_waylines.size(), kCheckpoints.size());
  EXPECT_EQ(saved.l_waylines[3].x2, 236);

  // Raced from the saved file, twelve computer ships, two laps.
  RaceOptions race;
  race.track = "Loop";
  race.laps = 2;
  ASSERT_TRUE(RunRaceHeadless(race));
  int finished = 0;
  for (const RaceResultRow& row : RaceResultRows()) finished += row.laps == 2 ? 1 : 0;
  EXPECT_GE(finished, 10) << FormatResults(RaceResultRows());
}
}  // namespace

namespace {

TEST_F(EditorFlow, TheWindowsCloseButtonAsksAndNoKeepsEditing) {
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  robot_.Then([] {
    EmitInputEvent({kEventAppTerminate, 0, 0, 0});
    return true;
  });
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", false);
  robot_.Wait(10);
  robot_.Then([] {
    EXPECT_EQ(Track->editing, 1);
    EXPECT_EQ(Track->mode, kModeEditorMenu);
    EXPECT_FALSE(WindowCloseRequested());
    return true;
  });
  robot_.Click("pan_editorexit/btn_exit");
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, (std::vector<std::string>{"CMESSAGE_QUITEDITOR", "CMESSAGE_QUITEDITOR"}));
}

// Walled in on the grid, the ship is wrecked: the drive goes back to editing with a notice;
// no results open, nothing is stored and the editor is not left.
TEST_F(EditorFlow, AShipWreckedInATestDriveIsBackInTheEditorAndNothingIsStored) {
  auto counts = std::make_shared<std::pair<int, int>>();
  robot_.Then([counts] {
    *counts = {RowCount("records"), RowCount("achievements WHERE awarded = 1")};
    return true;
  });
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  Tool("btn_track");
  for (const TPlacedTile& placed : {kLoop[1], kLoop[2], kLoop[3]}) {
    ChooseTile(placed.tile);
    TurnTo(placed.rotation);
    ClickWorld(placed.cx * 256 + 128, placed.cy * 256 + 128);
  }
  OpenMenu();
  robot_.Click("pan_editortestdrive/btn_testdrive");
  robot_.Then([] { return Track->mode == kModeRacing && Track->racestatus == 1; });
  robot_.Then([] {
    TCar* player = TCar::SelectPlayerCar();
    EXPECT_NE(player, nullptr);
    if (player) player->AddDamage(100, 1);
    return true;
  });
  // Longer than the results would wait to open over a race.
  robot_.Wait(240);
  robot_.Then([] {
    EXPECT_EQ(Track->mode, kModeEditing);
    EXPECT_EQ(Track->editing, 1);
    EXPECT_FALSE(TestDriveRunning());
    EXPECT_NE(kui_CurrentScreenName(), "screen_raceinfo");
    EXPECT_FALSE(RaceHud.ResultsShown);
    EXPECT_EQ(Track->CountTiles(kGridTileNames[0]), 1) << "the track is as it was";
    return true;
  });
  OpenMenu();
  robot_.Click("pan_editorexit/btn_exit");
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, std::vector<std::string>{"CMESSAGE_QUITEDITOR"});
  EXPECT_EQ(RowCount("records"), counts->first) << "a lap record was stored";
  EXPECT_EQ(RowCount("achievements WHERE awarded = 1"), counts->second);
}

// New Track and Load ask before unsaved work goes; saving over another track asks too. The
// name typed (digits and all) stays in its field: the tools never see its keys.
TEST_F(EditorFlow, WorkIsNeverThrownAwayWithoutAQuestion) {
  ASSERT_EQ(CopyFile("incbin::Inc/Tracks/Ruze.trk", SaveFolder + "Tracks/Mine.trk"), 1);
  ASSERT_EQ(CopyFile("incbin::Inc/Tracks/Lazcon.trk", SaveFolder + "Tracks/Other7.trk"), 1);
  const std::string other = TrackFileBytesOf(SaveFolder + "Tracks/Other7.trk");
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  // Nothing to lose yet: loading asks nothing.
  robot_.ClickTableRow("pan_editorloadtrack/tbl_load", 0);
  robot_.Click("pan_editorloadtrack/btn_loadtrack");
  robot_.Then([] { return Track->name == "Mine"; });
  Tool("btn_track");
  ChooseTile(kStraight);
  ClickWorld(29 * 256 + 128, 23 * 256 + 128);
  robot_.Then([] { return EditorHasUnsavedChanges(); });
  OpenMenu();
  robot_.Click("pan_editornewtrack/btn_newtrack");
  robot_.AnswerMessage("CMESSAGE_DISCARDCHANGES", false);
  robot_.Click("pan_editorloadtrack/btn_loadtrack");
  robot_.AnswerMessage("CMESSAGE_DISCARDCHANGES", false);
  robot_.Then([] {
    EXPECT_EQ(Track->name, "Mine");
    EXPECT_TRUE(EditorHasUnsavedChanges()) << "the work is still there";
    return true;
  });
  // The digit typed never chose racing line 7: the keys of the name stay in its field.
  TypeKeys("Other7");
  Tool("btn_racing");
  robot_.Then([] {
    EXPECT_EQ(Track->currentracingline, 0);
    return true;
  });
  // Another track's name: asked, and No keeps that file.
  OpenMenu();
  robot_.Click("pan_editorsavetrack/btn_savetrack");
  robot_.AnswerMessage("CMESSAGE_REPLACETRACK", false);
  robot_.Then([other] {
    EXPECT_EQ(TrackFileBytesOf(SaveFolder + "Tracks/Other7.trk"), other);
    return true;
  });
  robot_.Click("pan_editorsavetrack/btn_savetrack");
  robot_.AnswerMessage("CMESSAGE_REPLACETRACK", true);
  robot_.Then([] { return Track->name == "Other7" && !EditorHasUnsavedChanges(); });
  // Saved: New Track asks nothing.
  robot_.Click("pan_editornewtrack/btn_newtrack");
  robot_.Then([] { return Track->name.empty(); });
  robot_.Click("pan_editorexit/btn_exit");
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  QuitGame();
  Play();
  EXPECT_EQ(robot_.messages, (std::vector<std::string>{"CMESSAGE_DISCARDCHANGES", "CMESSAGE_DISCARDCHANGES",
                                                       "CMESSAGE_REPLACETRACK", "CMESSAGE_REPLACETRACK",
                                                       "CMESSAGE_QUITEDITOR"}));
  EXPECT_NE(TrackFileBytesOf(SaveFolder + "Tracks/Other7.trk"), other);
}

// Built-in tracks are found before saved ones, so their names are refused.
TEST_F(EditorFlow, TrackNamesFollowTheSaveRules) {
  const std::pair<const char*, const char*> names[] = {
      {"", "Track_0"}, {"abc.trk", "abc"}, {"  My Loop  ", "My Loop"}, {"x.trk.trk", "x.trk"}, {".trk", "Track_0"}};
  for (const auto& [typed, saved] : names) EXPECT_EQ(EditorTrackName(typed), saved) << typed;
  const std::pair<const char*, const char*> problems[] = {
      {"Ruze", "CMESSAGE_BUILTINNAME"}, {"Test_Track", "CMESSAGE_BUILTINNAME"}, {"a/b", "CMESSAGE_TRACKNAMEBAD"},
      {"..", "CMESSAGE_TRACKNAMEBAD"},  {"what?", "CMESSAGE_TRACKNAMEBAD"},     {"ruze", ""},
      {"Ruze_2", ""},                   {"Jürgen's \"Loop\"", "CMESSAGE_TRACKNAMEBAD"}, {"Jürgen's Loop", ""},
      // The leaderboard's rules too: every track saved can have a board.
      {"Ann, Bob", ""}, {"Zero\u200Bwidth", "CMESSAGE_TRACKNAMEBAD"}};
  for (const auto& [name, problem] : problems) EXPECT_EQ(EditorNameProblem(name), problem) << name;
  EXPECT_EQ(EditorNameProblem(std::string(251, 't')), "");
  EXPECT_EQ(EditorNameProblem(std::string(252, 't')), "CMESSAGE_TRACKNAMEBAD");
}

TEST_F(EditorFlow, TheLoadListShowsThePlayersTracksThenEachBuiltInOnce) {
  // The first start copied Test_Track into the save folder; a track of the player's own joins it.
  ASSERT_EQ(CopyFile("incbin::Inc/Tracks/Ruze.trk", SaveFolder + "Tracks/Mine.trk"), 1);
  std::vector<std::string> rows;
  robot_.Click("pan_start/btn_editor");
  robot_.WaitForScreen("screen_editor");
  robot_.Then([&rows] {
    if (auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget("pan_editorloadtrack/tbl_load"))) {
      for (int row = 0; row < table->CountItems(); ++row) rows.push_back(table->GetText(row, 0));
    }
    return true;
  });
  robot_.Click("pan_editorexit/btn_exit");
  robot_.AnswerMessage("CMESSAGE_QUITEDITOR", true);
  QuitGame();
  Play();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), "Mine");
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("Test_Track", 0) == 0; }), 1)
      << "the copy made at the first start loads the built-in track: one row stands for both";
  EXPECT_EQ(rows.size(), 14u);
}

}  // namespace
