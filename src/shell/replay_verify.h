// --verify-replay FILE: a recorded race run again headless to tell what really happened in
// it, for the leaderboard service (which runs this under its limits). One line a seat, "seat
// N ship S laps T1 T2 ..." (player 1 is seat 1, player 2 seat 2, then the computer's ships
// in team order; lap times in milliseconds; "computer" before "laps" for a ship the computer
// driver steered, a person's included), then "hash H" (the whole race's HashRace as it
// ended, 16 hex digits). With --ghost-out FILE, player 1's best lap is written there as a
// ghost lap.
#pragma once

struct CommandLineOptions;

// 0 when the race was run and printed; 2, with one line on the standard error, for a file
// that is not a replay this game can run, or a ghost that cannot be written.
int RunVerifyReplay(const CommandLineOptions& options);
