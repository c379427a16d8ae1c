/*
 * Drives the screens between the race type and the ship choice, keeping the player count and
 * difficulty in shared game state and the selections in the tables themselves. The difficulty
 * picks the next screen: tournament races go to the tournament table, all others to the track
 * table. Each table is cleared, filled with text rows, then given images in a second pass by row
 * index, and its first row is selected. Confirming a track or tournament leads to BeginShipChoice.
 * The ship table's row index plus one is the ship's id.
 */
#include "frontend/choose_screens.h"

#include <algorithm>
#include <vector>

#include "core/game_media.h"
#include "core/game_state.h"
#include "core/game_types.h"
#include "frontend/gui/button.h"
#include "frontend/gui/event.h"
#include "frontend/gui/table.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "frontend/ship_choice.h"
#include "locale/locale.h"
#include "platform/image.h"
#include "progress/ship_roster.h"
#include "progress/tournament.h"
#include "race/car.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

// The text key of a difficulty's name as the buttons show it.
const char* DifficultyHeading(int difficulty) {
  // Any value other than easy or hard, including out-of-range ones, is headed Normal.
  switch (difficulty) {
    case kDifficultyEasy: return "Easy";
    case kDifficultyHard: return "Hard";
    default: return "Normal";
  }
}

constexpr const char* kTracks = "pan_choosetrack/tbl_tracks";
constexpr const char* kTournaments = "pan_choosetournament/tbl_tournaments";
constexpr const char* kShips = "pan_chooseship/tbl_ships";

kui_TTable* Table(const char* path) { return FindGadget<kui_TTable>(path); }

// Scans column 0 row by row; it is used to list a track once when several tournaments share it.
bool HasRow(const kui_TTable& table, const std::string& first) {
  for (int row = 0; row < table.CountItems(); ++row) {
    if (table.GetText(row, 0) == first) return true;
  }
  return false;
}

// Maps a tournament state to its column image: -2 is the special medal, -1 the padlock, and 1 to 3
// are gold, silver and bronze; any other state, such as 0, shows no image.
TImage* MedalOf(int state) {
  switch (state) {
    case -2: return ImgMedalSpecial.get();
    case -1: return ImgPadLock.get();
    case 1: return ImgMedalGold.get();
    case 2: return ImgMedalSilver.get();
    case 3: return ImgMedalBronze.get();
    default: return nullptr;
  }
}

}  // namespace

namespace {

void ShowPlayersButton() {
  if (auto* button = FindGadget<kui_TButton>("pan_chooseracetype/btn_players")) {
    button->SetText(TLocale::getText(RacePlayers == 2 ? "Players: 2" : "Players: 1"));
  }
}

}  // namespace

void ShowRaceTypeScreen() {
  kui_ShowScreen("screen_chooseracetype");
  ShowPlayersButton();
}

void ToggleRacePlayers() {
  // Any count other than 2 becomes 2, so the toggle always lands on 1 or 2.
  RacePlayers = RacePlayers == 2 ? 1 : 2;
  ShowPlayersButton();
}

void ChooseDifficulty(int difficulty) {
  Difficulty = difficulty;
  if (RaceType == kRaceTournament) {
    kui_ShowScreen("screen_choosetournament");
    SetUpChooseTournament();
  } else {
    kui_ShowScreen("screen_choosetrack");
    SetUpChooseTrack();
  }
}

void SetUpChooseTrack() {
  kui_TTable* table = Table(kTracks);
  if (!table) return;
  table->ClearItems();
  kui_ClearEvents();
  table->CentreColumn(0, 126);
  for (const auto& tournament : TTournament::list()) {
    for (const std::string& name : tournament->l_tracknames) {
      if (!HasRow(*table, name)) table->AddItem({name});
    }
  }
  // Saved tracks are appended after all tournament tracks, without the duplicate check.
  for (const std::string& name : SavedTrackNames()) table->AddItem({name});
  table->SelectItem(0);
  PreviewSelectedTrack();
}

