// The twelve ships as the ship screen lists them, and which of them the player may fly yet.
// Ships 1-3 are always there; the others come in groups of three with tournament wins.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One row of the team table, the stats as the player reads them ("4", not "4.0").
struct ShipRow {
  int id = 0;
  std::string name, acceleration, topspeed, handling, shield;
  int locked = 0;
};

// Every ship of the team table, in stored order.
std::vector<ShipRow> ReadShipRows();
// 1 while the ship is locked, 0 once the player may fly it.
int ShipLocked(int id);
// A first place in a tournament unlocks the group its "unlocks" entry names: "Infra" ships
// 4-6, "Gamma" 7-9, "Super" 10-12. The box is shown once, when the group was still locked.
void UnlockShipGroup(const std::string& unlocks, const std::function<void(const std::string& key)>& messageBox);
// True once ships 4, 7 and 10 (and so every group) are unlocked.
bool AllShipsUnlocked();
