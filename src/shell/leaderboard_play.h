// The leaderboard after a race: shown over the halted race, with menu frames of its own until
// the player leaves it.
#pragma once

// Answers 1 when the player left the race from the leaderboard (its OK button); the back
// button returns to the results.
int ShowAfterRaceLeaderboard();
