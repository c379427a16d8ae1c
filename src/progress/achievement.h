// The twenty achievements: each is earned once, by an event the race or a tournament reports,
// announced with a sound and a floating message, and kept in the game database.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

// An achievement's title and what earns it, in English (the language file's keys).
struct TAchievementText {
  const char* name;
  const char* desc;
};
// The twenty in id order, 1 to 20.
const std::array<TAchievementText, 20>& AchievementTexts();

class TAchievement {
 public:
  int id = 0;
  std::string name;
  std::string desc;
  ImagePtr img;
  int awarded = 0;

  // What an achievement asks of the store when the store switch is on; empty, the game
  // database keeps the flags. read answers 1 for an unlocked achievement.
  struct TStore {
    std::function<int(const std::string& name)> read;
    std::function<void(const std::string& name)> award;
  };
  static TStore store;

  // Creates the twenty in order and loads the locked icon; once at start-up, after the game
  // database is open.
  static int SetUp();
  static int Create(int number, const std::string& title, const std::string& description);
  // Awards the achievement unless it is awarded already; any id is logged.
  static int CheckAchievement(int number);
  // Writes every flag to the database (the flags live in memory until then).
  static int UpdateDatabase();
  // Puts up again the notices of achievements awarded in this very frame that the race's end
  // cleared with its messages right after (a race won: "Achievement! Speed King"), so that
  // they are read over the screen that follows. Called once the race has settled.
  static void ShowClearedNotices();
  // Drops the list and the pictures (before the graphics end).
  static void ClearAll();

  static const std::vector<std::unique_ptr<TAchievement>>& list();
  static TAchievement* Find(int number);
  static TImage* LockedIcon();
  // The icon's file name part and the store's name: every space an underscore.
  static std::string FileName(const std::string& title);
};
