/*
 * Builds the SQL that returns the game database's progress to the seed's, then applies it.
 * ProgressResetStatements reads the embedded seed as a read-only copy and turns its ship locks,
 * records and achievement flags into statements, followed by the tournament rows from the loaded
 * tournament list. Nothing reaches the game database until ResetProgress passes the whole list to
 * DbChange. ResetProgress then reloads the achievements' awarded flags and the current track's lap
 * record, so memory matches the stored rows.
 */
#include "progress/progress_reset.h"

#include "core/game_db.h"
#include "core/log.h"
#include "core/sqliter.h"
#include "platform/embedded_files.h"
#include "progress/achievement.h"
#include "progress/tournament.h"
#include "track/track.h"

namespace {

// One statement per row of a seed table: make(row) reads the row's columns.
template <class Make>
bool ForEachRow(TSQLiter& seed, const std::string& query, Make make) {
  // False only when the query cannot be prepared, as for a table the seed lacks; an empty table
  // still gives true with no calls to make.
  sqlite3_stmt* rows = seed.PrepareQuery(query);
  if (!rows) return false;
  while (seed.StepQuery(rows) == 100) make(rows);
  seed.FinalizeQuery(rows);
  return true;
}

}  // namespace

std::vector<std::string> ProgressResetStatements(const std::string& seedName) {
  const EmbeddedFile* bytes = FindEmbeddedFile(EmbeddedName(seedName));
  TSQLiter seed;
  if (!bytes || seed.OpenReadOnlyCopy(seedName, bytes->bytes, bytes->size) != 0) {
    Log("Could not read the new game's database: " + seedName, 1);
    return {};
  }
  std::vector<std::string> changes;
  // The ships keep their stats and colours; only their locks go back.
  const bool ships = ForEachRow(seed, "SELECT id, locked FROM team", [&](sqlite3_stmt* row) {
    // Prefixing "0" lets an empty column read as 0 instead of making stoi throw: "" becomes "0"
    // and so 0, while "1" becomes "01" and so 1.
    changes.push_back("UPDATE team SET locked = " + std::to_string(std::stoi("0" + seed.P(row, "locked"))) +
                      " WHERE id = " + std::to_string(std::stoi("0" + seed.P(row, "id"))));
  });
  changes.push_back("DELETE FROM records");
  // The records replaced before belong to the old game.
  changes.push_back(std::string("DROP TABLE IF EXISTS ") + kRecordHistoryTable);
  const bool records = ForEachRow(seed, "SELECT trackname, laprecord, lapholder FROM records", [&](sqlite3_stmt* row) {
    changes.push_back("INSERT INTO records VALUES('" + SqlText(seed.P(row, "trackname")) + "', " +
                      std::to_string(std::stoi("0" + seed.P(row, "laprecord"))) + ", '" +
                      SqlText(seed.P(row, "lapholder")) + "')");
  });
  const bool achievements = ForEachRow(seed, "SELECT id, awarded FROM achievements", [&](sqlite3_stmt* row) {
    changes.push_back("UPDATE achievements SET awarded = " + std::to_string(std::stoi("0" + seed.P(row, "awarded"))) +
                      " WHERE id = " + std::to_string(std::stoi("0" + seed.P(row, "id"))));
  });
  // Every statement is gathered before any of them runs, so a seed missing one table gives an
  // empty list and the game database stays as it was.
  if (!ships || !records || !achievements) {
    Log("The new game's database lacks a table", 1);
    return {};
  }
  // The seed has no tournaments: a new game makes their rows from the list.
  changes.push_back("DROP TABLE IF EXISTS tournaments");
  // The table was dropped just above, so each INSERT OR IGNORE lands in an empty table and every
  // tournament gets its new-game state instead of keeping the player's.
  for (const std::string& statement : TTournament::NewGameRows()) changes.push_back(statement);
  return changes;
}

int ResetProgress(const std::string& seed) {
  Log("Reset progress");
  const std::vector<std::string> changes = ProgressResetStatements(seed);
  if (changes.empty() || !DbChange(changes)) {
    Log("The progress could not be reset: nothing was changed", 1);
    return 0;
  }
  for (const auto& achievement : TAchievement::list()) {
    achievement->awarded = DbGetInt("awarded", "achievements", achievement->id);
  }
  if (Track) Track->LookUpLapRecord();
  return 1;
}
