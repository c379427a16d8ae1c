#include "frontend/ship_choice.h"

#include <string>

#include "core/game_state.h"
#include "frontend/choose_screens.h"
#include "frontend/gui/button.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "progress/ship_roster.h"

namespace {

constexpr const char* kShips = "pan_chooseship/tbl_ships";

int pass = 1;
int firstShip = 0;

// The heading, and the OK button: "Race!" on the last pass, "OK" on player 1's of two.
void SetTexts(const char* heading, const char* ok) {
  if (auto* label = FindGadget<kui_TLabel>("pan_chooseship/lbl_heading")) label->SetText(TLocale::getText(heading));
  if (auto* button = FindGadget<kui_TButton>("pan_chooseship/btn_ok")) button->SetText(TLocale::getText(ok));
}

// Player 1's pass: the table as it always is, on player 1's ship when coming back to it.
void ShowFirstPass() {
  pass = 1;
  const bool two = PlayersInNextRace() == 2;
  SetTexts(two ? "Player 1: choose ship" : "Choose Ship", two ? "OK" : "Race!");
  FillShipTable();
  if (auto* table = FindGadget<kui_TTable>(kShips); table && firstShip > 0 && firstShip <= table->CountItems()) {
    table->SelectItem(firstShip - 1);
  }
}

// Player 2's pass: player 1's row marked, and the next ship that may be raced chosen, so that
// Enter twice gives player 2 a ship of their own.
void ShowSecondPass() {
  pass = 2;
  SetTexts("Player 2: choose ship", "Race!");
  auto* table = FindGadget<kui_TTable>(kShips);
  if (!table || table->CountItems() == 0) return;
  const int rows = table->CountItems();
  const int taken = firstShip - 1;
  table->SetText(taken, 0, table->GetText(taken, 0) + "  P1");
  for (int step = 1; step < rows; ++step) {
    const int row = (taken + step) % rows;
    if (ShipLocked(row + 1) != 1) {
      table->SelectItem(row);
      break;
    }
  }
  kui_ClearEvents();
}

}  // namespace

void BeginShipChoice() {
  firstShip = 0;
  kui_ShowScreen("screen_chooseship");
  ShowFirstPass();
}

bool ConfirmShipChoice(TChosenShips& chosen) {
  const int ship = ConfirmShip();
  if (ship == 0) return false;
  if (pass == 1 && PlayersInNextRace() == 2) {
    firstShip = ship;
    ShowSecondPass();
    return false;
  }
  if (pass == 2 && ship == firstShip) {
    MessageBox("CMESSAGE_SHIPTAKEN", 0);
    return false;
  }
  chosen.first = pass == 2 ? firstShip : ship;
  chosen.second = pass == 2 ? ship : 0;
  return true;
}

bool ShipChoiceBack() {
  if (pass != 2 || kui_CurrentScreenName() != "screen_chooseship") return false;
  ShowFirstPass();
  return true;
}

int ShipChoicePass() { return pass; }
