// Opening the save folder's game database at start-up. A file that cannot be read as a
// database is kept aside (never deleted) and a fresh copy of the seed started; when even that
// cannot be done, the game runs on the seed held in memory and saves nothing.
#pragma once

#include <string>

enum class TDbOpening {
  kOpened,        // the stored database, as it was
  kFresh,         // a first start: the seed was copied in
  kReplaced,      // the stored file was broken: kept aside, a fresh copy of the seed opened
  kSeedInMemory,  // no usable file could be had: the seed, read-only, and nothing is saved
};

struct TDbOpenReport {
  TDbOpening outcome = TDbOpening::kOpened;
  std::string brokenCopy;  // where a broken file was kept (kReplaced, and kSeedInMemory when it was moved)
  std::string reason;      // what was wrong, for the log
};

// Opens GameDb on path, copying the seed (an embedded location) in first when nothing is
// there, checking what it opened, and mending as described above.
TDbOpenReport OpenSaveDatabase(const std::string& path, const std::string& seed);

// Player 2's six bindings, the rumble and the assist choices joined the options row after the
// first databases were written: an options table without them gets them, with their defaults
// (the assist off: a new save folder's seed has it on). The lap records' assist mark likewise.
void AddNewerOptionColumns();

// What is wrong with the database GameDb has open; empty when it reads whole.
std::string OpenDatabaseFault();

// The log line for a report; empty for a database that opened as it was or a first start.
std::string DbOpenLogLine(const TDbOpenReport& report);
// The message the player reads once about it; empty when there is nothing to tell.
std::string DbOpenNoticeKey(const TDbOpenReport& report);
