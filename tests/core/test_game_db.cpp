/*
 * Runs the game's database getters, setters and DbChange against a fresh copy of the built-in seed
 * database in a temporary folder. GameDb's SQLite connection is traced, so each test can see the
 * exact SQL that was sent, and the log is captured line by line. The tests cover defaults for bad
 * ids, missing rows and columns, and closed or broken databases; the options-table upgrade; which
 * calls are logged; one committed transaction per change; waiting on another connection's lock;
 * quoting of text values; and reading decimals under a comma locale. Some tests open a second
 * TSQLiter on the same file to see or hold what is on disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "built_in_files.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"
#include "core/game_db.h"
#include "core/save_database.h"
#include "core/log.h"
#include "support/comma_locale.h"
#include "support/temp_folder.h"

namespace {

// The queries against a copy of the seed database, with every statement SQLite runs and
// every logged line recorded.
class GameDbTest : public testing::Test {
 protected:
  // The trace is installed after OpenGameDb, so statements run while opening never reach
  // statements_. logged_ is cleared after SetLogging because starting the log emits a line of its
  // own.
  void SetUp() override {
    RegisterBuiltInFiles();
    ASSERT_EQ(CopyFile("incbin::Inc/QX.db", folder_ / "QX.db"), 1);
    ASSERT_EQ(OpenGameDb(folder_ / "QX.db"), SQLITE_OK);
    sqlite3_trace_v2(GameDb->db, SQLITE_TRACE_STMT, Trace, &statements_);
    SetLogFilePath(folder_ / "test.log");
    SetLogging(1, [this](const std::string& line) { logged_.push_back(line); });
    logged_.clear();
  }
  // Logging stops before the log file is closed, and the database is closed last.
  void TearDown() override {
    SetLogging(0);
    CloseLogFile();
    CloseGameDb();
  }
  // SQLite calls this before each statement runs. sqlite3_expanded_sql returns the SQL with any
  // bound parameters filled in; that text must be released with sqlite3_free, and a null result is
  // recorded as an empty string.
  static int Trace(unsigned, void* context, void* statement, void*) {
    auto* seen = static_cast<std::vector<std::string>*>(context);
    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    seen->push_back(text ? text : "");
    sqlite3_free(text);
    return 0;
  }

  TempFolder folder_;
  std::vector<std::string> statements_;
  std::vector<std::string> logged_;
};

// An id below 1 returns the type's default without preparing any statement and without logging
// anything.
TEST_F(GameDbTest, AnIdBelowOneSendsNoStatement) {
  EXPECT_EQ(DbGetInt("locked", "team", 0), 0);
  EXPECT_FLOAT_EQ(DbGetFloat("shield", "team", -3), 0.0f);
  EXPECT_EQ(DbGetString("name", "team", 0), "");
  EXPECT_TRUE(statements_.empty());
  EXPECT_TRUE(logged_.empty());
}

// A missing row (id 13) and an unknown column both give the default instead of failing. The first
// traced statement shows the getter's SQL: column, table and a bare numeric id.
TEST_F(GameDbTest, GettersReadTheSeedRows) {
  EXPECT_EQ(DbGetInt("locked", "team", 4), 1);
  EXPECT_EQ(DbGetString("name", "team", 11), "Hutt");
  EXPECT_EQ(DbGetString("colour", "team", 7), "0080ff");
  EXPECT_FLOAT_EQ(DbGetFloat("topspeed", "team", 6), 5.0f);
  EXPECT_EQ(DbGetInt("laps", "options", 1), 5);
  EXPECT_EQ(DbGetInt("locked", "team", 13), 0);
  EXPECT_EQ(DbGetString("name", "team", 13), "");
  EXPECT_EQ(DbGetInt("nosuchcolumn", "team", 1), 0);
  EXPECT_EQ(statements_.front(), "SELECT locked FROM team WHERE id=4");
}

TEST_F(GameDbTest, ThePauseKeyReadsAsItsNumber) { EXPECT_EQ(DbGetInt("keypause", "options", 1), 27); }

// A database from before the second player, rumble and the assist gets their columns, with
// their defaults (the assist off: its player drove without it), once; the first player's
// options stay as they were.
TEST_F(GameDbTest, AnOlderOptionsRowGainsPlayerTwoAndRumbleOnce) {
  // Replaces options with a table that lacks the second player's, rumble and assist columns and
  // holds only the first player's row.
  ASSERT_EQ(GameDb->Query("DROP TABLE options; CREATE TABLE options (id INTEGER PRIMARY KEY, laps INTEGER, view "
                          "INTEGER, volfx INTEGER, volmusic INTEGER, map INTEGER, bombzoom INTEGER, keyleft INTEGER, "
                          "keyright INTEGER, keyup INTEGER, keydown INTEGER, keypause INTEGER, keyshoot INTEGER); "
                          "INSERT INTO options VALUES(1, 5, 3, 1, 1, 1, 0, 90, 39, 38, 40, 27, 88);"),
            SQLITE_OK);
  // DbTryGetInt can tell a missing column (no value) apart from a stored 0, which DbGetInt cannot
  // do.
  EXPECT_FALSE(DbTryGetInt("keyleft2", "options", 1).has_value());
  AddNewerOptionColumns();
  EXPECT_EQ(DbTryGetInt("keyleft2", "options", 1), 65);
  EXPECT_EQ(DbGetInt("keyright2", "options", 1), 68);
  EXPECT_EQ(DbGetInt("keyup2", "options", 1), 87);
  EXPECT_EQ(DbGetInt("keydown2", "options", 1), 83);
  EXPECT_EQ(DbGetInt("keypause2", "options", 1), 80);
  EXPECT_EQ(DbGetInt("keyshoot2", "options", 1), 160);
  EXPECT_EQ(DbGetInt("rumble", "options", 1), 1);
  EXPECT_EQ(DbTryGetInt("assist", "options", 1), 0);
  EXPECT_EQ(DbGetInt("keyleft", "options", 1), 90);
  EXPECT_EQ(DbGetInt("keyshoot", "options", 1), 88);
  // The second upgrade run must leave this changed value alone, so the upgrade only adds columns
  // that are not there yet.
  DbSetInt("options", "keyleft2", 74, 1);
  AddNewerOptionColumns();
  EXPECT_EQ(DbGetInt("keyleft2", "options", 1), 74) << "a second start adds and changes nothing";
}

// Only DbGetFloat and DbGetString write their SQL to the log, each line ending in CR LF. DbGetInt
// and the two Where lookups run without logging.
TEST_F(GameDbTest, FloatAndStringGettersLogTheirStatementTheOthersDoNot) {
  DbGetFloat("volfx", "options", 1);
  DbGetString("name", "team", 1);
  DbGetInt("laps", "options", 1);
  DbGetIntWhere("laprecord", "records", "trackname", "Ruze");
  DbGetStringWhere("lapholder", "records", "trackname", "Ruze");
  EXPECT_EQ(logged_, (std::vector<std::string>{"SELECT volfx FROM options WHERE id=1\r\n",
                                                "SELECT name FROM team WHERE id=1\r\n"}));
}

// A setter wraps its single UPDATE in BEGIN IMMEDIATE and COMMIT, quotes the value even when it is
// a number ('0.5'), and logs only the UPDATE. Afterwards the connection is back in autocommit
// mode, so no transaction is left open.
TEST_F(GameDbTest, SettersRunOneCommittedUpdateEach) {
  DbSetFloat("options", "volfx", 0.5f, 1);
  EXPECT_EQ(statements_,
            (std::vector<std::string>{"BEGIN IMMEDIATE;", "UPDATE options SET volfx='0.5' WHERE id=1", "COMMIT;"}));
  EXPECT_EQ(logged_, std::vector<std::string>{"UPDATE options SET volfx='0.5' WHERE id=1\r\n"});
  EXPECT_FLOAT_EQ(DbGetFloat("volfx", "options", 1), 0.5f);
  EXPECT_TRUE(sqlite3_get_autocommit(GameDb->db));
}

// Changes made together (options, ship unlocks, achievements) are logged as a setter's are,
// each statement once.
TEST_F(GameDbTest, EveryStatementOfAChangeIsLoggedOnce) {
  // DbSetIntStatement builds the UPDATE text without running it. DbChange runs the whole list
  // together and returns 1 when all of it succeeds.
  EXPECT_EQ(DbChange({DbSetIntStatement("team", "locked", 0, 4), DbSetIntStatement("team", "locked", 0, 5)}), 1);
  EXPECT_EQ(logged_, (std::vector<std::string>{"UPDATE team SET locked='0' WHERE id=4\r\n",
                                                "UPDATE team SET locked='0' WHERE id=5\r\n"}));
}

// A second, separate connection sees both changes as soon as the setters return, so each setter
// has committed before it returns.
TEST_F(GameDbTest, ChangesAreOnDiskAtOnce) {
  DbSetInt("team", "locked", 0, 9);
  DbSetString("team", "name", "Nova", 9);
  TSQLiter other;
  ASSERT_EQ(other.Open(folder_ / "QX.db", true), SQLITE_OK);
  sqlite3_stmt* statement = other.PrepareQuery("SELECT name, locked FROM team WHERE id=9");
  ASSERT_EQ(other.StepQuery(statement), SQLITE_ROW);
  EXPECT_EQ(other.P(statement, "name"), "Nova");
  EXPECT_EQ(other.P(statement, "locked"), "0");
  other.FinalizeQuery(statement);
}

// A change is kept whole or not at all, and a refused one leaves no transaction open that
// would swallow the changes after it.
TEST_F(GameDbTest, AChangeWithAFailingStatementKeepsNoneOfIt) {
  const std::string name = DbGetString("name", "team", 9);
  // The UPDATE succeeds but the INSERT fails, so DbChange returns 0 and the name read back is the
  // one from before.
  EXPECT_EQ(DbChange({"UPDATE team SET name='Nova' WHERE id=9", "INSERT INTO nosuchtable VALUES(1)"}), 0);
  EXPECT_EQ(DbGetString("name", "team", 9), name);
  EXPECT_TRUE(sqlite3_get_autocommit(GameDb->db));
  // The failure is logged with SQLite's own error message inside the parentheses.
  EXPECT_NE(std::find_if(logged_.begin(), logged_.end(),
                         [](const std::string& line) {
                           return line.starts_with("Error: Could not change the database (no such table: nosuchtable)");
                         }),
            logged_.end());
  EXPECT_EQ(DbChange({"UPDATE team SET name='Nova' WHERE id=9"}), 1);
  EXPECT_EQ(DbGetString("name", "team", 9), "Nova");
}

// Another copy of the game holding the write lock: the change waits for it, then gives up
// without touching the rows, and the next change after the lock is gone is kept.
TEST_F(GameDbTest, ADatabaseLockedByAnotherCopyRefusesTheChangeAfterWaiting) {
  TSQLiter other;
  ASSERT_EQ(other.Open(folder_ / "QX.db", true), SQLITE_OK);
  // BEGIN EXCLUSIVE holds the write lock on the other connection until its ROLLBACK.
  ASSERT_EQ(other.Query("BEGIN EXCLUSIVE;"), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 0);
  // Only a lower bound is checked: the refused change must have spent at least half of
  // kBusyTimeoutMs waiting before it gave up.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(TSQLiter::kBusyTimeoutMs / 2));
  ASSERT_EQ(other.Query("ROLLBACK;"), SQLITE_OK);
  // Still the seed value of 5, because the refused change wrote nothing.
  EXPECT_EQ(DbGetInt("laps", "options", 1), 5);
  EXPECT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 1);
  EXPECT_EQ(DbGetInt("laps", "options", 1), 9);
}

TEST_F(GameDbTest, AChangeWaitsForALockHeldForAMoment) {
  TSQLiter other;
  ASSERT_EQ(other.Open(folder_ / "QX.db", true), SQLITE_OK);
  ASSERT_EQ(other.Query("BEGIN EXCLUSIVE;"), SQLITE_OK);
  // Releases the lock 300 ms in, while the change is still waiting, so the change goes through
  // once COMMIT frees the lock. The thread captures other by reference, so it is joined before
  // other goes out of scope.
  std::thread release([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Query("COMMIT;");
  });
  EXPECT_EQ(DbChange({"UPDATE options SET laps='7' WHERE id=1"}), 1);
  release.join();
  EXPECT_EQ(DbGetInt("laps", "options", 1), 7);
}

// A save folder whose database was cut short or overwritten: nothing is written into the
// broken file, the getters give their defaults, and the game carries on.
TEST(GameDbBrokenFileTest, ABrokenDatabaseFileRefusesChangesAndStaysAsItWas) {
  RegisterBuiltInFiles();
  const EmbeddedFile* seed = FindEmbeddedFile("Inc/QX.db");
  ASSERT_NE(seed, nullptr);
  // whole holds the seed database's bytes; its first 3000 bytes make the cut-short file.
  const std::string whole(reinterpret_cast<const char*>(seed->bytes), seed->size);
  std::string noise(4096, '\0');
  // Fills 4096 bytes from a fixed formula, so the noise file is the same on every run.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  for (const std::string& broken : {whole.substr(0, 3000), noise}) {
    TempFolder folder;
    folder.Write("QX.db", broken);
    // Opening still returns SQLITE_OK for both files; the damage only shows once statements run
    // against them.
    ASSERT_EQ(OpenGameDb(folder / "QX.db"), SQLITE_OK);
    EXPECT_EQ(DbChange({"UPDATE options SET laps='9' WHERE id=1"}), 0);
    EXPECT_EQ(DbGetInt("laps", "options", 1), 0);
    CloseGameDb();
    // The file must still match, byte for byte, what was written into it.
    EXPECT_EQ(folder.Read("QX.db"), broken);
  }
}

TEST_F(GameDbTest, QuotesInTextValuesRoundTrip) {
  // Quotes at the start, at the end, doubled, and beside a semicolon and a comment marker are all
  // stored and found again as plain text, both by id and by a Where lookup on the name.
  for (const std::string name : {"O'Neil", "''", "a'b'c'", "x'; DROP TABLE team; --"}) {
    DbSetString("team", "name", name, 3);
    EXPECT_EQ(DbGetString("name", "team", 3), name);
    EXPECT_EQ(DbGetIntWhere("id", "team", "name", name), 3) << name;
  }
  // SqlText prepares each value for a hand-built, single-quoted literal, so the apostrophes in the
  // track and holder names survive the INSERT.
  GameDb->Query("INSERT INTO records VALUES('" + SqlText("O'Neil's Loop") + "', 61234, '" + SqlText("D'Arcy") + "')");
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "O'Neil's Loop"), 61234);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "O'Neil's Loop"), "D'Arcy");
  // Row 12 still reads its own id after those names were written, so the team table is intact.
  EXPECT_EQ(DbGetInt("id", "team", 12), 12);
}

TEST_F(GameDbTest, WhereLookupsFindNothingAsDefaults) {
  EXPECT_EQ(DbGetIntWhere("laprecord", "records", "trackname", "Ruze"), 0);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "");
  // A Where lookup puts the value in single quotes, with a space on each side of the equals sign.
  EXPECT_EQ(statements_.front(), "SELECT laprecord FROM records WHERE trackname = 'Ruze'");
}

// This test has no fixture. With the database closed, getters give their defaults and a setter
// returns 0.
TEST(GameDbClosedTest, QueriesWithoutADatabaseGiveDefaults) {
  CloseGameDb();
  EXPECT_EQ(DbGetInt("laps", "options", 1), 0);
  EXPECT_EQ(DbGetStringWhere("lapholder", "records", "trackname", "Ruze"), "");
  EXPECT_EQ(DbSetInt("options", "laps", 3, 1), 0);
}

}  // namespace

// A player whose system writes 0,75 must still read the stored 0.75.
TEST_F(GameDbTest, NumbersReadTheSameUnderACommaDecimalLocale) {
  // CommaDecimalLocale puts a comma-decimal locale in place; ready() tells whether one could be
  // built.
  CommaDecimalLocale german;
  if (!german.ready()) GTEST_SKIP() << "no de_DE locale could be built";
  // The value is written as an SQL number literal, so only the reading side meets the locale.
  ASSERT_EQ(GameDb->Query("UPDATE options SET volfx = 0.75 WHERE id = 1;"), SQLITE_OK);
  EXPECT_FLOAT_EQ(DbGetFloat("volfx", "options", 1), 0.75f);
}
