// What the race asks of the layers above it: achievements, message boxes, the lap-record
// prompt, the tournament's race number and the results screen. The shell fills these in; an empty hook does
// nothing, so a headless race runs without any of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct RaceResultRow;
class TCar;

struct TRaceHooks {
  // An achievement event happened (lap without damage, kills, shield saves, ...).
  std::function<void(int event)> checkAchievement;
  // Writes the reached achievements to the database at the end of a race.
  std::function<void()> updateAchievements;
  // A one-button notice by text key ("CMESSAGE_ELIMINATOR_WIN").
  std::function<void(const std::string& key)> messageBox;
  // Player 1 or 2 set the track's lap record: ask for the holder's name and store it.
  std::function<void(int player)> storeLapRecord;
  // The number of the tournament race being run (1 for its first track).
  std::function<int()> tournamentRaceNumber;
  // The start signal was given: the race music plays on.
  std::function<void()> startSignal;
  // The title of the music playing now, for the start banner.
  std::function<std::string()> musicTitle;
  // Shows the results screen with these rows, in finishing order, under the title.
  std::function<void(const std::string& title, const std::vector<RaceResultRow>& rows)> showRaceInfo;
  // A human ship took a knock (a wall, a weapon's hit, its destruction): shake the pad of
  // that controller at strength 0 .. 1 for ms milliseconds.
  std::function<void(int controller, float strength, int ms)> shake;
};

// Calls the achievement hook when it is set.
void CheckAchievement(int event);
// An achievement event of a ship's doing: achievements are player 1's, so only player 1's
// ship counts (a race of two's player 2, the computer ships, nobody: nothing).
void CheckAchievementOf(const TCar* ship, int event);
