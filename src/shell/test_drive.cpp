#include "shell/test_drive.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/announcements.h"
#include "core/controls.h"
#include "core/game_state.h"
#include "core/game_time.h"
#include "core/log.h"
#include "frontend/message_box.h"
#include "locale/locale.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race.h"
#include "race/race_control.h"
#include "race/race_hooks.h"
#include "race/race_hud.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "track/tile_names.h"
#include "track/track.h"

namespace {

constexpr int kKeyE = 69, kKeyEscape = 27;
// The ship every player has from the start.
constexpr int kTestDriveShip = 1;
// A wrecked ship's explosion is seen before the drive ends; the race's results, which would
// follow after 2.5 s, never open over the editor.
constexpr int kWreckShownMs = 1500;
constexpr int kNoticeMs = 3000;

// What the drive must give back: the whole track as the builder left it, and the camera.
struct TEditorSnapshot {
  TTrack track;
  float cameraX = 0, cameraY = 0;
  TRaceHooks hooks;
};

std::optional<TEditorSnapshot>& Snapshot() {
  static std::optional<TEditorSnapshot> snapshot;
  return snapshot;
}

bool HasStartGrid() {
  return std::all_of(std::begin(kGridTileNames), std::end(kGridTileNames),
                     [](const char* grid) { return Track->CountTiles(grid) == 1; });
}

void ClearRaceLeftovers() {
  TCar::ResetChannelsAll();
  TWeapon::ClearAll();
  TParticle::ClearAll();
  TScreenMessage::ClearAll();
  SoundQueue.clear();
}

}  // namespace

bool TestDriveRunning() { return Snapshot().has_value(); }

bool StartTestDrive() {
  if (!Track || TestDriveRunning()) return false;
  if (!HasStartGrid()) {
    MessageBox("CMESSAGE_TESTDRIVEGRID", 0);
    return false;
  }
  Log("TestDrive");
  Snapshot() = TEditorSnapshot{*Track, CameraX, CameraY, Race().hooks};
  // A track of one's own is no place to earn achievements, records or results: the drive
  // settles nothing.
  Race().hooks.checkAchievement = nullptr;
  Race().hooks.updateAchievements = nullptr;
  Race().hooks.storeLapRecord = nullptr;
  Race().hooks.showRaceInfo = nullptr;
  ClearRaceLeftovers();
  Race().countdownStep = 3;
  ResetRaceHud();
  TCar::ResetCarsAll(1);
  TCar::SetHumanRacer(kTestDriveShip, 0);
  TCar::ResetStartingPositions();
  Track->mode = kModeRacing;
  Track->racestatus = 0;
  Track->racestarttime = GameTime;
  Track->gridstarttime = 0;
  HideMouse();
  FlushKeys();
  FlushMouse();
  FlushJoy();
  return true;
}

void EndTestDrive() {
  if (!TestDriveRunning()) return;
  Log("TestDrive ended");
  ClearRaceLeftovers();
  TEditorSnapshot& snapshot = *Snapshot();
  *Track = snapshot.track;
  CameraX = snapshot.cameraX;
  CameraY = snapshot.cameraY;
  Track->prevcamerax = CameraX;
  Track->prevcameray = CameraY;
  Race().hooks = snapshot.hooks;
  Snapshot().reset();
  Track->mode = kModeEditing;
  Track->editing = 1;
  Track->scale = 1;
  Track->tilesize = Track->mastertilesize;
  ShowMouse();
  FlushMouse();
  FlushKeys();
}

void TestDriveInput() {
  if (!Track || Track->mode != kModeRacing || Track->editing != 1) return;
  const bool leave = KeyHit(kKeyE) != 0;
  const bool pause = ControlHit(kControlPause) != 0;
  const bool escape = KeyHit(kKeyEscape) != 0;
  if (leave || pause || escape) {
    EndTestDrive();
    return;
  }
  const TCar* player = TCar::SelectPlayerCar();
  if (player && player->damage >= 100 && GameTime > player->dietime + kWreckShownMs) {
    Log("TestDrive: the ship was wrecked");
    EndTestDrive();
    TScreenMessage::Create(ScreenW / 2, ScreenH / 2, TLocale::getText("CMESSAGE_TESTDRIVEWRECKED"), kNoticeMs, 1);
  }
}
