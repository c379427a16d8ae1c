/*
 * Fills and reads the gadgets of the online screens by path: the server table, the host form and
 * the lobby. Combo choices are mapped back through lists kept at fill time: OfferedTracks and
 * OfferedShips hold what the combos list, in the same order, so a chosen index turns back into a
 * track name or a ship id. The host form must therefore be shown before it is read. Rows of the
 * server table follow the order of the servers given to ShowOnlineScreen, and that row index is
 * what ShowServerPing and SelectedServerRow use. Missing gadgets are skipped.
 */
#include "frontend/online_screen.h"

#include <algorithm>

#include "core/game_types.h"
#include "frontend/gui/button.h"
#include "frontend/gui/combo_box.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "progress/ship_roster.h"

namespace {

// The fifth column of each server row; it shows the waiting text until ShowServerPing writes a
// result.
constexpr int kPingColumn = 4;
// Race types a host may choose, in the order the form lists them.
constexpr int kHostTypes[] = {kRaceNormal, kRaceEliminator, kRaceSurvival};
// Laps offered run from 1 to this, so the combo's index is laps minus one.
constexpr int kMostLaps = 10;
// The chat lines the lobby shows, the newest last.
constexpr size_t kChatLinesShown = 9;

kui_TTable* Servers() { return FindGadget<kui_TTable>("pan_online/tbl_servers"); }

void SetLabel(const std::string& path, const std::string& text) {
  if (auto* label = FindGadget<kui_TLabel>(path)) label->SetText(text);
}

std::string FieldText(const std::string& path) {
  const auto* field = FindGadget<kui_TTextField>(path);
  return field ? field->GetText() : std::string();
}

void SetField(const std::string& path, const std::string& text) {
  if (auto* field = FindGadget<kui_TTextField>(path)) field->SetText(text);
}

std::string PingText(int pingMs) {
  // -1 means still waiting; any other negative, such as -2, shows as no answer.
  if (pingMs == -1) return "...";
  if (pingMs < 0) return "-";
  return std::to_string(pingMs) + " ms";
}

std::string DifficultyName(int difficulty) {
  // Any value other than the easy and hard constants shows as Normal.
  return TLocale::getText(difficulty == kDifficultyEasy ? "Easy" : difficulty == kDifficultyHard ? "Hard" : "Normal");
}

void FillCombo(const std::string& path, const std::vector<std::string>& items, int selected) {
  auto* box = FindGadget<kui_TComboBox>(path);
  if (!box) return;
  box->ClearItems();
  for (const std::string& item : items) box->AddItem(item);
  // The selection is clamped into the list: 12 with ten items selects the last, -1 selects the
  // first, and an empty list asks for 0.
  box->SelectItem(std::clamp(selected, 0, std::max(0, static_cast<int>(items.size()) - 1)));
}

int ComboChoice(const std::string& path) {
  const auto* box = FindGadget<kui_TComboBox>(path);
  return box ? box->SelectedItem() : -1;
}

std::string ComboText(const std::string& path, const std::vector<std::string>& items) {
  const int at = ComboChoice(path);
  // Empty when nothing is selected or the index lies beyond the kept list.
  return at >= 0 && at < static_cast<int>(items.size()) ? items[static_cast<size_t>(at)] : std::string();
}

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// The tracks the form offered, to read the choice back by.
std::vector<std::string>& OfferedTracks() {
  // A function-local static, built on first use and kept between screens; each fill replaces its
  // contents.
  static std::vector<std::string> tracks;
  return tracks;
}

// The ships the form offered: 0 (any) first, then the unlocked ones.
std::vector<int>& OfferedShips() {
  static std::vector<int> ships;
  return ships;
}

}  // namespace

// Type values not listed fall to Normal Race.
std::string RaceTypeName(int type) {
  switch (type) {
    case kRaceTournament: return TLocale::getText("Tournament");
    case kRaceEliminator: return TLocale::getText("Eliminator");
    case kRaceSurvival: return TLocale::getText("Survival");
    case kRaceTimeTrial: return TLocale::getText("Time Trial");
    default: return TLocale::getText("Normal Race");
  }
}

