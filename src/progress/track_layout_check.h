// The track check's look at the track's data before any ship moves: the start grid, the
// checkpoint lines, the racing lines and the pit lane, each against the road the ships read
// from the tiles' terrain patterns. What it finds is a cause; the race only shows effects.
#pragma once

#include "progress/track_check_report.h"

// Fills the report with the first problem of the one loaded track, looking in this order:
// the three start-grid tiles exactly once each; checkpoint lines present, complete, numbered
// 1, 2, 3 ... and each touching the road; a racing line of two points or more, every racing
// line's points and the stretches between them (the last back to the first) on the road;
// the pit lane present, on the road, over pit-lane surface somewhere, and its entry within
// turning-in reach of a racing line. False when it finds nothing.
bool FindLayoutProblem(TTrackCheckReport& report);

// Whether the ships read road (tarmac or pit lane) at the world point.
bool OnRoad(float x, float y);
