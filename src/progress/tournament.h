// The tournaments of Settings/Tournaments.ini: a series of tracks each, chained so that a
// medal in one opens the next. Their standings per difficulty live in the tournaments table.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TTournament {
 public:
  std::string name;
  // The tournament a medal here opens (empty for the last).
  std::string unlocks;
  std::vector<std::string> l_tracknames;

  // Every tournament read, in file order.
  static std::vector<std::unique_ptr<TTournament>>& list();
  // Reads Settings/Tournaments.ini into list() and gives each tournament its table row
  // (stored rows are kept). 1 when read; 0, with the list empty, when the file is missing.
  static int LoadTournaments();
  // The statements that give every tournament of the list its row as a new game has it (the
  // first open, those another one opens locked); a row already stored is left alone.
  static std::vector<std::string> NewGameRows();
  // The tournament of that name, or null.
  static TTournament* Find(const std::string& name);
};

// What a tournament's column in the tournaments table holds on one difficulty.
inline constexpr int kTournamentSpecial = -2;  // won with every race won
inline constexpr int kTournamentLocked = -1;
inline constexpr int kTournamentOpen = 0;      // open, never finished
// 1 gold, 2 silver, 3 bronze, 4 and up: the best standing, without a medal.

// The tournaments table's column of a difficulty: "easy", "normal", "hard"; "" for others.
std::string DifficultyName(int difficulty);
// The stored state of tournament name on difficulty (0 when it has no row).
int TournamentState(const std::string& name, int difficulty);
// TournamentState that tells a read the database refused (nullopt) from a state.
std::optional<int> TryTournamentState(const std::string& name, int difficulty);
