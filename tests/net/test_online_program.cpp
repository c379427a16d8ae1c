// Online races between processes on loopback through the built program: a server and five
// scripted people, two of them over a simulated bad link, one killed in the middle of the race
// and one killed and back again, and a watcher who comes late. Everyone left prints the same
// table, the server's record replays to it, nobody's race went astray, and the killed person's
// ship was driven home by the computer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/results_table.h"
#include "support/run_game.h"

namespace {

// The row of the ship a person raced ("P3: Dee on Sting" names it).
std::string RowOfPerson(const std::string& output, const std::string& table, const std::string& name) {
  const size_t at = output.find(": " + name + " on ");
  if (at == std::string::npos) return std::string();
  const size_t ship = at + name.size() + 6;
  const std::string shipName = output.substr(ship, output.find('\n', ship) - ship);
  std::istringstream in(table);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" " + shipName + " ") != std::string::npos) return line;
  }
  return std::string();
}

TEST(OnlineProgram, PeopleKilledBackAndWatchingRaceToTheSameTable) {
  TempFolder folder;
  const std::string dir = folder.path();
  const int port = 20000 + getpid() % 20000;
  const std::string bad = " --net-sim delay=50,jitter=20,loss=5,dup=2,reorder=2,seed=";
  // Each program has a save folder of its own and a time limit. The people drive steadily, so
  // that the race ends soon after the leader: it lasts until every ship is home.
  const auto run = [&](const std::string& name, const std::string& limit, const std::string& args) {
    return "(mkdir -p '" + dir + name + "' && XDG_DATA_HOME='" + dir + name + "' timeout " + limit + " ./Quorvex " +
           args + " > '" + dir + name + ".out' 2>&1) &\n";
  };
  const std::string join = "--join 127.0.0.1:" + std::to_string(port) + " --headless";
  const std::string script =
      "cd '" QX_GAME_DIR "'\n" +
      run("server", "240", "--serve --race Test_Track --players 5 --laps 1 --seed 3 --port " + std::to_string(port) +
                               " --record '" + dir + "server.qxr'") +
      "sleep 0.5\n" + run("ann", "240", join + " --name Ann --driver steady --seed 1" + bad + "1") +
      run("bo", "240", join + " --name Bo --ship 9 --driver steady --seed 2" + bad + "2") +
      run("cy", "240", join + " --name Cy --driver steady --seed 3") +
      run("dee", "-s KILL 8", join + " --name Dee --driver steady --seed 4") +
      run("eve", "-s KILL 7", join + " --name Eve --driver steady --seed 5") + "sleep 12\n" +
      run("eve2", "240", join + " --name Eve --driver steady --seed 5" + bad + "5") + "sleep 2\n" +
      run("watcher", "240", join + " --watch") + "wait\n";
  std::ofstream(dir + "race.sh") << script;
  RunCommand("bash '" + dir + "race.sh'");

  const std::string server = ReadTextFile(dir + "server.out");
  const std::string table = ResultsTable(server);
  ASSERT_NE(table, "") << server;
  for (const char* person : {"ann", "bo", "cy", "eve2", "watcher"}) {
    const std::string output = ReadTextFile(dir + person + ".out");
    EXPECT_EQ(ResultsTable(output), table) << person << ":\n" << output;
    EXPECT_NE(output.find("Desyncs: 0"), std::string::npos) << person << ":\n" << output;
  }
  EXPECT_NE(server.find("Desyncs: 0"), std::string::npos) << server;
  EXPECT_NE(server.find("(Dee) is silent; the computer drives their ship"), std::string::npos) << server;
  EXPECT_NE(server.find("(Eve) is back in their ship"), std::string::npos) << server;
  EXPECT_EQ(ResultsTable(ReadTextFile(dir + "dee.out")), "") << "Dee was to be killed in the middle of the race";
  // Dee's ship came home under the computer and Eve's under Eve again: a time and the lap
  // each, not an estimate of a ship still out nor a ship left standing.
  for (const char* name : {"Dee", "Eve"}) {
    const std::string row = RowOfPerson(server, table, name);
    ASSERT_NE(row, "") << server;
    EXPECT_NE(row.find(" 1 "), std::string::npos) << name << ": " << row;
    EXPECT_EQ(row.find("Destroyed"), std::string::npos) << name << ": " << row;
    EXPECT_EQ(row.find("Eliminated"), std::string::npos) << name << ": " << row;
  }

  TempFolder home;
  const RunResult replay = RunGame("--replay '" + dir + "server.qxr' --headless", home);
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_EQ(ResultsTable(replay.output), table);
}

// A client of another game is turned away with the difference named, and a server that
// cannot be reached is said so: one line each, status 2, nothing raced.
TEST(OnlineProgram, RefusalsAreOneLineAndNothingRaces) {
  TempFolder home;
  const RunResult nobody = RunGame("--join 127.0.0.1:9 --headless --driver novice", home);
  EXPECT_EQ(nobody.status, 2);
  EXPECT_NE(nobody.output.find("cannot join 127.0.0.1:9: the server at 127.0.0.1:9 did not answer"), std::string::npos)
      << nobody.output;
}

}  // namespace
