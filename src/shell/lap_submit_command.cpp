/*
 * Reads the replay file named by --submit-lap, checks that player 1 set a lap and did not drive
 * with the assist, and checks that the cut driver name passes the name rules. It then sends that
 * best lap and the file's own bytes to the leaderboard address, and prints the service's answer.
 * The checks run in this order, and the first that fails ends the command through Refuse.
 */
#include "shell/lap_submit_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/name_rules.h"
#include "progress/leaderboard_client.h"
#include "progress/leaderboard_request.h"
#include "progress/replay_library.h"
#include "shell/command_line.h"

namespace {

// Every refusal made before the upload shares status 2. The service refusing the time, or not
// being reached, gives 1 instead.
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvex: cannot submit the lap: %s\n", reason.c_str());
  return 2;
}

// The upload carries the file's raw bytes, read in binary mode, rather than an encoding of the
// parsed replay.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int RunSubmitLapCommand(const CommandLineOptions& options) {
  const TReplayRead read = ReadReplayFile(options.submitLap);
  if (!read.ok) return Refuse(options.submitLap + " is not a replay: " + read.reason);
  if (read.replay.playerBestLap <= 0) return Refuse("player 1 finished no lap in that race");
  if (read.replay.assist) return Refuse("that race was driven with the assist: its laps stay in your own records");
  // The name that is checked is the cut one, and that same cut value is the one sent.
  const std::string name = CutDriverName(options.driverName);
  if (DriverNameProblem(name) != TNameProblem::kNone) return Refuse("the leaderboard does not take that name");
  const TLeaderboardReply reply = SubmitVerifiedLap(LeaderboardAddress(), name, read.replay.track,
                                                    read.replay.playerBestLap, FileBytes(options.submitLap));
  if (!reply.connected) {
    std::fprintf(stderr, "quorvex: the leaderboard at %s cannot be reached\n", LeaderboardAddress().c_str());
    return 1;
  }
  // When the reply yields no line for the log, the HTTP status is printed instead, e.g. "HTTP
  // 503"; the exit status still comes from TimeSubmitted.
  const std::string line = AnswerForLog(reply.text);
  std::printf("%s\n", line.empty() ? ("HTTP " + std::to_string(reply.status)).c_str() : line.c_str());
  return TimeSubmitted(reply) ? 0 : 1;
}
