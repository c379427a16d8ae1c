// The choose screens between the start screen and a race: difficulty, track (with the
// preview map), tournament (with medals and padlocks) and ship (with pictures and stats).
#pragma once

#include <string>

// The race-type screen, its players button showing the people asked for.
void ShowRaceTypeScreen();
// The players button: one player, or two on one screen.
void ToggleRacePlayers();

// Sets the difficulty and goes on to the tournament table (tournament races) or the track
// table (quick races).
void ChooseDifficulty(int difficulty);

// The tournaments' tracks in load order, each once, then the save folder's tracks; the first
// row is selected and loaded for the preview.
void SetUpChooseTrack();
// Loads the selected row's track for the preview map.
void PreviewSelectedTrack();
// On to the ship table, unless nothing is selected or the track has no checkpoint lines.
void ChooseTrackOk();
std::string SelectedTrackName();

// One row per tournament with its number of races and its medal or padlock on the current
// difficulty.
void SetUpChooseTournament();
// On to the ship table, unless nothing is selected; a locked tournament says so.
void ChooseTournamentOk();
std::string SelectedTournamentName();

// Every ship's picture (or the padlock), name and four stats.
void FillShipTable();
// The ship of the selected row when it may be raced; 0 when none is selected, or when it is
// locked (the message box then says so).
int ConfirmShip();
