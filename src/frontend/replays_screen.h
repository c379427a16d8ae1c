// The replays screen: the saved replays, newest first, with the track, the date, the race
// type, the player's place and best lap; one can be watched, kept or deleted.
#pragma once

#include "progress/replay_library.h"

// Reads the folder and shows the screen.
void ShowReplaysScreen();
// The replay of the selected row; null when none is selected.
const TReplayEntry* SelectedReplay();
// Marks the selected replay to keep, or no longer to keep.
void ToggleKeepSelectedReplay();
// Asks first, then deletes the selected replay.
void DeleteSelectedReplay();
// Fills the table again from the folder, keeping the selection's file when it is still there.
void RefreshReplays();
