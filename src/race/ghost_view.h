// The ghost drawn in the race view: the ship's picture where the ghost lap had the ship at this
// moment of the lap, see-through and pale blue inside a pale rim and a dark shadow, with its
// label above it, so that it reads as a ghost on every track colour, never as a ship.
#pragma once

#include <string>

#include "race/ghost_lap.h"

// "Ghost", or "Ghost: " and the driver's name for a ghost someone else drove.
std::string GhostLabel(const std::string& driver);

// Draws the ship of team at the ghost's point in the world, through the race camera as the
// ships are drawn (tween between the last two camera positions), and the label over it.
void DrawGhostShip(const TGhostPoint& at, int team, float tween, const std::string& label);
