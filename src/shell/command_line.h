// The command line: one table of options, which also prints --help.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/race_options.h"

// The port an online race is served on unless another is given.
inline constexpr int kDefaultOnlinePort = 28515;

struct CommandLineOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool debugOutput = false;
  std::optional<uint64_t> seed;
  bool drawTest = false;
  // The track --show-track draws; empty when not asked for.
  std::string showTrack;
  // The track --track-info reports on; empty when not asked for.
  std::string trackInfo;
  // The interface screen --show-screen shows and the language --lang picks; empty when not asked for.
  std::string showScreen;
  std::string lang;
  // After this many milliseconds of GameTime, save the back buffer to screenshotFile and end.
  std::optional<int> screenshotAfterMs;
  std::string screenshotFile;
  bool noVsync = false;
  // Start the game with the saved settings, without the settings window.
  bool noSettingsWindow = false;
  // --race and its companions (--ship, --difficulty and --laps serve --tournament too).
  RaceCommand race;
  // The tournament --tournament runs; empty when not asked for.
  std::string tournament;
  // The replay file --replay runs again (in a window, or headless with its table); empty
  // when not asked for.
  std::string replay;
  // The replay file --verify-replay runs again headless and reports on, and where
  // --ghost-out writes player 1's best lap; empty when not asked for.
  std::string verifyReplay;
  std::string ghostOut;
  // The replay --submit-lap uploads player 1's best lap of, under --name; empty when not
  // asked for.
  std::string submitLap;
  std::string driverName;
  // The track --check-track checks; empty when not asked for.
  std::string checkTrack;
  // --sync-test K: each step of a headless race, the last K steps run again from the saved
  // race and compared (0: not asked for).
  int syncTest = 0;
  // --hash-every N: the race's hash printed every N steps of a headless race or replay (0: not).
  int hashEvery = 0;
  // --serve: an online race's server without a window, on port (with --race and its
  // companions; --players people); --join HOST:PORT: a person joining one. --net-sim makes
  // the link bad on purpose.
  bool serve = false;
  std::string join;
  bool watch = false;
  bool listServers = false;
  // --no-replay: the race is not kept among the replays (the game's Host: its player's own
  // client keeps it).
  bool noReplay = false;
  int port = kDefaultOnlinePort;
  std::string netSim;
};

struct CommandLineResult {
  CommandLineOptions options;
  // One line when the command line is wrong; the program then exits with status 2.
  std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// The --help text: usage and one line per option.
std::string CommandLineHelp();
