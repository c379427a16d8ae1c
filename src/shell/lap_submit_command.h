// --submit-lap FILE --name NAME: player 1's best lap of a recorded race uploaded to the
// leaderboard (Engine.ini's leaderboardurl) with the race's replay, which the service runs
// again to verify it; the service's answer line is printed.
#pragma once

struct CommandLineOptions;

// 0 when the service kept the time; 1 when it refused it or could not be reached; 2, with
// one line on the standard error, for a file that is not a replay, a race without a lap of
// player 1's, or a name the leaderboard refuses.
int RunSubmitLapCommand(const CommandLineOptions& options);
