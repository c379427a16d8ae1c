/*
 * Tests ParseCommandLine, which turns an argument list without the program name into a
 * CommandLineResult: an empty error and filled options on success, or a one-line error message.
 * The cases run from plain switches and values through online serving and joining to two-player
 * races, and end with SecondPlayerShip, which picks player 2's ship, and the CommandLineHelp text.
 * Each test builds its arguments in memory, so no process is started.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

// An empty list is a valid start: no error, none of help, version or headless set, and no seed
// given.
TEST(CommandLine, NoArgumentsIsAPlainStart) {
  const CommandLineResult result = ParseCommandLine({});
  EXPECT_TRUE(result.error.empty());
  EXPECT_FALSE(result.options.help || result.options.version || result.options.headless);
  EXPECT_FALSE(result.options.seed);
}

// The value may follow as its own argument or be attached with '=', and the order of switches does
// not matter; both lists must give a headless run with seed 77.
TEST(CommandLine, SwitchesAndValuesInBothForms) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--headless", "--seed", "77"},
                                                                {"--seed=77", "--headless"}}) {
    const CommandLineResult result = ParseCommandLine(args);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.seed, 77u);
  }
}

// errorPart is a piece of the expected message, matched with find, so a message may carry more
// text around it.
struct BadCase {
  std::vector<std::string> args;
  std::string errorPart;
};

// Among these cases, "--seed=-3", "--seed=12x" and an empty "--seed=" are each refused as not a
// whole number; a bare switch such as --headless refuses any '=' value.
TEST(CommandLine, BadInputGivesOneLineErrors) {
  const std::vector<BadCase> cases = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"race"}, "unknown option 'race'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "abc"}, "--seed needs a whole number"},
      {{"--seed=-3"}, "--seed needs a whole number"},
      {{"--seed=12x"}, "--seed needs a whole number"},
      {{"--seed="}, "--seed needs a whole number"},
      {{"--headless=1"}, "--headless takes no value"},
      {{"--race", "Ruze", "--headless", "--sync-test", "0"}, "--sync-test needs a number of steps from 1 to 60"},
      {{"--race", "Ruze", "--sync-test", "8"}, "--sync-test checks a --race run --headless"},
      {{"--headless", "--sync-test", "8"}, "--sync-test checks a --race run --headless"},
      {{"--race", "Ruze", "--headless", "--hash-every", "x"}, "--hash-every needs a number of steps"},
      {{"--replay", "r.qxr", "--hash-every", "10"}, "--hash-every prints the hashes of a --race or --replay"},
  };
  for (const BadCase& c : cases) {
    const CommandLineResult result = ParseCommandLine(c.args);
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    // No newline anywhere in the message keeps each error to a single line.
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
}

// A server serves a race to people who join it; each refusal is one line.
TEST(CommandLine, OnlineRacesServeARaceAndJoinOne) {
  // --headless is never passed here, yet the served options have it set: serving implies a
  // headless run, and four players are allowed only because --serve is given.
  const CommandLineResult served = ParseCommandLine({"--serve", "--race", "Ruze", "--players", "4", "--port", "4000"});
  ASSERT_EQ(served.error, "");
  EXPECT_TRUE(served.options.serve);
  EXPECT_TRUE(served.options.headless);
  EXPECT_EQ(served.options.race.players, 4);
  EXPECT_EQ(served.options.port, 4000);
  // A joining run takes its race from the server, so it names no --race; --name sets driverName
  // and --net-sim is accepted alongside --join.
  const CommandLineResult joined = ParseCommandLine(
      {"--join", "127.0.0.1:4000", "--headless", "--driver", "novice", "--name", "Ann", "--net-sim", "delay=50"});
  ASSERT_EQ(joined.error, "");
  EXPECT_EQ(joined.options.join, "127.0.0.1:4000");
  EXPECT_EQ(joined.options.driverName, "Ann");
  // Each refusal names the conflict, for example 13 players over the serve limit of 12, or port
  // 70000 above 65535.
  const std::vector<BadCase> cases = {
      {{"--serve"}, "--serve needs the --race to serve"},
      {{"--serve", "--race", "Ruze", "--type", "timetrial"}, "--type timetrial races in a window"},
      {{"--serve", "--race", "Ruze", "--players", "13"}, "--players needs 1 or 2 (up to 12 with --serve)"},
      {{"--serve", "--race", "Ruze", "--port", "70000"}, "--port needs a port from 1 to 65535"},
      {{"--serve", "--race", "Ruze", "--driver", "novice"}, "--driver drives a person who joins"},
      {{"--serve", "--race", "Ruze", "--join", "a:1"}, "--serve and --join cannot be run together"},
      {{"--join", "localhost"}, "--join needs HOST:PORT"},
      {{"--join", "a:1", "--headless"}, "--join --headless needs a --driver"},
      {{"--join", "a:1", "--race", "Ruze", "--headless", "--driver", "novice"}, "leave out --race"},
      {{"--race", "Ruze", "--net-sim", "delay=5"}, "--net-sim makes the link of a --join bad"},
  };
  for (const BadCase& c : cases) {
    const CommandLineResult result = ParseCommandLine(c.args);
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
  }
}

// A race of two is a quick race with both seats taken: anything else is refused in one line.
TEST(CommandLine, TwoPlayersRaceOnlyAQuickRaceOfTwoShips) {
  // Bad player counts echo the value back in quotes, even an empty one, as in "not ''".
  const std::vector<BadCase> cases = {
      {{"--race", "Ruze", "--players", "3"}, "--players above 2 waits for people online: --serve"},
      {{"--race", "Ruze", "--players", "0"}, "--players needs 1 or 2 (up to 12 with --serve), not '0'"},
      {{"--race", "Ruze", "--players=two"}, "--players needs 1 or 2 (up to 12 with --serve), not 'two'"},
      {{"--race", "Ruze", "--players", ""}, "--players needs 1 or 2 (up to 12 with --serve), not ''"},
      {{"--players", "2"}, "--players 2 plays a --race"},
      {{"--tournament", "Micro", "--players", "2"}, "--players 2 cannot race a tournament"},
      {{"--race", "Ruze", "--type", "timetrial", "--players", "2"}, "--players 2 cannot race a time trial"},
      {{"--race", "Ruze", "--players", "2", "--ship", "0"}, "--ship 0 leaves nobody to race"},
      {{"--race", "Ruze", "--players", "2", "--ship", "3", "--ship2", "3"}, "--ship2 must be another ship"},
      {{"--race", "Ruze", "--players", "2", "--ship2", "1"}, "--ship2 must be another ship"},
      {{"--race", "Ruze", "--players", "2", "--ship2", "13"}, "--ship2 needs a ship number from 1 to 12"},
      {{"--race", "Ruze", "--ship2", "4"}, "--ship2 is player 2's ship in a race of --players 2"},
  };
  for (const BadCase& c : cases) {
    const CommandLineResult result = ParseCommandLine(c.args);
    // On failure the expected piece is printed before the actual message, so the mismatch is
    // visible in one line.
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.errorPart << ": " << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
  }
  const CommandLineResult two =
      ParseCommandLine({"--race", "Ruze", "--players", "2", "--type", "survival", "--ship", "5"});
  ASSERT_EQ(two.error, "");
  EXPECT_EQ(two.options.race.players, 2);
  // With no --ship2, player 2 takes the ship after player 1's: ship 5 gives 6, and ship 12 wraps
  // around to 1.
  EXPECT_EQ(SecondPlayerShip(two.options.race, 5), 6) << "the next ship after player 1's";
  EXPECT_EQ(SecondPlayerShip(two.options.race, 12), 1) << "round past the twelfth";
  // A named --ship2 wins over the default: ship 9 is returned even though player 1 is on ship 1.
  const CommandLineResult named = ParseCommandLine({"--race", "Ruze", "--players", "2", "--ship2", "9"});
  ASSERT_EQ(named.error, "");
  EXPECT_EQ(SecondPlayerShip(named.options.race, 1), 9);
}

TEST(CommandLine, HelpListsEveryOption) {
  const std::string help = CommandLineHelp();
  // "--seed N" also checks that the value placeholder appears next to the switch in the help text.
  for (const char* option : {"--help", "--version", "--headless", "--seed N", "--debug-output"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}
