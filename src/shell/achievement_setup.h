// The achievements in the played game: set up from the database (or the store, when its
// switch is on) and wired to the race's events.
#pragma once

// Creates the twenty achievements and points the race's achievement hooks at them.
void SetUpAchievements();
