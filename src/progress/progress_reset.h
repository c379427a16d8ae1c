// Starting afresh: the player's progress (the ships unlocked, every tournament's medals and
// locks, the lap records and the achievements) put back to a new game's, while the options
// and the controls stay as the player set them.
#pragma once

#include <string>
#include <vector>

// The seed database every new game starts from.
inline constexpr const char* kSeedDatabase = "incbin::Inc/QX.db";

// The statements that give the game database the progress of the seed at seed (an embedded
// location) and of the tournament list; empty when the seed cannot be read.
std::vector<std::string> ProgressResetStatements(const std::string& seed = kSeedDatabase);
// Runs them as one transaction, and the achievements and the loaded track's lap record in
// memory follow. 1 when the progress is fresh; 0 when the database refused (read-only, full,
// held by another copy) or the seed could not be read: then nothing has changed.
int ResetProgress(const std::string& seed = kSeedDatabase);
