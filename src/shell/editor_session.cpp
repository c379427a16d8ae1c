/*
 * Runs the track editor on the race engine. StartEditor saves the current font, silences the
 * music, resets the shared Track to an empty grid in editing mode with the editor's menu open, and
 * runs RaceEngine with a TEditorClient until it returns; afterwards it ends any test drive,
 * removes the menu hook and restores the font. While the engine runs, the client sends each step
 * to the race during a test drive and to the track otherwise. Editing input reaches the track only
 * in editing mode, and test-drive input only in racing mode. The window's close button goes
 * through AskOnClose.
 */
#include "shell/editor_session.h"

#include "core/asset_loaders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/editor_screen.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "platform/audio_channel.h"
#include "platform/draw_state.h"
#include "platform/input.h"
#include "race/screen_message.h"
#include "shell/gamepad_notices.h"
#include "shell/gui_events.h"
#include "shell/music_player.h"
#include "shell/race_session.h"
#include "shell/render_race.h"
#include "shell/test_drive.h"
#include "track/tile_set.h"
#include "track/track.h"

namespace {

constexpr int kEditorLaps = 1000;

// The close button asks as the exit button does. A second close while the question is open
// means it: the game ends.
int AskOnClose() {
  // Cleared first, so only a close that comes while the question is open counts as the second one
  // that forces leaving.
  ClearWindowCloseRequest();
  EndTestDrive();
  const int leave = MessageBox("CMESSAGE_QUITEDITOR", 1) || WindowCloseRequested();
  if (!leave) return 0;
  // Editing is switched off, the track is idled and the close request is raised again, so the game
  // ends.
  Track->editing = 0;
  Track->mode = kModeIdle;
  RequestWindowClose();
  return 1;
}

TImageFont* EditorFont() {
  // Static: loaded on the first call and kept for every later editor session.
  static ImageFontPtr font = LoadFontChecked("incbin::Inc/trebucbd.ttf", 14, 4);
  return font.get();
}

void PrepareTrack() {
  Track->EraseTrack();
  Track->name.clear();
  Track->mode = kModeEditorMenu;
  Track->racestatus = 1;
  Track->editing = 1;
  Track->scale = 1;
  Track->tilesize = Track->mastertilesize;
  Track->editlevel = kLayerTrack;
  Track->totallaps = kEditorLaps;
  CameraX = CameraY = 0;
  Track->prevcamerax = Track->prevcameray = 0;
  // -1: no tile is selected.
  SelectedTile = -1;
}

}  // namespace

void TEditorClient::Step() {
  if (Track->mode == kModeRacing) {
    StepRace();
  } else {
    Track->Update();
  }
}

int TEditorClient::ProcessEvents() {
  if (WindowCloseRequested()) return AskOnClose();
  return ProcessGUIEvents();
}

void TEditorClient::CheckInput() {
  TellGamepadNotices();
  if (Track->mode == kModeEditing) Track->CheckInput();
  if (Track->mode == kModeRacing) TestDriveInput();
  // Recomputed on every input check, so a scale changed by the input applies; for example, master
  // 32 at scale 2 gives 64.
  Track->tilesize = Track->mastertilesize * Track->scale;
}

void TEditorClient::Render(float tween) { RenderRace(tween); }

void StartEditor() {
  Log("StartEditor");
  TScreenMessage::ClearAll();
  TImageFont* previousFont = GetImageFont();
  SetImageFont(EditorFont());
  if (TChannel* music = MusicChannel()) music->SetVolume(0);
  RaceType = kRaceNormal;
  PrepareTrack();
  SetScale(1, 1);
  ShowMouse();
  FlushMouse();
  SetEditorTrackName(TLocale::getText("New Track"));
  MarkEditorTrackKept();
  OpenEditorMenu();
  // Escape in the editor's menu goes back to editing, not through the corner arrow.
  kui_GUI::SetBackGadget(nullptr);
  // The hook is set only while the engine runs and removed after it, so the track cannot open the
  // editor's menu outside the editor.
  Track->hooks.openEditorMenu = OpenEditorMenu;
  TEditorClient client;
  RaceEngine(client);
  EndTestDrive();
  Track->hooks.openEditorMenu = nullptr;
  Track->editing = 0;
  // The font saved on entry is restored.
  SetImageFont(previousFont);
  Log("EditorFinished");
}
