/*
 * Wraps the global GameDb SQLite connection. Reads build a SELECT for one column, found by id or
 * by a key column, and read it from the first row. Writes go as UPDATE texts through DbChange
 * inside one IMMEDIATE transaction. With no database, no row or a failed prepare, reads give 0,
 * 0.0 or "", while the Try readers tell "no row" (0) apart from "could not ask" (nullopt). The
 * *Statement builders return UPDATE texts without running them, so several can go to DbChange at
 * once.
 */
#include "core/game_db.h"

#include <charconv>
#include <cstdlib>
#include <sqlite3.h>

#include "core/log.h"
#include "platform/number_text.h"

std::unique_ptr<TSQLiter> GameDb;

namespace {

std::string ByIdStatement(const std::string& column, const std::string& table, int id) {
  return "SELECT " + column + " FROM " + table + " WHERE id=" + std::to_string(id);
}

std::string WhereStatement(const std::string& column, const std::string& table, const std::string& keyColumn,
                           const std::string& keyText) {
  // Only keyText is quoted through SqlText; column, table and keyColumn go into the text as given.
  return "SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = '" + SqlText(keyText) + "'";
}

// Prepares, steps once and reads the named column of the first row; "" when there is none.
std::string FirstValue(const std::string& statement, const std::string& column) {
  if (!GameDb) return std::string();
  sqlite3_stmt* prepared = GameDb->PrepareQuery(statement);
  if (!prepared) return std::string();
  std::string value;
  // The column is read by name from the first row only, and any further rows are ignored.
  if (GameDb->StepQuery(prepared) == SQLITE_ROW) value = GameDb->P(prepared, column);
  GameDb->FinalizeQuery(prepared);
  return value;
}

// Leading number only, as the seed's "27\n" must read as 27.
int ToInt(const std::string& text) { return ParseIntText(text); }
float ToFloat(const std::string& text) { return ParseFloatText(text); }

// The shortest decimal that reads back as the same float: 0.5 is "0.5".
std::string FloatText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminator, so the string is built from the range up to result.ptr.
  return std::string(text, result.ptr);
}

std::string UpdateStatement(const std::string& table, const std::string& column, const std::string& value, int id) {
  // The value goes between single quotes as given, so callers pass it already escaped or as a
  // number.
  return "UPDATE " + table + " SET " + column + "='" + value + "' WHERE id=" + std::to_string(id);
}

void RunUpdate(const std::string& table, const std::string& column, const std::string& value, int id) {
  DbChange({UpdateStatement(table, column, value, id)});
}

// Ends a transaction that cannot be kept, so that the next change starts afresh.
int Refuse(const std::string& statement) {
  // This also runs after a failed BEGIN. The error text is read before the ROLLBACK, so it
  // describes the statement that failed.
  Log("Could not change the database (" + GameDb->LastError() + "): " + statement, 1);
  GameDb->Query("ROLLBACK;");
  return 0;
}

}  // namespace

int OpenGameDb(const std::string& path) {
  // The old connection object is released before the new one is made. GameDb stays set even when
  // Open fails.
  GameDb.reset();
  GameDb = std::make_unique<TSQLiter>();
  return GameDb->Open(path, false);
}

void CloseGameDb() { GameDb.reset(); }

int DbChange(const std::vector<std::string>& statements) {
  if (!GameDb || !GameDb->db) {
    Log("Could not change the database: none is open", 1);
    return 0;
  }
  // IMMEDIATE takes the write lock at once, so that a busy database fails before any change.
  if (GameDb->Query("BEGIN IMMEDIATE;") != SQLITE_OK) return Refuse("BEGIN");
  for (const std::string& statement : statements) {
    // Every change is written to the log before it runs, as a single setter's is.
    Log(statement);
    // The first failing statement rolls back every earlier one in the list and returns 0, and
    // nothing after it runs.
    if (GameDb->Query(statement) != SQLITE_OK) return Refuse(statement);
  }
  if (GameDb->Query("COMMIT;") != SQLITE_OK) return Refuse("COMMIT");
  return 1;
}

std::string SqlText(const std::string& value) {
  std::string quoted;
  quoted.reserve(value.size());
  for (const char c : value) {
    quoted += c;
    // Each single quote is doubled: O'Neil becomes O''Neil.
    if (c == '\'') quoted += '\'';
  }
  return quoted;
}

int DbGetInt(const std::string& column, const std::string& table, int id) {
  // Ids below 1 return 0 without asking the database.
  if (id < 1) return 0;
  return ToInt(FirstValue(ByIdStatement(column, table, id), column));
}

namespace {

std::optional<int> TryFirstInt(const std::string& statement, const std::string& column) {
  if (!GameDb) return std::nullopt;
  sqlite3_stmt* prepared = GameDb->PrepareQuery(statement);
  if (!prepared) return std::nullopt;
  std::optional<int> value;
  const int step = GameDb->StepQuery(prepared);
  if (step == SQLITE_ROW) value = ToInt(GameDb->P(prepared, column));
  // Any other step result leaves the value empty, giving nullopt.
  if (step == SQLITE_DONE) value = 0;
  GameDb->FinalizeQuery(prepared);
  return value;
}

}  // namespace

std::optional<int> DbTryGetInt(const std::string& column, const std::string& table, int id) {
  if (id < 1) return std::nullopt;
  return TryFirstInt(ByIdStatement(column, table, id), column);
}

std::optional<int> DbTryGetIntWhere(const std::string& column, const std::string& table, const std::string& keyColumn,
                                    const std::string& keyText) {
  return TryFirstInt(WhereStatement(column, table, keyColumn, keyText), column);
}

int DbGetIntWhere(const std::string& column, const std::string& table, const std::string& keyColumn,
                  const std::string& keyText) {
  return ToInt(FirstValue(WhereStatement(column, table, keyColumn, keyText), column));
}

float DbGetFloat(const std::string& column, const std::string& table, int id) {
  if (id < 1) return 0.0f;
  const std::string statement = ByIdStatement(column, table, id);
  // The float and string reads by id log their statement; the integer reads do not.
  Log(statement);
  return ToFloat(FirstValue(statement, column));
}

std::string DbGetString(const std::string& column, const std::string& table, int id) {
  if (id < 1) return std::string();
  const std::string statement = ByIdStatement(column, table, id);
  Log(statement);
  return FirstValue(statement, column);
}

std::string DbGetStringWhere(const std::string& column, const std::string& table,
                             const std::string& keyColumn, const std::string& keyText) {
  return FirstValue(WhereStatement(column, table, keyColumn, keyText), column);
}

std::string DbSetIntStatement(const std::string& table, const std::string& column, int value, int id) {
  // Only built, never run here: the caller collects these for a single DbChange.
  return UpdateStatement(table, column, std::to_string(value), id);
}

std::string DbSetFloatStatement(const std::string& table, const std::string& column, float value, int id) {
  return UpdateStatement(table, column, FloatText(value), id);
}

int DbSetInt(const std::string& table, const std::string& column, int value, int id) {
  // Returns 0 whether or not the update ran; the outcome shows only in the log.
  RunUpdate(table, column, std::to_string(value), id);
  return 0;
}

int DbSetFloat(const std::string& table, const std::string& column, float value, int id) {
  RunUpdate(table, column, FloatText(value), id);
  return 0;
}

int DbSetString(const std::string& table, const std::string& column, const std::string& value, int id) {
  // Strings are escaped here; the number setters need no escaping.
  RunUpdate(table, column, SqlText(value), id);
  return 0;
}
