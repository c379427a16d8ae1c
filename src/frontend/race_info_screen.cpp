#include "frontend/race_info_screen.h"

#include <algorithm>

#include "core/game_state.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "core/game_types.h"

namespace {

constexpr int kLastColumn = 4;

}  // namespace

namespace {

struct TPeopleNames {
  std::vector<std::string> names;
  int here = 1;
};

TPeopleNames& People() {
  static TPeopleNames people;
  return people;
}

}  // namespace

void SetRaceInfoPeople(std::vector<std::string> names, int here) {
  People().names = std::move(names);
  People().here = here;
}

void ShowRaceInfo(const std::string& title, const std::vector<RaceResultRow>& rows) {
  // Shown once: showing it again at each refresh would drop a click in progress.
  const bool opening = kui_CurrentScreenName() != "screen_raceinfo";
  if (opening) kui_ShowScreen("screen_raceinfo");
  if (auto* label = dynamic_cast<kui_TLabel*>(kui_FindGadget("pan_raceinfo/lbl_title"))) label->SetText(title);
  auto* table = dynamic_cast<kui_TTable*>(kui_FindGadget("pan_raceinfo/tbl_info"));
  if (!table) return;
  // The rows are read: the keys scroll them, and a refresh keeps them where the player put them.
  table->gKeysScroll = true;
  const int scrolled = table->ScrollOffset();
  table->ClearItems();
  table->SetImageWidth(1, 32);
  // The last column holds points in a tournament and laps otherwise: headed by what it holds.
  const bool points = RaceType == kRaceTournament;
  table->SetColumnHeading(kLastColumn, TLocale::getText(points ? "Points" : "Laps"));
  // In a race of two each person's row says whose it is; player 1's row is the highlighted one.
  const bool two = std::any_of(rows.begin(), rows.end(), [](const RaceResultRow& row) { return row.human == 2; });
  int playerRow = -1;
  const TPeopleNames& people = People();
  for (const RaceResultRow& row : rows) {
    const std::string last = std::to_string(points ? row.points : row.laps);
    std::string mark = two && row.human ? "  P" + std::to_string(row.human) : "";
    if (row.human >= 1 && row.human <= static_cast<int>(people.names.size())) {
      mark = "  (" + people.names[static_cast<size_t>(row.human - 1)] + ")";
    }
    table->AddItem({std::to_string(row.place), " " + row.name + mark, row.time, row.bestlap, last});
    const int index = table->CountItems() - 1;
    table->SetImage(index, 1, row.picture);
    if (row.human == people.here) playerRow = index;
  }
  if (playerRow >= 0) table->SelectItem(playerRow);
  // Opening, the player's own row comes into view however far down it is.
  if (opening && playerRow >= 0) {
    table->ScrollTo(0);
    table->KeepInView(playerRow);
  } else if (!opening) {
    table->ScrollTo(scrolled);
  }
}
