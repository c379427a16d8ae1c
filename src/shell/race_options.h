// The command-line race: which track, ship, race type, difficulty, laps and window.
#pragma once

#include <optional>
#include <string>

struct RaceCommand {
  // Empty when no race was asked for.
  std::string track;
  // Team id 1..12 of the player's ship; 0 lets the computer drive every ship; -1 when not
  // given (a window race then gives the player ship 1, a headless race gives nobody a ship).
  int ship = -1;
  // 2 for a race of two on one screen; player 2's ship (1..12), or -1: the next team after
  // player 1's.
  int players = 1;
  int ship2 = -1;
  int type = 1;
  int difficulty = 2;
  int laps = 3;
  // The scripted player of a headless race ("standing", "novice", "steady"); empty for none.
  std::string driver;
  // --assist on|off; none: the options' choice in a window, off without one.
  std::optional<bool> assist;
  // --record: where the race's replay is written besides (empty: not asked for).
  std::string record;
  bool windowed = false;
  // 0 keeps the window size of the settings.
  int width = 0, height = 0;
};

// Each parser takes the option's text and answers an error line, empty when it is fine.
// A whole number from low to high into out; otherwise the refusal, naming what was given.
std::string ParseWholeIn(const std::string& value, int low, int high, const std::string& refusal, int& out);
std::string ParseRaceType(const std::string& value, int& type);
std::string ParseDifficulty(const std::string& value, int& difficulty);
std::string ParseLaps(const std::string& value, int& laps);
std::string ParseDriver(const std::string& value, std::string& driver);
std::string ParseAssist(const std::string& value, std::optional<bool>& assist);
std::string ParseShip(const std::string& value, int& ship);
std::string ParsePlayers(const std::string& value, int& players);
std::string ParseSecondShip(const std::string& value, int& ship);
// Player 2's ship in a race of two: the one asked for, or the next team after player 1's.
int SecondPlayerShip(const RaceCommand& command, int firstShip);
std::string ParseWindowSize(const std::string& value, int& width, int& height);
