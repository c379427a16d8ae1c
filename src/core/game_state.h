// The game state that every part of the game reads: the few globals of the shell.
// The loops and start-up that fill them live elsewhere in shell/; this header is the
// bottom of the game's layers, so it includes nothing of the game.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/game_types.h"

class TSound;
class TChannel;

// Folders: DataRoot prefixes files beside the program (empty: the working folder);
// SaveFolder holds what the game writes and always ends in "/".
extern std::string DataRoot;
extern std::string SaveFolder;
extern std::string AppTitle;
// A message the start-up found for the player (a text key and its $item), shown once on the
// first start screen; empty when there is none.
extern std::string StartUpNotice, StartUpNoticeItem;
extern std::string VersionText;

// Display.
extern int ScreenW, ScreenH, FullScreen, DetailLevel, DebugMode, OffsetX, OffsetY;

// Simulation rate and timing (milliseconds).
extern int UpdatesPerSecond, GameSpeed, UpdateInterval;
extern int StartTime, GameTime, LastTick, Accumulator, TickDelta;
extern int Fps, FrameCount, FpsSecondStart;

// View and race choices.
extern int NumStars;
extern float StarScroll;
extern float CameraX, CameraY;
extern int RaceType, Difficulty, LapCount, ViewSize, ShowMap, BombZoom;
// The people the race-type screen was asked for: 1, or 2 on one screen.
extern int RacePlayers;
// The people in the race being chosen: RacePlayers where the race type lets two race, else 1.
int PlayersInNextRace();

// Control bindings, one key code per control of game_types.h. Player 1: the cursor keys,
// Escape to pause, Space for the information, X to shoot. The defaults live here alone: the
// bindings start from them, the options' reset and the save folder's seed give them back.
inline constexpr int kDefaultControls[kControlCount] = {37, 39, 38, 40, 27, 32, 88};
extern int Controls[kControlCount];
// Player 2's bindings (controller 2): W A S D, P to pause, Left Shift to shoot.
inline constexpr int kDefaultControls2[kControlCount] = {65, 68, 87, 83, 80, 0, 160};
extern int Controls2[kControlCount];
// 1 while gamepads shake on knocks (the options' "Rumble").
extern int Rumble;
// 1 while the people's ships are eased back towards the road (the options' "Assist"; a new
// save folder starts with it on). 0 until the options are read, so a race without a window
// runs without it unless asked.
extern int Assist;
inline constexpr int kKeyNameCount = 300;
extern std::string KeyNames[kKeyNameCount];

// Sound.
extern float MusicVolume, FxVolume;
extern std::deque<TSound*> SoundQueue;
extern TChannel *Channel1, *Channel2, *Channel3, *Channel4, *Channel5;

// Start-up.
extern int SettingsOk, JoyCountCache;
extern std::vector<std::string> CreditsLines;

// OffsetX and OffsetY from ScreenW and ScreenH: where the 800 x 600 pictures go.
void UpdateScreenOffsets();
// A file beside the program: DataRoot is put in front unless the path names the data or
// the save folder already.
std::string ResolveDataPath(const std::string& path);
// GameSpeed / UpdatesPerSecond: what the simulation multiplies its per-step movement by.
float StepFactor();
// UpdateInterval from UpdatesPerSecond (integer division; 120 per second gives 8 ms).
void UpdateUpdateInterval();
