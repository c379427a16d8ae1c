// The skin and the language file the game ships, as the build lays them out beside the program:
// every screen and gadget the game looks up is there with the right kind, each panel fits the
// 800 x 600 layout, and every text the skin and the game show reads in English, German and French.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frontend/gui/button.h"
#include "frontend/gui/check_box.h"
#include "frontend/gui/combo_box.h"
#include "frontend/credits_ticker.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/panel.h"
#include "frontend/gui/progress_bar.h"
#include "frontend/gui/skin_images.h"
#include "frontend/gui/slider.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "locale/language_file_reader.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/utf8.h"
#include "core/controls.h"
#include "core/ordinal.h"
#include "track/tile_set.h"

namespace {

// Every file this code reads is found under the game folder named by the QX_GAME_DIR build
// definition.
const std::string kGameDir = QX_GAME_DIR;
// The languages each key must read in; the locale list check further down expects these same
// eight, sorted.
const std::vector<std::string> kLanguages = {"en", "de", "fr", "es", "it", "pl", "pt", "ru"};

// One value per gadget class that IsKind knows how to test.
enum class Kind { Panel, Button, Label, Table, TextField, CheckBox, Slider, ComboBox, ProgressBar };

// Uses dynamic_cast, so a gadget of a class derived from the expected one also passes. A null
// gadget returns false from every case.
bool IsKind(kui_TGadget* g, Kind kind) {
  switch (kind) {
    case Kind::Panel: return dynamic_cast<kui_TPanel*>(g) != nullptr;
    case Kind::Button: return dynamic_cast<kui_TButton*>(g) != nullptr;
    case Kind::Label: return dynamic_cast<kui_TLabel*>(g) != nullptr;
    case Kind::Table: return dynamic_cast<kui_TTable*>(g) != nullptr;
    case Kind::TextField: return dynamic_cast<kui_TTextField*>(g) != nullptr;
    case Kind::CheckBox: return dynamic_cast<kui_TCheckBox*>(g) != nullptr;
    case Kind::Slider: return dynamic_cast<kui_TSlider*>(g) != nullptr;
    case Kind::ComboBox: return dynamic_cast<kui_TComboBox*>(g) != nullptr;
    case Kind::ProgressBar: return dynamic_cast<kui_TProgressBar*>(g) != nullptr;
  }
  // Reached only for a value outside the enumerators; it also gives the function a return on every
  // path.
  return false;
}

// One gadget path the game resolves with kui_FindGadget, paired with the gadget class it expects
// there.
struct GadgetPath {
  const char* path;
  Kind kind;
};

// Every gadget the game looks up by path.
const GadgetPath kGamePaths[] = {
    {"pan_settings/btn_ok", Kind::Button}, {"pan_settings/cmb_language", Kind::ComboBox},
    {"pan_settings/cmb_screen", Kind::ComboBox}, {"pan_settings/lbl_detail", Kind::Label},
    {"pan_settings/cmb_detail", Kind::ComboBox}, {"pan_settings/cmb_res", Kind::ComboBox},
    {"pan_settings/lbl_joypad", Kind::Label}, {"pan_exitgame", Kind::Panel},
    {"pan_title/lbl_title", Kind::Label}, {"pan_title/lbl_version", Kind::Label},
    {"pan_start/btn_quickrace", Kind::Button}, {"pan_start/btn_tournament", Kind::Button},
    {"pan_start/btn_options", Kind::Button}, {"pan_start/btn_achievements", Kind::Button},
    {"pan_start/btn_leaderboards", Kind::Button}, {"pan_start/btn_editor", Kind::Button},
    {"pan_start/btn_online", Kind::Button}, {"pan_online/tbl_servers", Kind::Table},
    {"pan_online/lbl_empty", Kind::Label}, {"pan_online/btn_join", Kind::Button},
    {"pan_online/btn_refresh", Kind::Button}, {"pan_online/btn_host", Kind::Button},
    {"pan_online/txt_address", Kind::TextField}, {"pan_online/btn_joinaddress", Kind::Button},
    {"pan_online/txt_name", Kind::TextField}, {"pan_online/cmb_ship", Kind::ComboBox},
    {"pan_online/btn_continue", Kind::Button}, {"pan_onlinehost/txt_servername", Kind::TextField},
    {"pan_onlinehost/txt_port", Kind::TextField}, {"pan_onlinehost/cmb_track", Kind::ComboBox},
    {"pan_onlinehost/cmb_type", Kind::ComboBox}, {"pan_onlinehost/cmb_difficulty", Kind::ComboBox},
    {"pan_onlinehost/cmb_laps", Kind::ComboBox}, {"pan_onlinehost/cmb_people", Kind::ComboBox},
    {"pan_onlinehost/btn_start", Kind::Button}, {"pan_onlinehost/btn_continue", Kind::Button},
    {"pan_onlinelobby/lbl_heading", Kind::Label}, {"pan_onlinelobby/lbl_race", Kind::Label},
    {"pan_onlinelobby/tbl_people", Kind::Table}, {"pan_onlinelobby/tbl_chat", Kind::Table},
    {"pan_onlinelobby/txt_chat", Kind::TextField}, {"pan_onlinelobby/btn_say", Kind::Button},
    {"pan_onlinelobby/lbl_status", Kind::Label}, {"pan_onlinelobby/btn_ready", Kind::Button},
    {"pan_onlinelobby/btn_leave", Kind::Button},
    {"pan_chooseracetype/btn_normalrace", Kind::Button}, {"pan_chooseracetype/btn_eliminator", Kind::Button},
    {"pan_chooseracetype/btn_survival", Kind::Button}, {"pan_chooseracetype/btn_players", Kind::Button},
    {"pan_chooseship/lbl_heading", Kind::Label}, {"pan_choosedifficulty/btn_easy", Kind::Button},
    {"pan_choosedifficulty/btn_normal", Kind::Button}, {"pan_choosedifficulty/btn_hard", Kind::Button},
    {"pan_choosetrack/tbl_tracks", Kind::Table}, {"pan_choosetrack/btn_ok", Kind::Button},
    {"pan_choosetournament/tbl_tournaments", Kind::Table}, {"pan_choosetournament/btn_ok", Kind::Button},
    {"pan_chooseship/tbl_ships", Kind::Table}, {"pan_chooseship/btn_ok", Kind::Button},
    {"pan_racepaused", Kind::Panel}, {"pan_racepaused/btn_quit", Kind::Button},
    {"pan_racepaused/btn_options", Kind::Button}, {"pan_racepaused/btn_replay", Kind::Button},
    {"pan_racepaused/btn_continue", Kind::Button}, {"pan_raceinfo", Kind::Panel},
    {"pan_raceinfo/lbl_title", Kind::Label}, {"pan_raceinfo/tbl_info", Kind::Table},
    {"pan_raceinfo/btn_leaderboards", Kind::Button}, {"pan_raceinfo/btn_continue", Kind::Button},
    {"pan_tournamentinfo", Kind::Panel}, {"pan_tournamentinfo/lbl_title", Kind::Label},
    {"pan_tournamentinfo/tbl_info", Kind::Table}, {"pan_tournamentinfo/btn_continue", Kind::Button},
    {"pan_editorcontrols/btn_base", Kind::Button}, {"pan_editorcontrols/btn_track", Kind::Button},
    {"pan_editorcontrols/btn_objects", Kind::Button}, {"pan_editorcontrols/btn_checkp", Kind::Button},
    {"pan_editorcontrols/btn_racing", Kind::Button}, {"pan_editorcontrols/btn_pit", Kind::Button},
    {"pan_editorcontrols/btn_walls", Kind::Button}, {"pan_editornewtrack/btn_newtrack", Kind::Button},
    {"pan_editorloadtrack", Kind::Panel}, {"pan_editorloadtrack/tbl_load", Kind::Table},
    {"pan_editorloadtrack/btn_loadtrack", Kind::Button}, {"pan_editorloadtrack/btn_deletetrack", Kind::Button},
    {"pan_editorsavetrack/txt_name", Kind::TextField}, {"pan_editorsavetrack/btn_savetrack", Kind::Button},
    {"pan_editorcontinue/btn_continue", Kind::Button}, {"pan_editorexit/btn_exit", Kind::Button},
    {"pan_editorhelp/btn_help", Kind::Button}, {"pan_editortestdrive/btn_testdrive", Kind::Button}, {"pan_options", Kind::Panel},
    {"pan_options/sld_laps", Kind::Slider}, {"pan_options/sld_view", Kind::Slider},
    {"pan_options/lbl_lap", Kind::Label}, {"pan_options/lbl_view", Kind::Label},
    {"pan_options/chk_map", Kind::CheckBox}, {"pan_options/chk_fullscreen", Kind::CheckBox},
    {"pan_options/chk_bomb", Kind::CheckBox}, {"pan_options/sld_volumefx", Kind::Slider},
    {"pan_options/sld_volumemusic", Kind::Slider}, {"pan_options/lbl_volumefx", Kind::Label},
    {"pan_options/lbl_volumemusic", Kind::Label}, {"pan_options/btn_left", Kind::Button},
    {"pan_options/btn_right", Kind::Button}, {"pan_options/btn_up", Kind::Button},
    {"pan_options/btn_down", Kind::Button}, {"pan_options/btn_pause", Kind::Button},
    {"pan_options/btn_shoot", Kind::Button}, {"pan_options/btn_ok", Kind::Button},
    {"pan_options/chk_rumble", Kind::CheckBox}, {"pan_options/btn_left2", Kind::Button},
    {"pan_options/btn_right2", Kind::Button}, {"pan_options/btn_up2", Kind::Button},
    {"pan_options/btn_down2", Kind::Button}, {"pan_options/btn_pause2", Kind::Button},
    {"pan_options/btn_shoot2", Kind::Button}, {"pan_options/cmb_language", Kind::ComboBox},
    {"pan_options/cmb_res", Kind::ComboBox}, {"pan_options/chk_assist", Kind::CheckBox},
    {"pan_options/cmb_screen", Kind::ComboBox}, {"pan_options/cmb_detail", Kind::ComboBox},
    {"pan_options/chk_vsync", Kind::CheckBox}, {"pan_options/btn_reset", Kind::Button},
    {"pan_leaderboard/tbl_leaderboard", Kind::Table}, {"pan_leaderboard/btn_refresh", Kind::Button},
    {"pan_leaderboard/btn_upload", Kind::Button}, {"pan_leaderboard/btn_ok", Kind::Button},
    {"pan_leaderboard/lbl_time", Kind::Label}, {"pan_achievements/tbl_achievements", Kind::Table},
    {"pan_achievements/btn_continue", Kind::Button}, {"pan_messageboxback", Kind::Panel},
    {"pan_messageboxfore", Kind::Panel}, {"pan_messageboxfore/lbl_Description", Kind::Label},
    {"pan_messageboxfore/btn_yes", Kind::Button}, {"pan_messageboxfore/btn_no", Kind::Button},
    {"pan_messageboxfore/txt_field", Kind::TextField},
    // The track check.
    {"pan_editorcheck/btn_checktrack", Kind::Button}, {"pan_editorcheckprogress", Kind::Panel},
    {"pan_editorcheckprogress/lbl_title", Kind::Label}, {"pan_editorcheckprogress/prg_race", Kind::ProgressBar},
};

// The screens the game switches between; each must load and hold at least one panel.
const char* const kScreens[] = {"screen_settings", "screen_start", "screen_chooseracetype", "screen_choosedifficulty",
                                "screen_choosetrack", "screen_choosetournament", "screen_chooseship",
                                "screen_racepaused", "screen_raceinfo", "screen_tournamentinfo", "screen_editor",
                                "screen_options", "screen_leaderboards", "screen_achievements"};

// Reads the whole file as raw bytes, so line endings are kept. A file that cannot be opened gives
// an empty string, which then fails the regex searches below.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads the shipped language file and skin with no window, from a cleared locale and GUI, so no
// earlier test's screens or texts remain.
class ShippedSkinTest : public testing::Test {
 protected:
  void SetUp() override {
    // Headless graphics and the virtual clock are set before any skin loading starts.
    SetHeadlessGraphics(true);
    UseVirtualClock(0);
    TLocale::Clear();
    kui_GUI::Reset();
    ASSERT_TRUE(std::filesystem::is_directory(kGameDir + "/Skin")) << kGameDir;
    TLocale::LoadFromBLF(kGameDir + "/Languages/QX.blf");
    kui_GUI::LoadSkin(kGameDir + "/Skin");
    // Both fonts are registered by name only, with no loaded face, before the skin files are read.
    kui_GUI::AddFont("Default", nullptr);
    kui_GUI::AddFont("Large", nullptr);
    kui_GUI::LoadSkinFiles();
  }
  void TearDown() override {
    // Reset in the reverse of SetUp's loading order, which leaves the GUI, locale and clock clean
    // for the next test.
    kui_GUI::Reset();
    TLocale::Clear();
    UseSystemClock();
  }
};

TEST_F(ShippedSkinTest, EveryGadgetTheGameLooksUpIsThereWithItsKind) {
  for (const GadgetPath& entry : kGamePaths) {
    kui_TGadget* gadget = kui_FindGadget(entry.path);
    // ASSERT rather than EXPECT: the first missing path ends the test, so a missing gadget is
    // never passed on to IsKind.
    ASSERT_NE(gadget, nullptr) << entry.path;
    EXPECT_TRUE(IsKind(gadget, entry.kind)) << entry.path;
  }
}

// The panel count a screen holds is compared with the file's own count of panel tags, because a
// tag naming a missing panel would otherwise pass unnoticed.
TEST_F(ShippedSkinTest, EveryScreenIsThereAndListsOnlyItsOwnPanels) {
  for (const char* name : kScreens) {
    kui_TScreen* screen = kui_GUI::GetScreen(name);
    ASSERT_NE(screen, nullptr) << name;
    EXPECT_FALSE(screen->gPanels.empty()) << name;
  }
  // A screen file naming a missing panel silently skips it: compare with the files' lists.
  const std::regex panelLine("<panel name=\"([^\"]+)\"");
  for (const auto& entry : std::filesystem::directory_iterator(kGameDir + "/Skin/Screens")) {
    const std::string text = ReadFile(entry.path());
    // Takes the first screen tag's name attribute, which picks out the loaded screen that the
    // file's panels belong to.
    const std::regex screenName("<screen name=\"([^\"]+)\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, screenName)) << entry.path();
    kui_TScreen* screen = kui_GUI::GetScreen(match[1]);
    ASSERT_NE(screen, nullptr) << match[1];
    // The number of panel tags in the file. For example, three tags where one names no loaded
    // panel give 3 against 2 panels and fail.
    const auto count = std::distance(std::sregex_iterator(text.begin(), text.end(), panelLine), std::sregex_iterator());
    EXPECT_EQ(size_t(count), screen->gPanels.size()) << entry.path();
  }
}

// Panels must lie on the 800 x 600 screen. A child must keep a 2-pixel margin inside its panel,
// measured in the panel's own coordinates, since the right and bottom edges are checked against
// the panel's width and height rather than its position.
TEST_F(ShippedSkinTest, PanelsFitTheScreenAndGadgetsFitTheirPanels) {
  for (kui_TGadget* panel : kui_GUI::Panels()) {
    if (panel->gName == "pan_messageboxback") continue;  // the dimming layer overhangs on purpose
    EXPECT_GE(panel->gX, 0) << panel->gName;
    EXPECT_GE(panel->gY, 0) << panel->gName;
    EXPECT_LE(panel->gX + panel->gW, 800) << panel->gName;
    EXPECT_LE(panel->gY + panel->gH, 600) << panel->gName;
    if (panel->gName == "pan_settings") {
      EXPECT_LE(panel->gX + panel->gW, 600) << "the settings window is 600 x 400";
      EXPECT_LE(panel->gY + panel->gH, 400) << "the settings window is 600 x 400";
    }
    for (const kui_TGadget* child : panel->gChildren) {
      // A colon in the name marks a gadget's own parts, which are left out of the margin check.
      if (child->gName.find(':') != std::string::npos) continue;  // a gadget's own parts
      EXPECT_GE(child->gX, 2) << panel->gName << "/" << child->gName;
      EXPECT_GE(child->gY, 2) << panel->gName << "/" << child->gName;
      EXPECT_LE(child->gX + child->gW, panel->gW - 2) << panel->gName << "/" << child->gName;
      EXPECT_LE(child->gY + child->gH, panel->gH - 2) << panel->gName << "/" << child->gName;
    }
  }
}

// The credits line scrolls by near the foot of the start screen: no button may lie under it.
TEST_F(ShippedSkinTest, TheStartButtonsEndAboveTheCreditsLine) {
  const kui_TGadget* start = kui_GUI::GetPanel("pan_start");
  ASSERT_NE(start, nullptr);
  constexpr int kHalfCreditsLine = 16;
  // The foot of the start panel must lie above the credits line's position, kCreditsAboveBottom up
  // from the bottom of the 600-pixel screen, plus a further 16 pixels for half the line.
  EXPECT_LE(start->gY + start->gH, 600 - kCreditsAboveBottom - kHalfCreditsLine);
}

TEST_F(ShippedSkinTest, EverySkinPictureAndCursorIsPainted) {
  for (const char* name : {"/graphics/panel.png", "/graphics/button.png", "/graphics/textfield.png",
                           "/graphics/search.png", "/graphics/combobox.png", "/graphics/combobox arrow.png",
                           "/graphics/menu.png", "/graphics/scrollback.png", "/graphics/scrollup.png",
                           "/graphics/scrolldown.png", "/graphics/scrollleft.png", "/graphics/scrollright.png",
                           "/graphics/checkbox.png", "/graphics/progress.png", "/graphics/cursors/normal.png",
                           "/graphics/cursors/mouseover.png", "/graphics/cursors/mousedown.png",
                           "/graphics/cursors/caret.png"}) {
    // Each name is resolved through kui_SkinImage, relative to the skin folder, and a null result
    // means no picture loaded.
    EXPECT_NE(kui_SkinImage(name), nullptr) << name;
  }
  for (const char* thumb : {"/graphics/vscrollbar.png", "/graphics/hscrollbar.png"}) {
    // The ":1" suffix asks for a second part of the scroll bar picture, its thumb.
    EXPECT_NE(kui_SkinImage(std::string(thumb) + ":1"), nullptr) << thumb;
  }
  for (const char* picture : {"Skin/Graphics/Buttons/LogoQX.png", "Skin/Graphics/Buttons/QuitSmall.png",
                              "Skin/Graphics/Buttons/BackSmall.png"}) {
    // These button pictures are only checked as files on disk, under the game folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir + "/" + picture)) << picture;
  }
}

TEST_F(ShippedSkinTest, TheLogoAccentsAndDimmingLayerKeepTheirColoursUnderTheSkinColours) {
  // The button gadget takes the second colour given here, while the logo, the accent labels and
  // the dimming panel must keep their own colours.
  kui_SetSkinColours("16243C", "2A5A96", "FFFFFF", 0.8f, "5FD0FF");
  const kui_RGB white{255, 255, 255};
  EXPECT_EQ(kui_FindGadget("pan_title/img_logo")->gColour, white) << "the logo shows as it was painted";
  for (const char* label : {"pan_title/lbl_title", "pan_options/lbl_game", "pan_options/lbl_controls"}) {
    EXPECT_EQ(kui_FindGadget(label)->gTextColour, (kui_RGB{0x9F, 0xE6, 0xFF})) << label;
  }
  EXPECT_EQ(kui_GUI::GetPanel("pan_messageboxback")->gColour, (kui_RGB{0, 0, 0}));
  EXPECT_EQ(kui_FindGadget("pan_start/btn_quickrace")->gColour, (kui_RGB{0x2A, 0x5A, 0x96}));
}

// The keys the skin's files show: every text and heading attribute.
std::set<std::string> SkinKeys() {
  std::set<std::string> keys;
  // The \b keeps attribute names that merely end in "text" or "heading" from matching; group 2 is
  // the quoted value, the text key.
  const std::regex attribute("\\b(text|heading)=\"([^\"]+)\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kGameDir + "/Skin/Panels")) {
    // Only the .xml files are read, wherever they lie under Skin/Panels.
    if (entry.path().extension() != ".xml") continue;
    const std::string text = ReadFile(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it) {
      keys.insert((*it)[2]);
    }
  }
  return keys;
}

// The keys the game's code asks for beside the skin's.
std::set<std::string> GameKeys() {
  // Keys the game's code passes to the locale itself, listed by hand beside those that the
  // functions below produce.
  std::set<std::string> keys = {
      "Tag_NationId", "settings_Window", "settings_FullScreen", "settings_Graphics", "settings_Low", "settings_High",
      "settings_JOYFOUND", "settings_JOYNOTFOUND", "CMESSAGE_QUITRACE", "CMESSAGE_QUITEDITOR", "CMESSAGE_QUITGAME", "CMESSAGE_DELETE",
      "CMESSAGE_TOURNAMENTLOCKED", "CMESSAGE_TOURNAMENTUNLOCKED", "CMESSAGE_SHIPLOCKED", "CMESSAGE_SHIPSUNLOCKED",
      "CMESSAGE_NEWRECORD", "CMESSAGE_NAMETOOSHORT", "CMESSAGE_EDITORWARNING_GRID",
      "CMESSAGE_EDITORWARNING_RACINGLINES", "CMESSAGE_EDITORWARNING_PITLANE", "CMESSAGE_EDITORWARNING_CHECKPOINTS",
      "CMESSAGE_TRACKSAVED", "CMESSAGE_TOURNAMENTOVER", "CMESSAGE_CONGRATSGOLD", "CMESSAGE_CONGRATSSILVER",
      "CMESSAGE_CONGRATSBRONZE", "CMESSAGE_CONGRATSSPECIAL", "CMESSAGE_ELIMINATOR_WIN", "CMESSAGE_ELIMINATOR_LOSE",
      "CMESSAGE_SURVIVAL_WIN", "CMESSAGE_SURVIVAL_LOSE", "CMESSAGE_UPLOADNAME", "CMESSAGE_LEADERBOARDSUBMITTED",
      "CMESSAGE_LEADERBOARDNOTSUBMITTED", "CMESSAGE_LEADERBOARDREFUSED", "CMESSAGE_CANNOTCONNECT", "CMESSAGE_LEADERBOARDERROR", "CMESSAGE_GETKEY", "CMESSAGE_NOTYET",
      "CMESSAGE_OPTIONSNOTSAVED", "CMESSAGE_RECORDNOTSAVED", "CMESSAGE_PROGRESSNOTSAVED", "CMESSAGE_DATABASEBROKEN",
      "CMESSAGE_DATABASEUNUSABLE", "Yes", "No", "OK",
      "Continue", "Tournament", "Achievement!", "Your Time", "This week", "Refresh", "Upload", "Racing", "Eliminated", "Destroyed", "Lap",
      "Final Lap", "GO!", "Lap Record", "DAMAGE", "Driver", "Race", "Press Shoot to continue", "Very Low", "Low", "Medium",
      "High", "Very High", "Left", "Right", "Up", "Down", "Accelerate", "Brake", "Pause", "Shoot", "None",
      "tla_JoyAxis", "tla_JoyButton", "tla_JoyHat"};
  // The track editor's notices, layer names and help lines.
  keys.insert({"CMESSAGE_TESTDRIVEGRID", "CMESSAGE_BUILTINNAME", "CMESSAGE_BUILTINDELETE", "CMESSAGE_TRACKNAMEBAD",
               "CMESSAGE_TRACKNOTSAVED", "CMESSAGE_TESTDRIVEWRECKED", "CMESSAGE_REPLACETRACK",
               "CMESSAGE_DISCARDCHANGES", "built-in", "Page", "New Track", "Laps", "Points", "Easy", "Normal", "Hard"});
  for (int layer = 1; layer <= 7; ++layer) {
    // Each of the seven editor layers adds its name and every one of its help lines as keys.
    keys.insert(EditorLayerName(layer));
    for (const std::string& line : EditorHelpLines(layer)) keys.insert(line);
  }
  for (int code = 0; code < 300; ++code) {
    const std::string key = KeyNameKey(code);
    // Codes 0 to 299 cover the keyboard; an empty name means the code has no key.
    if (!key.empty()) keys.insert(key);
  }
  // Gamepads: their buttons and sticks by name, their coming and going, the on-screen keyboard.
  SetControlTextLookup([&keys](const std::string& key) {
    // Records each key that BindingName asks the lookup for, and hands the key back unchanged so
    // the name can still be built.
    keys.insert(key);
    return key;
  });
  // Counts down from the first pad button code to 12 codes below the first axis code, covering
  // every pad button and stick direction in between.
  for (int code = kPadButtonCode; code > kPadAxisCode - 12; --code) BindingName(code);
  // The lookup captures this function's local set by reference, so it must be cleared before the
  // set goes out of scope.
  SetControlTextLookup(nullptr);
  keys.insert({"CMESSAGE_PADCONNECTED", "CMESSAGE_PADDISCONNECTED", "osk_Shift", "osk_Done"});
  // Two players: the players button, the ship table's headings, the questions.
  // The places of a race, as the heads-up display names them.
  for (int place = 1; place <= 12; ++place) keys.insert(Ordinal(place));
  keys.insert({"Players: 1", "Players: 2", "$item Tournament", "Player 1: choose ship", "Player 2: choose ship", "CMESSAGE_SHIPTAKEN",
               "CMESSAGE_NEWRECORD_P1", "CMESSAGE_NEWRECORD_P2"});
  // The options' display and starting afresh.
  keys.insert({"Keep", "Revert", "Reset progress", "CMESSAGE_KEEPDISPLAY", "CMESSAGE_DISPLAYREFUSED",
               "CMESSAGE_DISPLAYNOTSAVED", "CMESSAGE_RESETPROGRESS", "CMESSAGE_RESETPROGRESS_SURE",
               "CMESSAGE_PROGRESSRESET", "CMESSAGE_PROGRESSNOTRESET"});
  // The set removes duplicates, such as keys that the lists above share.
  return keys;
}

class ShippedLanguageFileTest : public testing::Test {
 protected:
  void SetUp() override {
    TLocale::Clear();
    // LoadFromBLF is expected to return 1 for the shipped file.
    ASSERT_EQ(TLocale::LoadFromBLF(kGameDir + "/Languages/QX.blf"), 1);
    // No fall-back language: a missing translation shows as the marked key.
    TLocale::SetDefaultLocale("none");
  }
  void TearDown() override { TLocale::Clear(); }
};

// The editor's layer names and help lines read in English as they are written, but for the
// lines the game words its own way (the palette's place, Delete, the keys 0 to 9).
TEST_F(ShippedLanguageFileTest, TheEditorsEnglishTextsAreTheirKeys) {
  // Help lines whose English text differs from their key, so they are skipped by the
  // key-equals-text check.
  const std::set<std::string> ownWords = {"Mouse at the right edge: tile palette", "Delete: Clear the line",
                                          "Delete: Clear every checkpoint line", "Keys 0 - 9: Change racing line"};
  for (int layer = 1; layer <= 7; ++layer) {
    std::vector<std::string> texts = EditorHelpLines(layer);
    texts.push_back(EditorLayerName(layer));
    for (const std::string& key : texts) {
      if (ownWords.count(key)) continue;
      // In English, each remaining layer name and help line must come back exactly as its key.
      EXPECT_EQ(TLocale::getText(key, "en"), key) << "layer " << layer;
    }
  }
}

TEST_F(ShippedLanguageFileTest, EveryKeyOfTheSkinAndTheGameReadsInEveryLanguage) {
  std::set<std::string> keys = SkinKeys();
  // Guards the skin scan: if the regex or the folder walk found nothing, this fails early instead
  // of the test checking only the hand-written keys.
  ASSERT_GT(keys.size(), 50u);
  // The merge moves GameKeys' keys into the skin's set; keys present in both appear once.
  keys.merge(GameKeys());
  for (const std::string& key : keys) {
    for (const std::string& lang : kLanguages) {
      const std::string text = TLocale::getText(key, lang);
      EXPECT_FALSE(text.empty()) << key << " " << lang;
      // With no fall-back language set, a missing translation comes back as the key with an "@" in
      // front of it.
      EXPECT_NE(text, "@" + key) << key << " has no " << lang << " text";
    }
  }
  // The locales the file defines, in sorted order, must be exactly the eight that every check here
  // uses.
  EXPECT_EQ(TLocale::getLocales(), (std::vector<std::string>{"de", "en", "es", "fr", "it", "pl", "pt", "ru"}));
}

TEST_F(ShippedLanguageFileTest, NationFlagsAndPlaceholdersFollowEachLanguage) {
  const std::pair<const char*, const char*> nations[] = {{"en", "44"}, {"de", "49"}, {"fr", "33"}, {"es", "34"},
                                                         {"it", "39"}, {"pl", "48"}, {"pt", "55"}, {"ru", "7"}};
  for (const auto& [lang, id] : nations) {
    // Each language's nation id must also name a flag picture under Media/Nations.
    EXPECT_EQ(TLocale::getText("Tag_NationId", lang), id);
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir + "/Media/Nations/NationIm_" + std::string(id) + ".png"));
    // Every language's delete question must keep the $item placeholder, which the game fills with
    // the item's name.
    EXPECT_NE(TLocale::getText("CMESSAGE_DELETE", lang).find("$item"), std::string::npos) << lang;
  }
  // The other languages' texts are translations, not copies of the English.
  for (const char* key : {"Quick Race", "CMESSAGE_QUITRACE", "key_Space", "settings_Window"}) {
    for (const std::string& lang : kLanguages) {
      if (lang == "en") continue;
      // A text equal to the English one in another language counts as untranslated for these four
      // keys.
      EXPECT_NE(TLocale::getText(key, lang), TLocale::getText(key, "en")) << key << " " << lang;
    }
  }
}

