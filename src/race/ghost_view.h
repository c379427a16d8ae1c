// The ghost drawn in the race view: the ship's picture, translucent and pale, where the ghost
// lap had the ship at this moment of the lap.
#pragma once

#include "race/ghost_lap.h"

// Draws the ship of team at the ghost's point in the world, through the race camera as the
// ships are drawn (tween between the last two camera positions).
void DrawGhostShip(const TGhostPoint& at, int team, float tween);
