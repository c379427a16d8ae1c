/*
 * Turns the program's argument list into CommandLineOptions or one error text, and builds the
 * usage text. A single table of OptionSpec rows drives both: ParseCommandLine finds each
 * argument's row, gathers its value or values and runs its apply function, then checks
 * combinations of options across the whole line. CommandLineHelp lists the same rows in table
 * order. Some apply functions set more than one field, for example by forcing headless.
 */
#include "shell/command_line.h"

#include <charconv>
#include <functional>

#include "core/game_types.h"

namespace {

// One row of the option table; valueName both marks an option that takes a value and names that
// value in help and error texts.
struct OptionSpec {
  const char* name;
  const char* valueName;  // null for a switch
  const char* help;
  // Applies the option; returns an error text for a bad value, empty when it is fine.
  std::function<std::string(CommandLineOptions&, const std::string&)> apply;
  // Options taking several values get them joined by line feeds.
  int valueCount = 1;
};

std::string ParseSeed(CommandLineOptions& options, const std::string& value) {
  uint64_t seed = 0;
  const auto result = std::from_chars(value.data(), value.data() + value.size(), seed);
  // from_chars reads digits only, so an empty value, a minus sign, trailing text or a number too
  // large for 64 bits all fail; for example, '12x' stops at 'x' and is refused.
  if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size()) {
    return "--seed needs a whole number from 0 up, not '" + value + "'";
  }
  options.seed = seed;
  return {};
}

std::string ParseScreenshotAfter(CommandLineOptions& options, const std::string& value) {
  // The value arrives as the milliseconds and the file name joined by a line feed, because this
  // option takes two arguments; without a line feed the file part stays empty.
  const size_t split = value.find('\n');
  const std::string ms = value.substr(0, split);
  const std::string file = split == std::string::npos ? std::string() : value.substr(split + 1);
  int after = 0;
  const auto result = std::from_chars(ms.data(), ms.data() + ms.size(), after);
  // Unlike the seed, an int accepts a minus sign, so '-5' parses and is then refused by the after
  // < 0 test.
  if (ms.empty() || result.ec != std::errc() || result.ptr != ms.data() + ms.size() || after < 0) {
    return "--screenshot-after needs milliseconds from 0 up, not '" + ms + "'";
  }
  // This is checked after the milliseconds, so a bad number is reported before a missing file.
  if (file.empty()) return "--screenshot-after needs a file name after the milliseconds";
  options.screenshotAfterMs = after;
  options.screenshotFile = file;
  return {};
}

