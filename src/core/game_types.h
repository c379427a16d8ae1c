// The game's shared numbers: race types, track modes, difficulties and the seven controls.
// Every layer reads them from here, so that a "2" in one file means the same as in another.
#pragma once

// RaceType: what kind of race is run (0 once a race has been left).
inline constexpr int kRaceNone = 0;
inline constexpr int kRaceNormal = 1;
inline constexpr int kRaceTournament = 2;
inline constexpr int kRaceEliminator = 3;
inline constexpr int kRaceSurvival = 4;
// The player alone against the clock and a ghost of the track's best lap.
inline constexpr int kRaceTimeTrial = 5;

// The track's mode, which the race engine reads every step.
inline constexpr int kModeIdle = 0;
inline constexpr int kModeEditing = 1;
inline constexpr int kModeRacing = 2;
inline constexpr int kModePaused = 3;
inline constexpr int kModeEditorMenu = 4;

// Difficulty, chosen on the difficulty screen.
inline constexpr int kDifficultyEasy = 1;
inline constexpr int kDifficultyNormal = 2;
inline constexpr int kDifficultyHard = 3;

// The controls, by their index in Controls.
inline constexpr int kControlLeft = 0;
inline constexpr int kControlRight = 1;
inline constexpr int kControlAccelerate = 2;
inline constexpr int kControlBrake = 3;
inline constexpr int kControlPause = 4;
inline constexpr int kControlInformation = 5;
inline constexpr int kControlShoot = 6;
inline constexpr int kControlCount = 7;
// A step's controls travel as one byte, a bit each; online, the top bit says the computer
// drives that person's ship for the step (they left the race).
inline constexpr unsigned kComputerHoldsBit = 0x80;

// People in one race: two on one screen, up to a whole grid online. A person's ship has their
// number as its controller (1 .. kMaxPeople); 0 is a computer ship.
inline constexpr int kMaxPeople = 12;

// Two people race each other on one screen in these; the time trial and tournaments are one
// player's.
inline constexpr bool TwoPlayersCanRace(int raceType) {
  return raceType == kRaceNormal || raceType == kRaceEliminator || raceType == kRaceSurvival;
}

// Eliminator and survival end by elimination, not by laps, and share several rules.
inline constexpr bool IsEliminationRace(int raceType) {
  return raceType == kRaceEliminator || raceType == kRaceSurvival;
}
