// The ship table passed once a player: "Choose Ship" for one, "Player 1: choose ship" and then
// "Player 2: choose ship" when two race each other. Player 2 cannot take player 1's ship.
#pragma once

// The ships the passes chose: player 1's, and player 2's (0 when one races alone).
struct TChosenShips {
  int first = 0;
  int second = 0;
};

// Shows the ship screen on player 1's pass (the only one when one races), the table filled.
void BeginShipChoice();
// OK on the ship table. True once the last pass is done, with the ships in chosen; false
// while player 2 still chooses, or when the row cannot be raced (locked, or player 1's: the
// message box says so).
bool ConfirmShipChoice(TChosenShips& chosen);
// Back (Escape, B or the back arrow) on player 2's pass returns to player 1's: true. False on
// player 1's pass, which the back leads away from.
bool ShipChoiceBack();
// 1 or 2: whose pass the ship screen shows.
int ShipChoicePass();
