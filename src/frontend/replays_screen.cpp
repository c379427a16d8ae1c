/*
 * Keeps the list from ListReplays in a file-local vector whose order matches the table's rows, so
 * a row index picks its entry directly. Showing, refreshing, keeping and deleting each rebuild
 * both from the folder through Fill, which is given the path of the replay to keep selected.
 * SelectedReplay returns a pointer into that vector, so the pointer is valid only until the next
 * Fill.
 */
#include "frontend/replays_screen.h"

#include "core/game_types.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/table.h"
#include "frontend/message_box.h"
#include "frontend/online_screen.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "race/format_time.h"

namespace {

std::vector<TReplayEntry>& Entries() {
  static std::vector<TReplayEntry> entries;
  return entries;
}

kui_TTable* Table() { return FindGadget<kui_TTable>("pan_replays/tbl_replays"); }

std::vector<std::string> RowTexts(const TReplay& replay) {
  return {replay.track,
          ReplayDateText(replay.startedAt),
          RaceTypeName(replay.raceType),
          replay.playerPlace > 0 ? std::to_string(replay.playerPlace) : std::string("-"),
          replay.playerBestLap > 0 ? FormatTime(replay.playerBestLap, 0) : std::string("-"),
          replay.keep ? "*" : ""};
}

void Fill(const std::string& selectedPath) {
  kui_TTable* table = Table();
  if (!table) return;
  table->ClearItems();
  Entries() = ListReplays();
  // The first row is the fallback when selectedPath is empty or no longer listed; -1 means no
  // selection, for an empty folder.
  int select = Entries().empty() ? -1 : 0;
  for (size_t i = 0; i < Entries().size(); ++i) {
    table->AddItem(RowTexts(Entries()[i].replay));
    if (Entries()[i].path == selectedPath) select = static_cast<int>(i);
  }
  // Said across the empty table: a row's first cell is too narrow for it.
  ShowGadget("pan_replays/lbl_empty", Entries().empty());
  table->SelectItem(select);
}

}  // namespace

void ShowReplaysScreen() {
  kui_ShowScreen("screen_replays");
  Fill(std::string());
}

const TReplayEntry* SelectedReplay() {
  const kui_TTable* table = Table();
  if (!table) return nullptr;
  const int row = table->SelectedItem();
  if (row < 0 || row >= static_cast<int>(Entries().size())) return nullptr;
  return &Entries()[static_cast<size_t>(row)];
}

void RefreshReplays() {
  const TReplayEntry* selected = SelectedReplay();
  Fill(selected ? selected->path : std::string());
}

void ToggleKeepSelectedReplay() {
  const TReplayEntry* selected = SelectedReplay();
  if (!selected) return;
  // The path is copied because Fill replaces the entries that selected points into.
  const std::string path = selected->path;
  SetReplayKeep(path, !selected->replay.keep);
  Fill(path);
}

void DeleteSelectedReplay() {
  const TReplayEntry* selected = SelectedReplay();
  if (!selected) return;
  const std::string path = selected->path;
  // A zero answer from the box leaves the replay alone. After a delete the table is filled with no
  // path, so the first row is chosen.
  if (!MessageBox("CMESSAGE_DELETEREPLAY", 1)) return;
  DeleteReplay(path);
  Fill(std::string());
}