const std::vector<OptionSpec>& Options() {
  // Built once on the first call and kept; its order is the order in which --help lists the
  // options.
  static const std::vector<OptionSpec> kOptions = {
      {"--help", nullptr, "show this help and exit",
       [](CommandLineOptions& o, const std::string&) { o.help = true; return std::string(); }},
      {"--version", nullptr, "print the version and exit",
       [](CommandLineOptions& o, const std::string&) { o.version = true; return std::string(); }},
      {"--headless", nullptr, "run without a window on a virtual clock (for tests and benchmarks)",
       [](CommandLineOptions& o, const std::string&) { o.headless = true; return std::string(); }},
      {"--seed", "N", "seed the random generator with N, so that a run repeats exactly", ParseSeed},
      {"--debug-output", nullptr, "print the debugger output to standard error",
       [](CommandLineOptions& o, const std::string&) { o.debugOutput = true; return std::string(); }},
      {"--draw-test", nullptr, "open a window that shows images, text, shapes, glow lines and the input",
       [](CommandLineOptions& o, const std::string&) { o.drawTest = true; return std::string(); }},
      {"--show-track", "NAME", "open a window that draws the built-in or saved track NAME (cursor keys scroll)",
       [](CommandLineOptions& o, const std::string& v) {
         // The value is stored even when it is empty, and the empty case returns an error, so
         // '--show-track=' fails here; the other name and file options follow the same pattern.
         o.showTrack = v;
         return v.empty() ? std::string("--show-track needs a track name") : std::string();
       }},
      {"--track-info", "NAME", "print the counts of the built-in or saved track NAME, one 'column: value' a line",
       [](CommandLineOptions& o, const std::string& v) {
         o.trackInfo = v;
         return v.empty() ? std::string("--track-info needs a track name") : std::string();
       }},
      {"--show-screen", "NAME", "open a window that shows the interface screen NAME of the skin, working",
       [](CommandLineOptions& o, const std::string& v) {
         o.showScreen = v;
         return v.empty() ? std::string("--show-screen needs a screen name") : std::string();
       }},
      {"--lang", "CODE", "show the interface in the language CODE (en, de, fr, es, it, pl, pt, ru) instead of the saved one",
       [](CommandLineOptions& o, const std::string& v) {
         o.lang = v;
         return v.empty() ? std::string("--lang needs a language code") : std::string();
       }},
      {"--screenshot-after", "MS FILE", "after MS ms of game time save the window as a PNG to FILE and exit",
       ParseScreenshotAfter, 2},
      {"--race", "TRACK", "race on the built-in or saved track TRACK (with --headless: all computer ships, "
                          "results printed)",
       [](CommandLineOptions& o, const std::string& v) {
         o.race.track = v;
         return v.empty() ? std::string("--race needs a track name") : std::string();
       }},
      {"--tournament", "NAME", "run every race of the tournament NAME (with --headless: the computer drives your "
                               "ship, standings and result printed and stored)",
       [](CommandLineOptions& o, const std::string& v) {
         o.tournament = v;
         return v.empty() ? std::string("--tournament needs a tournament name") : std::string();
       }},
      {"--check-track", "NAME", "race the built-in or saved track NAME with twelve computer ships for three laps "
                                "and print whether it is sound (status 0) or its first problem (status 1; 2 for no such track)",
       [](CommandLineOptions& o, const std::string& v) {
         o.checkTrack = v;
         // Headless is forced whatever the order on the line, so the later cross-checks see it:
         // for example, --check-track together with --type timetrial is refused as a window-only
         // race.
         o.headless = true;  // the check races on the virtual clock and needs no window
         return v.empty() ? std::string("--check-track needs a track name") : std::string();
       }},
      {"--ship", "ID", "drive ship ID (1..12, ship 1 unless given) in the --race race; 0 lets the computer drive all",
       [](CommandLineOptions& o, const std::string& v) { return ParseShip(v, o.race.ship); }},
      {"--players", "N", "with --race: 1, or 2 people on one screen (player 2 on ship --ship2, the next ship "
                         "unless given); headless, the computer drives both and the table marks P1 and P2",
       [](CommandLineOptions& o, const std::string& v) { return ParsePlayers(v, o.race.players); }},
      {"--ship2", "ID", "player 2's ship (1..12) in a race of --players 2",
       [](CommandLineOptions& o, const std::string& v) { return ParseSecondShip(v, o.race.ship2); }},
      {"--type", "TYPE", "race type: normal, eliminator, survival or timetrial (alone against your best lap's ghost, in a window)",
       [](CommandLineOptions& o, const std::string& v) { return ParseRaceType(v, o.race.type); }},
      {"--difficulty", "LEVEL", "difficulty: easy, normal or hard",
       [](CommandLineOptions& o, const std::string& v) { return ParseDifficulty(v, o.race.difficulty); }},
      {"--driver", "KIND", "with --race: a scripted player drives your ship through its controls "
                           "(novice, standing, steady or clumsy); headless, the table marks its row",
       [](CommandLineOptions& o, const std::string& v) { return ParseDriver(v, o.race.driver); }},
      {"--assist", "on|off", "with --race: the steering assist for the people's ships (a window race "
                             "otherwise follows the options, a headless one races without it)",
       [](CommandLineOptions& o, const std::string& v) { return ParseAssist(v, o.race.assist); }},
      {"--record", "FILE", "with --race: also write the race's replay to FILE",
       [](CommandLineOptions& o, const std::string& v) {
         o.race.record = v;
         return v.empty() ? std::string("--record needs a file name") : std::string();
       }},
      {"--replay", "FILE", "watch the replay FILE in a window (with --headless: run it again and print the "
                           "results table the race printed)",
       [](CommandLineOptions& o, const std::string& v) {
         o.replay = v;
         return v.empty() ? std::string("--replay needs a file name") : std::string();
       }},
      {"--verify-replay", "FILE", "run the replay FILE again headless and print each seat's ship and verified lap "
                                  "times, then the race's hash (status 2 for a file it refuses)",
       [](CommandLineOptions& o, const std::string& v) {
         o.verifyReplay = v;
         o.headless = true;
         return v.empty() ? std::string("--verify-replay needs a file name") : std::string();
       }},
      {"--ghost-out", "FILE", "with --verify-replay: write player 1's best lap to FILE as a ghost lap",
       [](CommandLineOptions& o, const std::string& v) {
         o.ghostOut = v;
         return v.empty() ? std::string("--ghost-out needs a file name") : std::string();
       }},
      {"--submit-lap", "FILE", "upload player 1's best lap of the recorded race FILE to the leaderboard "
                               "(leaderboardurl) under --name, and print the service's answer",
       [](CommandLineOptions& o, const std::string& v) {
         o.submitLap = v;
         o.headless = true;
         return v.empty() ? std::string("--submit-lap needs a file name") : std::string();
       }},
      {"--serve", nullptr, "with --race: serve an online race without a window; it starts once --players people "
                           "have joined and are ready, fills the grid with computer ships, prints the table, exits",
       [](CommandLineOptions& o, const std::string&) {
         o.serve = true;
         // Serving is always headless; with --serve, --players counts the people to wait for, so
         // values above 2 pass OnlineError.
         o.headless = true;
         return std::string();
       }},
      {"--join", "HOST:PORT", "join the online race served at HOST:PORT as --name on ship --ship (with --headless "
                              "--driver KIND a scripted person races and the table is printed at the end)",
       [](CommandLineOptions& o, const std::string& v) {
         o.join = v;
         // Only the presence of a ':' is checked; the host and port text are taken as given.
         return v.find(':') == std::string::npos ? std::string("--join needs HOST:PORT, not '" + v + "'")
                                                 : std::string();
       }},
      {"--servers", nullptr, "print the online races' servers the leaderboard service (leaderboardurl) lists",
       [](CommandLineOptions& o, const std::string&) {
         o.listServers = true;
         o.headless = true;
         return std::string();
       }},
      {"--watch", nullptr, "with --join: watch the race (from its start, however late) instead of racing",
       [](CommandLineOptions& o, const std::string&) {
         o.watch = true;
         return std::string();
       }},
      {"--no-replay", nullptr, "with --serve or --join: keep no replay of the race among the replays",
       [](CommandLineOptions& o, const std::string&) {
         o.noReplay = true;
         return std::string();
       }},
      {"--port", "P", "the port --serve listens on (28515 unless given)",
       [](CommandLineOptions& o, const std::string& v) {
         return ParseWholeIn(v, 1, 65535, "--port needs a port from 1 to 65535", o.port);
       }},
      {"--net-sim", "LINK", "with --join: a bad link on purpose, delay=MS,jitter=MS,loss=PCT,dup=PCT,reorder=PCT,seed=N",
       [](CommandLineOptions& o, const std::string& v) {
         o.netSim = v;
         // Stored without checking its form; an empty value counts as not given in OnlineError.
         return std::string();
       }},
      {"--name", "NAME", "with --submit-lap: the driver's name on the leaderboard; with --join: the person's name; "
                         "with --serve: the server's name",
       [](CommandLineOptions& o, const std::string& v) {
         // An empty name counts as none, so '--name=' together with --submit-lap still fails for
         // lack of a --name.
         o.driverName = v;
         return std::string();
       }},
      {"--sync-test", "K", "with --race --headless: after every step run the last K steps (1..60) again from "
                           "the saved race and compare; exit 1 on a mismatch",
       [](CommandLineOptions& o, const std::string& v) {
         return ParseWholeIn(v, 1, 60, "--sync-test needs a number of steps from 1 to 60", o.syncTest);
       }},
      {"--hash-every", "N", "with --headless --race or --replay: print 'step S hash H' every N steps",
       [](CommandLineOptions& o, const std::string& v) {
         return ParseWholeIn(v, 1, 1000000, "--hash-every needs a number of steps from 1 up", o.hashEvery);
       }},
      {"--laps", "N", "laps of a normal race (1..50)",
       [](CommandLineOptions& o, const std::string& v) { return ParseLaps(v, o.race.laps); }},
      {"--windowed", nullptr, "race in a window instead of full screen",
       [](CommandLineOptions& o, const std::string&) { o.race.windowed = true; return std::string(); }},
      {"--size", "WxH", "window size for the race, at least 800x600",
       [](CommandLineOptions& o, const std::string& v) { return ParseWindowSize(v, o.race.width, o.race.height); }},
      {"--no-vsync", nullptr, "do not wait for the display between frames (for benchmarks)",
       [](CommandLineOptions& o, const std::string&) { o.noVsync = true; return std::string(); }},
      {"--no-settings-window", nullptr, "start the game with the saved settings, without the settings window",
       [](CommandLineOptions& o, const std::string&) { o.noSettingsWindow = true; return std::string(); }},
  };
  return kOptions;
}

