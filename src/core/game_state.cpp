/*
 * Defines the shared globals that game_state.h declares, with their start values, and the helpers
 * that derive values from them. The helpers read only these globals, so they give current results
 * only after the settings they read have been set.
 */
#include "core/game_state.h"
#include "core/game_types.h"

std::string DataRoot;
std::string SaveFolder;
std::string StartUpNotice, StartUpNoticeItem;
std::string AppTitle = "Quorvex";
std::string VersionText = "v1.11";

int ScreenW = 800, ScreenH = 600, FullScreen = 0, DetailLevel = 1, DebugMode = 0, OffsetX = 0, OffsetY = 0;

int UpdatesPerSecond = 10, GameSpeed = 10, UpdateInterval = 100;
int StartTime = 0, GameTime = 0, LastTick = 0, Accumulator = 0, TickDelta = 0;
int Fps = 0, FrameCount = 0, FpsSecondStart = 0;

int NumStars = 1;
float StarScroll = 0;
float CameraX = 0, CameraY = 0;
int RacePlayers = 1;
int RaceType = kRaceNone, Difficulty = kDifficultyEasy, LapCount = 3, ViewSize = 3, ShowMap = 1, BombZoom = 1;

// Copies the seven defaults one by one; the initialiser count matches kControlCount.
int Controls[kControlCount] = {kDefaultControls[0], kDefaultControls[1], kDefaultControls[2], kDefaultControls[3],
                               kDefaultControls[4], kDefaultControls[5], kDefaultControls[6]};
int Controls2[kControlCount] = {kDefaultControls2[0], kDefaultControls2[1], kDefaultControls2[2], kDefaultControls2[3],
                                kDefaultControls2[4], kDefaultControls2[5], kDefaultControls2[6]};
int Rumble = 1;
int Assist = 0;
std::string KeyNames[kKeyNameCount];

float MusicVolume = 1, FxVolume = 1;
std::deque<TSound*> SoundQueue;
TChannel *Channel1 = nullptr, *Channel2 = nullptr, *Channel3 = nullptr, *Channel4 = nullptr, *Channel5 = nullptr;

int SettingsOk = 0, JoyCountCache = 0;
std::vector<std::string> CreditsLines;

// 1024 x 768 gives offsets 112 and 84. A screen smaller than 800 x 600 gives negative offsets, and
// integer division makes 801 give 0.
void UpdateScreenOffsets() {
  OffsetX = (ScreenW - 800) / 2;
  OffsetY = (ScreenH - 600) / 2;
}

// The data or save folder may appear anywhere in the path, not only at its start. With an empty
// DataRoot, find returns 0, so every path comes back unchanged.
std::string ResolveDataPath(const std::string& path) {
  if (path.find(DataRoot) != std::string::npos) return path;
  if (!SaveFolder.empty() && path.find(SaveFolder) != std::string::npos) return path;
  return DataRoot + path;
}

// A rate of 0 or less counts as 10. GameSpeed 10 gives 1.0 at 10 updates per second and 0.5 at 20.
float StepFactor() {
  return static_cast<float>(GameSpeed) / static_cast<float>(UpdatesPerSecond > 0 ? UpdatesPerSecond : 10);
}

void UpdateUpdateInterval() { UpdateInterval = 1000 / (UpdatesPerSecond > 0 ? UpdatesPerSecond : 10); }

// Any RacePlayers value other than 2, or a race type that cannot take two, gives 1.
int PlayersInNextRace() { return RacePlayers == 2 && TwoPlayersCanRace(RaceType) ? 2 : 1; }