void ShowOnlineScreen(const std::vector<TServerListing>& servers, const std::string& problem) {
  kui_ShowScreen("screen_online");
  kui_TTable* table = Servers();
  if (!table) return;
  table->ClearItems();
  for (const TServerListing& s : servers) {
    // Counts show as present over wanted, such as "3/8".
    table->AddItem({s.name, s.track, RaceTypeName(s.type), std::to_string(s.people) + "/" + std::to_string(s.wanted),
                    PingText(-1)});
  }
  table->SelectItem(servers.empty() ? -1 : 0);
  SetLabel("pan_online/lbl_empty", problem.empty() ? TLocale::getText("CMESSAGE_NOSERVERS") : problem);
  // The label is shown only for an empty list; with servers present its text is still set but
  // hidden.
  ShowGadget("pan_online/lbl_empty", servers.empty());
}

void ShowServerPing(size_t row, int pingMs) {
  kui_TTable* table = Servers();
  // A row beyond the table's current count is ignored.
  if (table && static_cast<int>(row) < table->CountItems()) table->SetText(static_cast<int>(row), kPingColumn, PingText(pingMs));
}

int SelectedServerRow() {
  const kui_TTable* table = Servers();
  return table ? table->SelectedItem() : -1;
}

std::string OnlineAddressText() { return FieldText("pan_online/txt_address"); }
std::string OnlineNameText() { return FieldText("pan_online/txt_name"); }

int OnlineShipChoice() {
  const int at = ComboChoice("pan_online/cmb_ship");
  const std::vector<int>& ships = OfferedShips();
  // The Any entry and any out-of-range choice give 0.
  return at >= 0 && at < static_cast<int>(ships.size()) ? ships[static_cast<size_t>(at)] : 0;
}

void FillOnlineYou(const std::string& name, int ship) {
  SetField("pan_online/txt_name", name);
  std::vector<std::string> names{TLocale::getText("Any")};
  // Rebuilt in step with names, so combo index i is OfferedShips()[i].
  OfferedShips() = {0};
  int selected = 0;
  for (const ShipRow& row : ReadShipRows()) {
    if (row.locked) continue;
    // A ship that is locked or has no row leaves Any selected.
    if (row.id == ship) selected = static_cast<int>(names.size());
    names.push_back(row.name);
    OfferedShips().push_back(row.id);
  }
  FillCombo("pan_online/cmb_ship", names, selected);
}

void ShowHostScreen(const THostChoice& defaults, const std::vector<std::string>& tracks) {
  kui_ShowScreen("screen_onlinehost");
  SetField("pan_onlinehost/txt_servername", defaults.serverName);
  SetField("pan_onlinehost/txt_port", std::to_string(defaults.port));
  OfferedTracks() = tracks;
  const auto track = std::find(tracks.begin(), tracks.end(), defaults.track);
  // A default track that is not offered selects the first track.
  FillCombo("pan_onlinehost/cmb_track", tracks, track == tracks.end() ? 0 : static_cast<int>(track - tracks.begin()));
  std::vector<std::string> types;
  int type = 0;
  for (const int t : kHostTypes) {
    // A default type not in kHostTypes selects the first entry.
    if (t == defaults.type) type = static_cast<int>(types.size());
    types.push_back(RaceTypeName(t));
  }
  FillCombo("pan_onlinehost/cmb_type", types, type);
  FillCombo("pan_onlinehost/cmb_difficulty",
            {DifficultyName(kDifficultyEasy), DifficultyName(kDifficultyNormal), DifficultyName(kDifficultyHard)},
            defaults.difficulty - 1);
  // Combos count from 0 while these values start at 1, hence minus one here and plus one in
  // ReadHostChoice: 3 laps selects index 2.
  FillCombo("pan_onlinehost/cmb_laps", Numbers(1, kMostLaps), defaults.laps - 1);
  FillCombo("pan_onlinehost/cmb_people", Numbers(1, kMaxPeople), defaults.people - 1);
}