// An exact, whole-name match over the table: abbreviations and single-dash forms find nothing and
// are reported as unknown.
const OptionSpec* FindOption(const std::string& name) {
  for (const OptionSpec& option : Options()) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// A race of two is a quick race with both seats taken; everything else races one player.
std::string TwoPlayerError(const CommandLineOptions& options) {
  // The rules are checked in order, and the first one that fails gives the message.
  const RaceCommand& race = options.race;
  // Checked before the players test, so a stray --ship2 in a one-player race is named rather than
  // ignored.
  if (race.ship2 > 0 && race.players != 2) return "--ship2 is player 2's ship in a race of --players 2";
  if (race.players != 2) return {};
  if (!options.tournament.empty()) return "--players 2 cannot race a tournament: a tournament is one player's";
  if (race.track.empty()) return "--players 2 plays a --race";
  if (race.type == kRaceTimeTrial) return "--players 2 cannot race a time trial: a time trial is one player's";
  if (race.ship == 0) return "--players 2 needs player 1's ship: --ship 0 leaves nobody to race";
  // A negative ship counts as ship 1 here; for example, --players 2 --ship2 1 without --ship is
  // refused because player 1 would also take ship 1.
  if (race.ship2 > 0 && race.ship2 == (race.ship < 0 ? 1 : race.ship)) {
    return "--ship2 must be another ship than player 1's";
  }
  return {};
}

// A server races a track for people elsewhere; a person joins one.
std::string OnlineError(const CommandLineOptions& o) {
  // Returns the first rule that fails: the general rules come first, then the rules for --serve,
  // then the rules for --join.
  const RaceCommand& race = o.race;
  // Without --serve, at most two players are allowed.
  if (!o.serve && race.players > 2) return "--players above 2 waits for people online: --serve";
  if (!o.netSim.empty() && o.join.empty()) return "--net-sim makes the link of a --join bad";
  if (o.watch && o.join.empty()) return "--watch watches a --join";
  if (o.watch && !race.driver.empty()) return "--watch watches: leave out --driver";
  if (o.serve && !o.join.empty()) return "--serve and --join cannot be run together";
  if (o.serve) {
    if (race.track.empty()) return "--serve needs the --race to serve";
    if (race.type == kRaceTimeTrial) return "--serve cannot race a time trial: a time trial is one player's";
    if (!race.driver.empty()) return "--driver drives a person who joins: --join";
  }
  if (!o.join.empty()) {
    if (!race.track.empty()) return "--join races the server's track: leave out --race";
    // In a window the player races from the server's lobby; without one a script does.
    if (!o.headless && !race.driver.empty()) return "--driver drives a --join run --headless";
    if (!o.headless && (o.watch || !o.netSim.empty())) return "--watch and --net-sim join --headless";
    // A headless join has nobody at the controls, so it must be given a --driver script or told to
    // watch.
    if (o.headless && race.driver.empty() && !o.watch) return "--join --headless needs a --driver to race, or --watch";
  }
  return {};
}

// The sync test and the hash lines watch a race run without a window.
std::string CheckingError(const CommandLineOptions& options) {
  // A positive syncTest or hashEvery means the option was given; each one needs a headless run
  // with something to run.
  const bool race = !options.race.track.empty(), replay = !options.replay.empty();
  // For example, --sync-test 5 with --replay is refused: only a --race run qualifies, while
  // --hash-every also accepts a replay.
  if (options.syncTest > 0 && !(race && options.headless)) return "--sync-test checks a --race run --headless";
  if (options.hashEvery > 0 && !((race || replay) && options.headless)) {
    return "--hash-every prints the hashes of a --race or --replay run --headless";
  }
  return {};
}

}  // namespace

