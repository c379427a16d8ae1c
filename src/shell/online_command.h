// Online races from the command line: --serve runs a server without a window, --join a person
// (headless, a scripted driver at the controls); each prints the results table at the end.
#pragma once

#include "net/net_race_calls.h"
#include "race/replay.h"

struct CommandLineOptions;

// What an online race asks of the game, headless: set-up, steps on the virtual clock, the end.
TNetRaceCalls OnlineRaceCalls();
// The race left as a replay of it is left, so that every machine and a replay of the race
// print the same table.
void FinishOnlineRace(TReplayEnding ending);

int RunServeCommand(const CommandLineOptions& options);
int RunJoinCommand(const CommandLineOptions& options);
// --servers: the servers the leaderboard service lists, one a line.
int RunServersCommand(const CommandLineOptions& options);