void PreviewSelectedTrack() {
  const std::string name = SelectedTrackName();
  // With no selection the name is empty, so nothing is loaded and the last preview stays.
  if (!name.empty() && Track) Track->LoadTrack(name, 0);
}

std::string SelectedTrackName() {
  const kui_TTable* table = Table(kTracks);
  if (!table || table->SelectedItem() < 0) return "";
  return table->GetText(table->SelectedItem(), 0);
}

void ChooseTrackOk() {
  if (SelectedTrackName().empty() || !Track) return;
  // A track without checkpoint lines could never count a lap.
  if (Track->l_waylines.empty()) return;
  BeginShipChoice();
}

void SetUpChooseTournament() {
  // Centres the padlock horizontally; the halving is integer, so a 33-pixel-wide image gets its
  // handle at 16.
  if (ImgPadLock) SetImageHandle(ImgPadLock.get(), float(ImageWidth(ImgPadLock.get()) / 2), 0);
  kui_TTable* table = Table(kTournaments);
  if (!table) return;
  table->ClearItems();
  kui_ClearEvents();
  table->CentreColumn(0, 297);
  table->CentreColumn(1, 80);
  table->CentreColumn(2, 80);
  table->SetImageWidth(2, 90);
  // The medal column is headed by the difficulty in the player's language.
  table->SetColumnHeading(2, TLocale::getText(DifficultyHeading(Difficulty)));
  const auto& tournaments = TTournament::list();
  for (const auto& tournament : tournaments) {
    table->AddItem({tournament->name, std::to_string(tournament->l_tracknames.size())});
  }
  // Row indices match tournament indices because the rows were added in list order.
  for (size_t row = 0; row < tournaments.size(); ++row) {
    table->SetImage(int(row), 2, MedalOf(TournamentState(tournaments[row]->name, Difficulty)));
  }
  table->SelectItem(0);
}

std::string SelectedTournamentName() {
  const kui_TTable* table = Table(kTournaments);
  if (!table || table->SelectedItem() < 0) return "";
  return table->GetText(table->SelectedItem(), 0);
}

void ChooseTournamentOk() {
  const std::string name = SelectedTournamentName();
  if (name.empty()) return;
  // Only state -1, the padlock, refuses; every other state goes on to the ship choice.
  if (TournamentState(name, Difficulty) == -1) {
    MessageBox("CMESSAGE_TOURNAMENTLOCKED", 0);
    return;
  }
  BeginShipChoice();
}

void FillShipTable() {
  // At its left edge, as the ship pictures are: the table draws a picture where its cell
  // starts, and a handle in the middle put half the padlock outside the cell.
  if (ImgPadLock) SetImageHandle(ImgPadLock.get(), 0, 0);
  kui_TTable* table = Table(kShips);
  if (!table) return;
  table->ClearItems();
  kui_ClearEvents();
  for (int column = 1; column <= 4; ++column) table->CentreColumn(column, 60);
  table->SetImageWidth(0, 32);
  for (const ShipRow& row : ReadShipRows()) {
    table->AddItem({row.name, row.acceleration, row.topspeed, row.handling, row.shield});
  }
  // Images are set for at most the first 12 rows; ship ids run from row + 1, so row 0 is ship 1.
  for (int row = 0; row < std::min(12, table->CountItems()); ++row) {
    const TCar* ship = TCar::SelectById(row + 1);
    // A ship shows its picture only when it is unlocked and found; for example, ShipLocked(3) == 0
    // with no TCar for id 3 still shows the padlock.
    TImage* picture = ShipLocked(row + 1) == 0 && ship ? ship->img2.get() : ImgPadLock.get();
    table->SetImage(row, 0, picture);
  }
  table->SelectItem(0);
}

int ConfirmShip() {
  const kui_TTable* table = Table(kShips);
  if (!table || table->SelectedItem() < 0) return 0;
  const int ship = table->SelectedItem() + 1;
  // Only a lock state of 1 refuses the ship.
  if (ShipLocked(ship) == 1) {
    MessageBox("CMESSAGE_SHIPLOCKED", 0);
    return 0;
  }
  return ship;
}