// Arguments are read left to right; each is either '--name=value' or '--name' followed by its
// value as the next argument. The first unknown option, missing value or apply error ends parsing
// with that message.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const size_t equals = arg.find('=');
    // The name is everything before the first '=', so in '--net-sim=delay=50' the name is
    // '--net-sim' and the value is 'delay=50'.
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = FindOption(name);
    if (!option) {
      result.error = "unknown option '" + arg + "' (see --help)";
      return result;
    }
    std::string value;
    if (option->valueName) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is consumed as the value, so the loop skips over it.
        value = args[++i];
      } else {
        result.error = name + " needs a value: " + name + " " + option->valueName;
        return result;
      }
    } else if (equals != std::string::npos) {
      result.error = name + " takes no value";
      return result;
    }
    // Further values always come from the following arguments, even after the '=' form:
    // '--screenshot-after=500 shot.png' gives '500' and 'shot.png' joined by a line feed.
    for (int extra = 1; option->valueName && extra < option->valueCount; ++extra) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value: " + name + " " + option->valueName;
        return result;
      }
      value += '\n' + args[++i];
    }
    // Options already applied stay in result.options even when this one fails.
    result.error = option->apply(result.options, value);
    if (!result.error.empty()) return result;
  }
  // These checks run after every option has been applied, so the order of options on the line does
  // not change the outcome.
  const RaceCommand& race = result.options.race;
  const CommandLineOptions& o = result.options;
  const bool online = o.serve || !o.join.empty();
  // Each of these checks assigns result.error without stopping, so when several fail, the last
  // one's message is returned.
  if (!race.driver.empty() && race.track.empty() && o.join.empty()) result.error = "--driver plays a --race";
  if (race.assist && race.track.empty()) result.error = "--assist is a setting of a --race";
  // A time trial goes on until the player leaves it: there is no end to wait for headless.
  if (race.type == kRaceTimeTrial && result.options.headless) result.error = "--type timetrial races in a window";
  if (!race.record.empty() && race.track.empty() && o.join.empty()) {
    result.error = "--record writes the replay of a --race or a --join";
  }
  if (!result.options.replay.empty() && !race.track.empty()) result.error = "--replay and --race cannot be run together";
  if (!result.options.ghostOut.empty() && result.options.verifyReplay.empty()) {
    result.error = "--ghost-out writes the best lap of a --verify-replay";
  }
  // verifyReplay runs a replay file by itself, so a --race or --replay beside it is refused.
  if (!result.options.verifyReplay.empty() && (!race.track.empty() || !result.options.replay.empty())) {
    result.error = "--verify-replay runs alone";
  }
  if (!result.options.submitLap.empty() && result.options.driverName.empty()) result.error = "--submit-lap needs a --name";
  // online covers both ends of a network race, so --name can give the server's name or the joining
  // person's name.
  if (!o.driverName.empty() && o.submitLap.empty() && !online) {
    result.error = "--name goes with --submit-lap, --join or --serve";
  }
  // The helper checks run only while no earlier error stands, so their messages never replace one
  // from above.
  if (result.error.empty()) result.error = OnlineError(o);
  // Skipped when serving, since there --players counts people online rather than seats on one
  // screen.
  if (result.error.empty() && !o.serve) result.error = TwoPlayerError(result.options);
  if (result.error.empty()) result.error = CheckingError(result.options);
  return result;
}

// Lists the table's options in table order, one line each, under a fixed header.
std::string CommandLineHelp() {
  std::string text = "Usage: quorvex [options]\n\nQuorvex, a top-down combat racing game.\n\nOptions:\n";
  for (const OptionSpec& option : Options()) {
    // The left column holds two spaces, the option name and, for an option that takes a value, its
    // value name.
    std::string left = std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
    // Columns shorter than 24 characters are padded so the help texts line up; longer ones, such
    // as '  --screenshot-after MS FILE' at 28 characters, are not padded and push their text to
    // the right.
    if (left.size() < 24) left.resize(24, ' ');
    text += left + " " + option.help + "\n";
  }
  return text;
}
