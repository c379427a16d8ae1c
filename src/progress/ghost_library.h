// The ghost laps kept: one a track, the best time-trial lap driven on it, in the save
// folder's "Ghosts/".
#pragma once

#include <optional>
#include <string>

#include "race/ghost_lap.h"

// SaveFolder + "Ghosts/" + the track's file-safe name + ".qxg".
std::string GhostPath(const std::string& track);
// The track's ghost when there is one for this very track file (checksum); a broken file is
// logged and treated as none.
std::optional<TGhostLap> LoadGhost(const std::string& track, const std::string& trackChecksum);
// Keeps the ghost for its track, written beside and renamed over; false (logged) when it
// could not be written or is larger than a ghost may be.
bool SaveGhost(const TGhostLap& ghost);
