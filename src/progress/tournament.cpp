#include "progress/tournament.h"

#include "core/game_db.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "core/log.h"
#include "platform/number_text.h"
#include "platform/open_stream.h"

namespace {

// Every occurrence of each key goes, wherever it stands, in one pass per key: what the
// removal joins up is kept ("naname=me=X" reads "name=X").
std::string WithoutKeys(std::string line) {
  for (const std::string key : {"name=", "unlocks=", "tracks="}) {
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at)) line.erase(at, key.size());
  }
  return line;
}

std::unique_ptr<TTournament> ReadTournament(TStream& file) {
  auto tournament = std::make_unique<TTournament>();
  tournament->name = WithoutKeys(file.ReadLine());
  tournament->unlocks = WithoutKeys(file.ReadLine());
  const int count = ParseIntText(WithoutKeys(file.ReadLine()));
  // A count past the end of the file takes the tracks there are, not empty names.
  for (int i = 0; i < count && !file.Eof(); ++i) tournament->l_tracknames.push_back(file.ReadLine());
  return tournament;
}

// A tournament that another one (or itself) opens starts locked.
bool IsChained(const TTournament& tournament) {
  for (const auto& other : TTournament::list()) {
    if (other->unlocks == tournament.name) return true;
  }
  return false;
}

void StoreTournamentRows() {
  if (!GameDb) return;
  DbChange(TTournament::NewGameRows());
}

}  // namespace

std::vector<std::unique_ptr<TTournament>>& TTournament::list() {
  static std::vector<std::unique_ptr<TTournament>> tournaments;
  return tournaments;
}

int TTournament::LoadTournaments() {
  list().clear();
  StreamPtr file = ReadStream(ResolveDataPath("Settings/Tournaments.ini"));
  if (!file) {
    Log("Could not open file: Tournaments.ini");
    return 0;
  }
  while (!file->Eof()) list().push_back(ReadTournament(*file));
  file->Close();
  StoreTournamentRows();
  return 1;
}

std::vector<std::string> TTournament::NewGameRows() {
  std::vector<std::string> changes = {
      "CREATE TABLE IF NOT EXISTS tournaments (name TEXT UNIQUE, easy INTEGER, normal INTEGER, hard INTEGER)"};
  for (const auto& tournament : list()) {
    const std::string states = IsChained(*tournament) ? "-1, -1, -1" : "0, 0, 0";
    // A row already stored keeps the player's standings: the name is unique.
    changes.push_back("INSERT OR IGNORE INTO tournaments VALUES('" + SqlText(tournament->name) + "', " + states + ")");
  }
  return changes;
}

TTournament* TTournament::Find(const std::string& name) {
  for (const auto& tournament : list()) {
    if (tournament->name == name) return tournament.get();
  }
  return nullptr;
}

std::string DifficultyName(int difficulty) {
  switch (difficulty) {
    case kDifficultyEasy:
      return "easy";
    case kDifficultyNormal:
      return "normal";
    case kDifficultyHard:
      return "hard";
    default:
      return "";
  }
}

int TournamentState(const std::string& name, int difficulty) {
  return DbGetIntWhere(DifficultyName(difficulty), "tournaments", "name", name);
}

std::optional<int> TryTournamentState(const std::string& name, int difficulty) {
  return DbTryGetIntWhere(DifficultyName(difficulty), "tournaments", "name", name);
}
