// The warning of a person's ship driving the wrong way round the track. Only a drawing: it
// reads the race and writes nothing of it, so a race runs the same with it or without it.
#pragma once

class TCar;

// How long a ship must go the wrong way at speed before the warning shows.
inline constexpr int kWrongWayMs = 2000;

// True while the ship moves against the way of the track at speed: its last step's motion
// points more than 120 degrees away from the way the racing line runs where it is (or, on a
// track without one, from the way to its next checkpoint line).
bool MovingWrongWay(const TCar& ship);

// Once a drawn frame of a race: each seat whose person drives their own ship (their own
// hands, or a script in their place; not the computer, not a replay) gets the localized
// "CMESSAGE_WRONGWAY" in their view after kWrongWayMs of going the wrong way, until the ship
// turns round.
void UpdateWrongWayWarnings();
