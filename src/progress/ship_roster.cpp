#include "progress/ship_roster.h"

#include <sqlite3.h>

#include <array>
#include <string>
#include <vector>

#include "core/game_db.h"
#include "platform/number_text.h"

namespace {

struct ShipGroup {
  const char* unlocks;
  int first;
};

// Each group is three ships from its first; the first one tells whether the group is locked.
constexpr std::array<ShipGroup, 3> kGroups = {{{"Infra", 4}, {"Gamma", 7}, {"Super", 10}}};
constexpr int kGroupSize = 3;

bool IsWholeNumber(const std::string& digits) {
  if (digits.empty()) return false;
  const size_t start = digits[0] == '-' ? 1 : 0;
  if (start == digits.size()) return false;
  return digits.find_first_not_of("0123456789", start) == std::string::npos;
}

// SQLite writes a stored REAL 4 as "4.0"; the ship screen shows stats as whole numbers.
std::string StatText(const std::string& stored) {
  const size_t fraction = stored.size() >= 2 ? stored.size() - 2 : std::string::npos;
  if (fraction == std::string::npos || stored.compare(fraction, 2, ".0") != 0) return stored;
  const std::string whole = stored.substr(0, fraction);
  return IsWholeNumber(whole) ? whole : stored;
}

ShipRow ReadShipRow(sqlite3_stmt* stmt) {
  ShipRow row;
  row.id = ParseIntText(GameDb->P(stmt, "id"));
  row.name = GameDb->P(stmt, "name");
  row.acceleration = StatText(GameDb->P(stmt, "acceleration"));
  row.topspeed = StatText(GameDb->P(stmt, "topspeed"));
  row.handling = StatText(GameDb->P(stmt, "handling"));
  row.shield = StatText(GameDb->P(stmt, "shield"));
  row.locked = ParseIntText(GameDb->P(stmt, "locked"));
  return row;
}

}  // namespace

std::vector<ShipRow> ReadShipRows() {
  std::vector<ShipRow> rows;
  if (!GameDb) return rows;
  sqlite3_stmt* stmt = GameDb->PrepareQuery("SELECT * FROM team");
  if (!stmt) return rows;
  while (GameDb->StepQuery(stmt) == SQLITE_ROW) rows.push_back(ReadShipRow(stmt));
  GameDb->FinalizeQuery(stmt);
  return rows;
}

int ShipLocked(int id) { return DbGetInt("locked", "team", id); }

void UnlockShipGroup(const std::string& unlocks, const std::function<void(const std::string& key)>& messageBox) {
  for (const ShipGroup& group : kGroups) {
    if (unlocks != group.unlocks) continue;
    // A read the database refused is no sign of an unlocked group: the unlock is tried, and
    // the player hears if it cannot be kept.
    if (DbTryGetInt("locked", "team", group.first) == 0) continue;
    std::vector<std::string> changes;
    for (int id = group.first; id < group.first + kGroupSize; ++id) {
      changes.push_back(DbSetIntStatement("team", "locked", 0, id));
    }
    const int saved = DbChange(changes);
    if (messageBox) messageBox(saved ? "CMESSAGE_SHIPSUNLOCKED" : "CMESSAGE_PROGRESSNOTSAVED");
  }
}

bool AllShipsUnlocked() {
  for (const ShipGroup& group : kGroups) {
    if (ShipLocked(group.first)) return false;
  }
  return true;
}
