// Fuzz target: Settings/Tournaments.ini read by LoadTournaments into a fresh tournaments
// table of an in-memory database. Every tournament read must have its row, stored under
// its exact name whatever quotes or markup it holds, and start locked or open.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "progress/tournament.h"
#include "support/fuzz_support.h"

namespace {

int RowsNamed(const std::string& name) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(GameDb->db, "SELECT COUNT(*) FROM tournaments WHERE name = ?", -1, &statement, nullptr) !=
      SQLITE_OK) {
    std::abort();
  }
  sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const int rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!GameDb) {
    GameDb = std::make_unique<TSQLiter>();
    if (GameDb->Open(":memory:", true) != 0) std::abort();  // SQLite's OK
  }
  GameDb->Query("DROP TABLE IF EXISTS tournaments");
  DataRoot = FuzzFolder();
  WriteFuzzFile("Settings/Tournaments.ini", data, size);
  if (TTournament::LoadTournaments() != 1) std::abort();
  for (const auto& tournament : TTournament::list()) {
    for (const std::string& track : tournament->l_tracknames) {
      if (track.find('\n') != std::string::npos) std::abort();
    }
    // SQLite texts end at a zero byte; such a name cannot be a row of its own.
    if (tournament->name.find('\0') != std::string::npos) continue;
    if (RowsNamed(tournament->name) != 1) std::abort();
    const int state = TournamentState(tournament->name, kDifficultyHard);
    if (state != kTournamentLocked && state != kTournamentOpen) std::abort();
  }
  return 0;
}
