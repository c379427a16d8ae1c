// What a tournament asks of the layers above it: running a race, the standings screen, the
// continue prompt, message boxes and achievements. An empty call does nothing.
#pragma once

#include <functional>
#include <string>

struct TTournamentCalls {
  // Runs one race on track and returns once it has been left.
  std::function<void(const std::string& track)> runRace;
  // Shows the standings after a race and answers the player's place; when empty the place
  // is read from TournamentStandings().
  std::function<int()> showStandings;
  // Waits for the player to go on; celebrate after winning the last race's gold.
  std::function<void(bool celebrate)> waitForContinue;
  // A one-button notice by text key ("CMESSAGE_CONGRATSGOLD").
  std::function<void(const std::string& key)> messageBox;
  // An achievement event happened.
  std::function<void(int event)> checkAchievement;
  // Writes the reached achievements to the database.
  std::function<void()> updateAchievements;
};
