/*
 * Runs the --replay command: the file is read and checked against this game, and any reason it
 * cannot run ends the command with exit code 2. With headless graphics the race is set up and each
 * recorded update is stepped through the race engine, with its hooks quietened and optional hash
 * lines printed. The race is then ended as the recording ended, and its results table is printed.
 * Otherwise the replay is watched in a command-line window.
 */
#include "shell/replay_command.h"

#include <cstdio>
#include <optional>

#include "core/game_language.h"
#include "core/game_state.h"
#include "platform/graphics.h"
#include "progress/replay_library.h"
#include "race/race_control.h"
#include "shell/command_line.h"
#include "shell/game_window.h"
#include "shell/race_engine.h"
#include "shell/race_hash_lines.h"
#include "shell/race_session.h"
#include "shell/replay_playback.h"
#include "shell/replay_watch.h"

namespace {

// The headless pass of a replay: one recorded update a pass, until the record is played.
class THeadlessReplayClient : public HeadlessRaceEngineClient {
 public:
  explicit THeadlessReplayClient(const TReplayPlayback& playback) : playback_(playback) {}
  void Step() override { StepRace(); }
  // Answering 1 stops the engine's loop once every recorded update has been played.
  int ProcessEvents() override { return playback_.Over() ? 1 : 0; }
  void CheckInput() override {}

 private:
  const TReplayPlayback& playback_;
};

int RunHeadless(const TReplay& replay, const CommandLineOptions& options) {
  // An empty --lang falls back to English.
  LoadLanguage(options.lang.empty() ? "en" : options.lang);
  if (!PrepareReplayRace(replay)) {
    std::fprintf(stderr, "quorvex: the replay's track '%s' does not load\n", replay.track.c_str());
    return 2;
  }
  {
    const TQuietRaceHooks quiet(false);
    TReplayPlayback playback(replay);
    // After the playback, which sets the race's other taps aside while it plays.
    std::optional<TRaceHashLines> hashes;
    // A hashEvery of zero or less prints no hash lines, and the tap scope is given a null tap.
    if (options.hashEvery > 0) hashes.emplace(options.hashEvery, stdout);
    const TStepTapScope hashLines(hashes ? &*hashes : nullptr);
    THeadlessReplayClient client(playback);
    RaceEngine(client);
  }
  if (replay.ending == TReplayEnding::CalledOff) {
    std::fprintf(stderr, "quorvex: the race was called off after 30 minutes of game time\n");
    CallOffRace();
  } else {
    EndReplayedRace();
  }
  std::fputs(FormatResults(RaceResultRows()).c_str(), stdout);
  return 0;
}

int RunWindowed(const TReplay& replay, const CommandLineOptions& options) {
  return RunInCommandLineWindow(options, replay.track, [&replay] {
    if (WatchReplay(replay)) return 0;
    std::fprintf(stderr, "quorvex: the replay's track '%s' does not load\n", replay.track.c_str());
    return 2;
  });
}

}  // namespace

int RunReplayCommand(const CommandLineOptions& options) {
  const TReplayRead read = ReadReplayFile(options.replay);
  // Holds the read error when the file failed to read, otherwise the mismatch; an empty reason
  // means the replay can run.
  std::string reason = read.ok ? ReplayMismatch(read.replay) : read.reason;
  if (!reason.empty()) {
    std::fprintf(stderr, "quorvex: cannot run the replay %s: %s\n", options.replay.c_str(), reason.c_str());
    return 2;
  }
  return HeadlessGraphics() ? RunHeadless(read.replay, options) : RunWindowed(read.replay, options);
}
