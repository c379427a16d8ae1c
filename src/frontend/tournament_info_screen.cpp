/*
 * Builds the localized tournament title and fills the standings table from TournamentStandings,
 * selecting the player's row.
 */
#include "frontend/tournament_info_screen.h"

#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "progress/tournament_standings.h"

std::string TournamentTitle(const std::string& name) {
  std::string title = TLocale::getText("$item Tournament");
  // Only the first "$item" is replaced by the name. A translation without it comes back unchanged,
  // and a missing key gives "@" followed by the name and " Tournament".
  if (const size_t at = title.find("$item"); at != std::string::npos) title.replace(at, 5, name);
  return title;
}

int ShowTournamentStandings(const std::string& name) {
  DiscardHits();
  kui_ShowScreen("screen_tournamentinfo");
  if (auto* title = FindGadget<kui_TLabel>("pan_tournamentinfo/lbl_title")) {
    title->SetText(TournamentTitle(name));
  }
  const std::vector<StandingRow> rows = TournamentStandings();
  const int standing = PlayerStanding(rows);
  auto* table = FindGadget<kui_TTable>("pan_tournamentinfo/tbl_info");
  if (table) {
    table->ClearItems();
    table->SetImageWidth(1, 32);
  }
  for (const StandingRow& row : rows) {
    if (!table) break;
    table->AddItem({std::to_string(row.place), row.name, std::to_string(row.points)});
    table->SetImage(table->CountItems() - 1, 1, row.picture);
  }
  // standing is 1-based, so standing 3 selects row 2; 0 or below selects nothing.
  if (table && standing > 0) table->SelectItem(standing - 1);
  return standing;
}
