// Online races from the command line: --serve runs a server without a window, --join a person
// (headless, a scripted driver at the controls); each prints the results table at the end.
#pragma once

struct CommandLineOptions;

int RunServeCommand(const CommandLineOptions& options);
int RunJoinCommand(const CommandLineOptions& options);
// --servers: the servers the leaderboard service lists, one a line.
int RunServersCommand(const CommandLineOptions& options);
