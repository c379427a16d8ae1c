#include "shell/start_up.h"

#include <cstdio>
#include <cstdlib>

#include "built_in_files.h"
#include "core/credits.h"
#include "core/game_db.h"
#include "core/game_language.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/random.h"
#include "core/save_database.h"
#include "core/settings.h"
#include "locale/locale.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/debug_output.h"
#include "platform/error_box.h"
#include "platform/file_system.h"
#include "platform/program_path.h"
#include "platform/utf8.h"
#include "progress/tournament.h"
#include "shell/command_line.h"
#include "shell/store_bridge.h"

namespace {

constexpr const char* kSupportAddress = "https://quorvex.example/forum";

// What opening the database found, told once logging is on.
TDbOpenReport dbOpening;

// A fault in the save folder: in the log when it is on, and always on standard error, since
// the player loses what the run would have saved.
void ReportSaveFault(const std::string& line) {
  Log(line, kLogError);
  std::fprintf(stderr, "quorvex: %s\n", line.c_str());
}

std::string DefaultDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) {
    // "/data/" and "/data" name one folder; the log and messages show it without "//".
    std::string folder = xdg;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share";
}

}  // namespace

std::string ChooseSaveFolder() {
  const std::string configured = TrimBlanks(LoadTextVariableKeepCase(EnginePath(), "saveloc"));
  if (configured.size() >= 4) return configured;
  return DefaultDataHome() + "/Quorvex/";
}

std::string SaveFolderErrorText() {
  return std::string("Error 1: Unable to create save folder. Please go to ") + kSupportAddress + " for assistance.";
}

int PrepareSaveFolder() {
  // The parents too: on a fresh account ~/.local/share may not exist yet.
  CreateDir(SaveFolder, true);
  CreateDir(SaveFolder + "Settings/");
  CreateDir(SaveFolder + "Database/");
  CreateDir(SaveFolder + "Tracks/");
  if (FileType(SaveFolder + "Tracks/Test_Track.trk") != 1) {
    CopyFile("incbin::Inc/Tracks/Test_Track.trk", SaveFolder + "Tracks/Test_Track.trk");
  }
  if (FileType(SettingsPath()) != 1) {
    DebugLog("Settings.ini doesn't exist. Writing new one. (1)");
    WriteDefaultSettings();
    if (FileType(SettingsPath()) != 1) return 0;
  }
  dbOpening = OpenSaveDatabase(SaveFolder + "Database/QX.db", "incbin::Inc/QX.db");
  return 1;
}

std::string UnwritableSavePlace() {
  for (const std::string& place : {SaveFolder, SaveFolder + "Settings/", SaveFolder + "Database/",
                                   SaveFolder + "Tracks/", SettingsPath(), SaveFolder + "Database/QX.db"}) {
    if (FileType(place) != 0 && !CanWrite(place)) return place;
  }
  return std::string();
}

void ReportSaveFolderState() {
  const std::string databaseLine = DbOpenLogLine(dbOpening);
  if (!databaseLine.empty()) ReportSaveFault(databaseLine);
  StartUpNotice = DbOpenNoticeKey(dbOpening);
  StartUpNoticeItem = dbOpening.brokenCopy;
  const std::string unwritable = UnwritableSavePlace();
  if (!unwritable.empty()) {
    ReportSaveFault("The save folder cannot be written (" + unwritable + "): nothing will be saved this run");
  }
}

void ReadTimingAndScreen() {
  UpdatesPerSecond = LoadEngineInt("updatespersecond", 10, 120);
  GameSpeed = LoadEngineInt("gamespeed", 10, 100);
  UpdateUpdateInterval();
  StartTime = MilliSecs();
  ScreenW = static_cast<int>(LoadVariable(SettingsPath(), "screenw", 800, 12000));
  ScreenH = static_cast<int>(LoadVariable(SettingsPath(), "screenh", 600, 12000));
  FullScreen = static_cast<int>(LoadVariable(SettingsPath(), "fullscreen", 0, 1));
  // Read with the screen, so that the settings window's choice counts in the same session.
  DetailLevel = static_cast<int>(LoadVariable(SettingsPath(), "detail", 0, 1));
  UpdateScreenOffsets();
}

void PlaceLogFile() {
  const std::string program = ProgramPath();
  if (FindDataFolder(program, CurrentFolder()).besideProgram) return;
  // An installed program's folder is not the player's to write: the log joins the save folder.
  const size_t slash = program.find_last_of('/');
  const std::string name = program.empty() ? "Quorvex" : program.substr(slash == std::string::npos ? 0 : slash + 1);
  SetLogFilePath(SaveFolder + ReplaceExtension(name, ".log"));
}

int StartUp(const CommandLineOptions& options) {
  SetDebugOutput(options.debugOutput);
  RegisterBuiltInFiles();
  AppTitle = "Quorvex";
  SaveFolder = ChooseSaveFolder();
  PlaceLogFile();
  if (!PrepareSaveFolder()) {
    ShowErrorBox(AppTitle, SaveFolderErrorText(), true, !options.headless);
    return 0;
  }
  DebugMode = static_cast<int>(LoadVariable(SettingsPath(), "debug", 0, 1));
  SetLogging(DebugMode);
  if (!LoadCredits()) {
    ShowErrorBox(AppTitle, "Could not open file: Credits.txt", true, !options.headless);
    return 0;
  }
  // Every text the player reads comes from the language file: without it the game cannot run.
  Log("Load Language file");
  if (!LoadLanguage(ChooseLanguage(options.lang))) {
    ShowErrorBox(AppTitle, TLocale::LastError(), true, !options.headless);
    return 0;
  }
  ReadTimingAndScreen();
  SeedRnd(options.seed ? *options.seed : static_cast<uint64_t>(MilliSecs()));
  Log("Save folder: " + SaveFolder);
  ReportSaveFolderState();
  // The menus and --tournament read the list, and a new tournament needs its table row.
  TTournament::LoadTournaments();
  OpenStoreBridge();
  return 1;
}