// The "$name" items a text has the game fill in, in any order.
std::multiset<std::string> Placeholders(const std::string& text) {
  // A placeholder is "$" followed by lowercase letters; the regex is built once and shared across
  // calls.
  static const std::regex item(R"(\$[a-z]+)");
  // A multiset ignores order but keeps counts, so "$item" used twice differs from "$item" used
  // once; "Delete $item?" gives {"$item"}.
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Every key of the file, not only those the skin and the code are known to ask for: a key
// added in English alone, or a translation that drops or misspells an item, fails here.
TEST_F(ShippedLanguageFileTest, EveryKeyOfTheFileHasEveryLanguageWithTheEnglishPlaceholders) {
  LanguageFileContent content;
  // Reads the language file directly, so the test covers every tag it holds, not only those the
  // skin and code ask for.
  ASSERT_TRUE(ReadLanguageFile(ReadFile(kGameDir + "/Languages/QX.blf"), content));
  std::set<std::string> keys;
  for (const LanguageFileEntry& entry : content.entries) keys.insert(entry.tag);
  // Guards against a read that yields too few entries to be the shipped file.
  ASSERT_GT(keys.size(), 400u);
  for (const std::string& key : keys) {
    const std::string english = TLocale::getText(key, "en");
    for (const std::string& lang : kLanguages) {
      const std::string text = TLocale::getText(key, lang);
      EXPECT_NE(text, "@" + key) << key << " has no " << lang << " text";
      // TrimBlanks catches texts made only of blanks, which are not empty but show nothing.
      EXPECT_FALSE(TrimBlanks(text).empty()) << key << " " << lang;
      // English is compared with itself as well, which always passes; every other language must
      // carry the same placeholders, each the same number of times.
      EXPECT_EQ(Placeholders(text), Placeholders(english)) << key << " in " << lang << ": " << text;
    }
  }
}

}  // namespace
