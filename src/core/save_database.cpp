/*
 * Opens the save folder's database into the global GameDb at start-up. OpenSaveDatabase copies the
 * seed in when nothing is there, then lets OpenChecked test the file, open it and quick-check it.
 * A failing file is renamed aside, the seed is copied anew and checked again, and InMemory is the
 * last resort. AddNewerOptionColumns follows each good open, and DbOpenLogLine and DbOpenNoticeKey
 * turn the report into text.
 */
#include "core/save_database.h"

#include <sqlite3.h>

#include <filesystem>

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"

namespace {

// What stands at path, when it cannot be a database file at all.
std::string FileFault(const std::string& path) {
  const int type = FileType(path);
  // FileType's 2 reads as a folder and any value but 1 as missing; an empty result means the file
  // is worth handing to SQLite.
  if (type == 2) return "a folder stands in its place";
  if (type != 1) return "it is missing";
  std::error_code error;
  // A size that cannot be read does not count as empty, so that case also goes on to the open.
  if (std::filesystem::file_size(path, error) == 0 && !error) return "the file is empty";
  return std::string();
}

// The first of name, name.1, name.2 ... with nothing there, so an older broken copy stays.
std::string FreeName(const std::string& name) {
  if (FileType(name) == 0) return name;
  // Counts up until a name is free: with save.db.broken and save.db.broken.1 present,
  // save.db.broken.2 comes back.
  for (int number = 1;; ++number) {
    const std::string candidate = name + "." + std::to_string(number);
    if (FileType(candidate) == 0) return candidate;
  }
}

bool InUse() {
  // Reads the code of the last call made on GameDb's connection, so it must follow straight after
  // the call that failed.
  const int code = sqlite3_errcode(GameDb->db);
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool OpenChecked(const std::string& path, std::string& fault) {
  fault = FileFault(path);
  if (!fault.empty()) return false;
  if (OpenGameDb(path) != SQLITE_OK) {
    fault = GameDb->LastError();
    return false;
  }
  fault = OpenDatabaseFault();
  return fault.empty();
}

TDbOpenReport InMemory(TDbOpenReport report, const std::string& seed) {
  report.outcome = TDbOpening::kSeedInMemory;
  CloseGameDb();
  GameDb = std::make_unique<TSQLiter>();
  const EmbeddedFile* bytes = FindEmbeddedFile(EmbeddedName(seed));
  if (bytes) GameDb->OpenReadOnlyCopy(seed, bytes->bytes, bytes->size);
  return report;
}

bool HasColumn(const std::string& table, const std::string& column) {
  sqlite3_stmt* info = GameDb->PrepareQuery("PRAGMA table_info(" + table + ");");
  if (!info) return false;
  bool found = false;
  while (!found && GameDb->StepQuery(info) == SQLITE_ROW) found = GameDb->P(info, "name") == column;
  GameDb->FinalizeQuery(info);
  return found;
}

}  // namespace

void AddNewerOptionColumns() {
  if (!GameDb || !GameDb->db) return;
  struct TColumn {
    const char* name;
    int value;
  };
  const TColumn columns[] = {{"keyleft2", kDefaultControls2[kControlLeft]},
                             {"keyright2", kDefaultControls2[kControlRight]},
                             {"keyup2", kDefaultControls2[kControlAccelerate]},
                             {"keydown2", kDefaultControls2[kControlBrake]},
                             {"keypause2", kDefaultControls2[kControlPause]},
                             {"keyshoot2", kDefaultControls2[kControlShoot]},
                             {"rumble", 1},
                             // A save folder from before the assist keeps driving as it did.
                             {"assist", 0}};
  for (const TColumn& column : columns) {
    if (HasColumn("options", column.name)) continue;
    const std::string statement = "ALTER TABLE options ADD COLUMN " + std::string(column.name) + " INTEGER DEFAULT " +
                                  std::to_string(column.value) + ";";
    Log(statement);
    // A failed ALTER is logged and the next column is still tried, so one failure leaves the
    // others added.
    if (GameDb->Query(statement) != SQLITE_OK) Log("Could not add the options column " + std::string(column.name), 1);
  }
}

std::string OpenDatabaseFault() {
  if (!GameDb || !GameDb->db) return "no database is open";
  sqlite3_stmt* check = GameDb->PrepareQuery("PRAGMA quick_check;");
  // Another copy of the game holding the database past the busy wait says nothing of the
  // file: it is used, not broken, and must not be set aside.
  if (!check) return InUse() ? std::string() : GameDb->LastError();
  std::string verdict;
  const int step = GameDb->StepQuery(check);
  if (step == SQLITE_BUSY || step == SQLITE_LOCKED) {
    GameDb->FinalizeQuery(check);
    return std::string();
  }
  if (step == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  } else {
    verdict = GameDb->LastError();
  }
  GameDb->FinalizeQuery(check);
  // quick_check answers a single "ok" row when the file reads whole. Otherwise its first row's
  // text, or the step's error, becomes the fault.
  return verdict == "ok" ? std::string() : verdict;
}

TDbOpenReport OpenSaveDatabase(const std::string& path, const std::string& seed) {
  TDbOpenReport report;
  if (FileType(path) == 0) {
    report.outcome = TDbOpening::kFresh;
    // A failed copy leaves no file to open, so the seed is used from memory and the outcome
    // becomes kSeedInMemory.
    if (!CopyFile(seed, path)) {
      report.reason = "the seed could not be copied in";
      return InMemory(report, seed);
    }
  }
  if (OpenChecked(path, report.reason)) {
    AddNewerOptionColumns();
    return report;
  }
  CloseGameDb();
  // The broken file is kept beside the live one without overwriting an earlier broken copy:
  // save.db becomes save.db.broken.
  const std::string aside = FreeName(path + ".broken");
  // When the rename fails, the broken file stays at path and brokenCopy stays empty, so the log
  // line names no kept copy.
  if (!RenameFile(path, aside)) return InMemory(report, seed);
  report.brokenCopy = aside;
  report.outcome = TDbOpening::kReplaced;
  // A separate fault string keeps report.reason describing the original file rather than the fresh
  // copy.
  std::string freshFault;
  if (CopyFile(seed, path) && OpenChecked(path, freshFault)) {
    AddNewerOptionColumns();
    return report;
  }
  return InMemory(report, seed);
}

std::string DbOpenLogLine(const TDbOpenReport& report) {
  switch (report.outcome) {
    case TDbOpening::kOpened:
    case TDbOpening::kFresh:
      return std::string();
    case TDbOpening::kReplaced:
      return "The game database could not be read (" + report.reason + "): kept as " + report.brokenCopy +
             ", a fresh one started";
    case TDbOpening::kSeedInMemory:
      break;
  }
  std::string line = "The game database could not be read (" + report.reason + ")";
  if (!report.brokenCopy.empty()) line += ", kept as " + report.brokenCopy;
  return line + ": running on the defaults, nothing will be saved";
}

std::string DbOpenNoticeKey(const TDbOpenReport& report) {
  if (report.outcome == TDbOpening::kReplaced) return "CMESSAGE_DATABASEBROKEN";
  if (report.outcome == TDbOpening::kSeedInMemory) return "CMESSAGE_DATABASEUNUSABLE";
  return std::string();
}
