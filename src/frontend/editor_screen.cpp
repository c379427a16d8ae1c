#include "frontend/editor_screen.h"

#include <algorithm>
#include <any>
#include <vector>

#include "core/game_state.h"
#include "core/log.h"
#include "core/name_rules.h"
#include "frontend/gui/table.h"
#include "frontend/gui/text_field.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "platform/file_system.h"
#include "platform/input.h"
#include "platform/utf8.h"
#include "progress/tournament.h"
#include "race/screen_message.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

constexpr const char* kLoadTable = "pan_editorloadtrack/tbl_load";
constexpr const char* kNameField = "pan_editorsavetrack/txt_name";
constexpr int kOwnTrack = 0, kBuiltInTrack = 1;
constexpr int kSavedMessageAboveBottom = 19;
constexpr float kSavedMessageScale = 0.7f;
constexpr int kSavedMessageMs = 2000;

kui_TTable* LoadTable() { return FindGadget<kui_TTable>(kLoadTable); }

void SetNameField(const std::string& text) {
  if (auto* field = FindGadget<kui_TTextField>(kNameField)) field->SetText(text);
}

std::string NameField() {
  const auto* field = FindGadget<kui_TTextField>(kNameField);
  return field ? field->GetText() : std::string();
}

// The tournaments' tracks, each once, in load order.
std::vector<std::string> BuiltInTrackNames() {
  std::vector<std::string> names;
  for (const auto& tournament : TTournament::list()) {
    for (const std::string& name : tournament->l_tracknames) {
      if (IsBuiltInTrack(name) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

// The selected row's track name and whether it is built in; false without a selection.
bool SelectedTrack(std::string& name, bool& builtIn) {
  const kui_TTable* table = LoadTable();
  if (!table || table->SelectedItem() < 0) return false;
  const int row = table->SelectedItem();
  const std::any extra = table->GetExtra(row);
  const std::string* stored = std::any_cast<std::string>(&extra);
  name = stored ? *stored : table->GetText(row, 0);
  builtIn = table->GetData(row) == kBuiltInTrack;
  return true;
}

// Keys typed into the menu's name field stay there: a digit left pending would pick a
// racing line, Delete would clear a layer.
void BackToEditing() {
  FlushMouse();
  FlushKeys();
  Track->mode = kModeEditing;
  ShowMouse();
}

// The track as it was last loaded, saved or started: what the player would lose.
std::string& KeptTrackBytes() {
  static std::string bytes;
  return bytes;
}

// True when there is nothing to lose, or the player agrees to lose it.
bool MayDropChanges() {
  return !EditorHasUnsavedChanges() || MessageBox("CMESSAGE_DISCARDCHANGES", 1);
}

}  // namespace

void OpenEditorMenu() {
  kui_ShowScreen("screen_editor");
  EditorLoadList();
}

void EditorLoadList() {
  kui_TTable* table = LoadTable();
  if (!table) return;
  table->ClearItems();
  kui_ClearEvents();
  // A saved file named like a built-in track (the copy of Test_Track made at the first start)
  // never loads as itself: the built-in row stands for it.
  for (const std::string& name : SavedTrackNames()) {
    if (!IsBuiltInTrack(name)) table->AddItem({name}, kOwnTrack, name);
  }
  const std::string mark = " (" + TLocale::getText("built-in") + ")";
  for (const std::string& name : BuiltInTrackNames()) table->AddItem({name + mark}, kBuiltInTrack, name);
  table->SelectItem(0);
}

void EditorLoadTrack() {
  std::string name;
  bool builtIn = false;
  if (!SelectedTrack(name, builtIn) || !Track || !MayDropChanges()) return;
  Track->LoadTrack(name, 0);
  MarkEditorTrackKept();
  // A built-in track is a starting point: it is kept under a name of the player's own.
  SetNameField(builtIn ? name + "_2" : name);
}

void EditorDeleteTrack() {
  std::string name;
  bool builtIn = false;
  if (!SelectedTrack(name, builtIn)) return;
  if (builtIn) {
    MessageBox("CMESSAGE_BUILTINDELETE", 0, name);
    return;
  }
  if (!MessageBox("CMESSAGE_DELETE", 1, name)) return;
  if (!DeleteFile(SavedTrackPath(name))) Log("EditorDeleteTrack: could not delete " + SavedTrackPath(name), kLogError);
  EditorLoadList();
}

std::string EditorTrackName(const std::string& typed) {
  std::string name = TrimBlanks(typed);
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".trk") == 0) name.resize(name.size() - 4);
  name = TrimBlanks(name);
  return name.empty() ? "Track_0" : name;
}

std::string EditorNameProblem(const std::string& name) {
  // The tracks' reader looks among the built-in tracks first, so such a file would never load.
  if (IsBuiltInTrack(name)) return "CMESSAGE_BUILTINNAME";
  // The leaderboard's rules too, so that every track saved can have a board.
  if (!IsSafeTrackName(name) || TrackNameProblem(name) != TNameProblem::kNone) return "CMESSAGE_TRACKNAMEBAD";
  return "";
}

int EditorSaveTrack() {
  if (!Track) return 0;
  const std::string name = EditorTrackName(NameField());
  SetNameField(name);
  if (const std::string problem = EditorNameProblem(name); !problem.empty()) {
    MessageBox(problem, 0, name);
    return 0;
  }
  // Saving under the name the track was loaded or saved as is plain saving; another file of
  // that name is the player's other work.
  if (name != Track->name && FileType(SavedTrackPath(name)) == 1 && !MessageBox("CMESSAGE_REPLACETRACK", 1, name)) {
    return 0;
  }
  const int saved = Track->SaveTrack(name);
  if (saved) {
    Track->name = name;
    MarkEditorTrackKept();
  }
  EditorLoadList();
  TScreenMessage::ClearAll();
  // Under the name box, at the screen's foot, not over the track list.
  if (saved) {
    TScreenMessage::Create(ScreenW / 2, ScreenH - kSavedMessageAboveBottom, TLocale::getText("CMESSAGE_TRACKSAVED"),
                           kSavedMessageMs, kSavedMessageScale);
  }
  return saved;
}

int EditorExit() {
  if (!MessageBox("CMESSAGE_QUITEDITOR", 1)) return 0;
  Track->editing = 0;
  Track->mode = kModeIdle;
  Track->racestatus = 0;
  ShowStartScreen();
  return 1;
}

void SetEditorTrackName(const std::string& name) { SetNameField(name); }

void EditorNewTrack() {
  if (!Track || !MayDropChanges()) return;
  Track->EraseTrack();
  Track->name.clear();
  MarkEditorTrackKept();
  SetNameField(TLocale::getText("New Track"));
}

void EditorColour() {
  if (Track) Track->SetTrackColour(Track->i_Colour + 1);
}

void EditorTool(int editlevel) {
  if (!Track) return;
  Track->editlevel = editlevel;
  SelectedTile = -1;
  // Each layer opens on its first page: another layer's page may hold none of its tiles.
  if (Track->tileset) Track->tileset->page = 0;
  BackToEditing();
}

void EditorContinue() {
  if (Track) BackToEditing();
}

void MarkEditorTrackKept() {
  if (Track) KeptTrackBytes() = TrackFileBytes(*Track);
}

bool EditorHasUnsavedChanges() { return Track && TrackFileBytes(*Track) != KeptTrackBytes(); }