std::string ReadHostChoice(THostChoice& choice) {
  choice.serverName = FieldText("pan_onlinehost/txt_servername");
  const std::string portText = FieldText("pan_onlinehost/txt_port");
  // At most five digits keeps stoi within int; "99999" then fails the range check, and a sign, a
  // space or an empty field give 0 and fail it too.
  const bool digits = !portText.empty() && portText.size() <= 5 &&
                      std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int port = digits ? std::stoi(portText) : 0;
  // Returns before filling anything but serverName, which has already been overwritten.
  if (port < 1024 || port > 65535) {
    return TLocale::getText("CMESSAGE_BADPORT");
  }
  choice.port = port;
  choice.track = ComboText("pan_onlinehost/cmb_track", OfferedTracks());
  const int type = ComboChoice("pan_onlinehost/cmb_type");
  // 3 is the number of entries in kHostTypes; anything else falls back to a normal race.
  choice.type = type >= 0 && type < 3 ? kHostTypes[type] : kRaceNormal;
  // Clamped so a missing combo's -1 still yields a valid value: -1 + 1 is 0, which becomes 1.
  choice.difficulty = std::clamp(ComboChoice("pan_onlinehost/cmb_difficulty") + 1, 1, 3);
  choice.laps = std::clamp(ComboChoice("pan_onlinehost/cmb_laps") + 1, 1, kMostLaps);
  choice.people = std::clamp(ComboChoice("pan_onlinehost/cmb_people") + 1, 1, kMaxPeople);
  return std::string();
}

void ShowLobbyScreen() {
  kui_ShowScreen("screen_onlinelobby");
  SetField("pan_onlinelobby/txt_chat", "");
  ShowReadyButton(false);
}

void FillLobby(const TNetLobby& lobby, int me, const std::vector<std::string>& chat, const std::string& status) {
  SetLabel("pan_onlinelobby/lbl_heading", lobby.server);
  // The lap count is only shown for normal races.
  const std::string laps = lobby.type == kRaceNormal ? "  -  " + TLocale::getText("Laps") + " " + std::to_string(lobby.laps) : "";
  SetLabel("pan_onlinelobby/lbl_race",
           lobby.track + "  -  " + RaceTypeName(lobby.type) + "  -  " + DifficultyName(lobby.difficulty) + laps);
  if (auto* people = FindGadget<kui_TTable>("pan_onlinelobby/tbl_people")) {
    people->ClearItems();
    int mine = -1;
    for (const TNetPerson& person : lobby.people) {
      std::string ship = "-";
      // Matches by id over every ship row; an id with no row, such as 0, stays "-".
      for (const ShipRow& row : ReadShipRows()) {
        if (row.id == person.ship) ship = row.name;
      }
      // The count before AddItem is the index this person's row is about to get.
      if (person.person == me) mine = people->CountItems();
      people->AddItem({person.name, ship, person.ready ? TLocale::getText("Ready") : ""});
    }
    // -1 when me is not among the people.
    people->SelectItem(mine);
  }
  if (auto* lines = FindGadget<kui_TTable>("pan_onlinelobby/tbl_chat")) {
    lines->ClearItems();
    const size_t from = chat.size() > kChatLinesShown ? chat.size() - kChatLinesShown : 0;
    for (size_t i = from; i < chat.size(); ++i) lines->AddItem({chat[i]});
    lines->SelectItem(-1);
  }
  SetLabel("pan_onlinelobby/lbl_status", status);
}

std::string TakeChatLine() {
  std::string line = FieldText("pan_onlinelobby/txt_chat");
  // The field is emptied at once, so each typed line is taken only once.
  SetField("pan_onlinelobby/txt_chat", "");
  return line;
}

void ShowReadyButton(bool ready) {
  if (auto* button = FindGadget<kui_TButton>("pan_onlinelobby/btn_ready")) {
    // true shows "Not ready", the press that withdraws readiness.
    button->SetText(TLocale::getText(ready ? "Not ready" : "Ready"));
  }
}
