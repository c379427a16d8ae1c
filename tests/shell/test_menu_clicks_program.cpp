// The built game under a real X display, played with real mouse clicks held for 100 ms as a
// person clicks: from the start screen into a quick race, the results, and back to the start
// screen, whose quit button ends the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_game.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the game with $ARGS, waits for its window, and defines click and key helpers that
// act on the window at points of the 800 x 600 layout of the skin.
constexpr const char* kPrelude = R"SH(
set -u
cd "$GAME_DIR"
ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy ./Quorvex $ARGS > "$LOG" 2>&1 &
game=$!
window() { W=$(xdotool search --sync --name '^Quorvex$' | head -1); }
click() { xdotool mousemove --window "$W" "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
key() { xdotool keydown --window "$W" "$1"; sleep 0.15; xdotool keyup --window "$W" "$1"; sleep "$2"; }
started() { until grep -q 'LoadOptions' "$LOG"; do kill -0 $game 2>/dev/null || return; sleep 0.2; done; sleep 1; }
count() { grep -c -- "$1" "$LOG"; }
# Waits (up to a minute) until the log holds more lines matching $1 than $2.
waitlog() { for i in $(seq 300); do [ "$(count "$1")" -gt "$2" ] && return; sleep 0.2; done; }
# Clicks until the game logs the gadget's selection, so a loaded machine cannot lose a click.
choose() {
  before=$(count "Select: $1")
  for try in 1 2 3 4 5; do
    click "$2" "$3" 0
    for i in $(seq 20); do [ "$(count "Select: $1")" -gt "$before" ] && return; sleep 0.2; done
  done
}
window
)SH";

// The game is given ten seconds to end by itself, then asked to close as a desktop does.
constexpr const char* kEpilogue = R"SH(
for i in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.2; done
kill $game 2>/dev/null
wait $game
echo "status $?"
)SH";

std::string ReadLog(const TempFolder& home) { return ReadText(home.path() + "game.log"); }

RunResult RunScript(const TempFolder& home, const std::string& args, const std::string& steps) {
  home.Write("clicks.sh", std::string(kPrelude) + steps + kEpilogue);
  return RunCommand("GAME_DIR='" + std::string(QX_GAME_DIR) + "' LOG='" + home.path() + "game.log' XDG_DATA_HOME='" +
                    home.path() + "' ARGS='" + args + "' bash '" + home.path() + "clicks.sh'");
}

bool CanClick() { return std::getenv("DISPLAY") && RunCommand("command -v xdotool").status == 0; }

TEST(MenuClicksProgram, FromTheStartScreenIntoARaceAndBackWithRealClicks) {
  if (!CanClick()) GTEST_SKIP() << "no display or no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini",
             "screenw=800\nscreenh=600\nfullscreen=0\nlanguage=en\ndetail=0\ndebug=1\n");
  const RunResult run = RunScript(home, "--no-settings-window", R"SH(
started
choose pan_start/btn_quickrace 400 170
choose pan_chooseracetype/btn_normalrace 400 246
choose pan_choosedifficulty/btn_easy 400 251
choose pan_choosetrack/btn_ok 190 528
choose pan_chooseship/btn_ok 670 528
# Shoot held through the music's "Press Shoot" until the race engine runs.
xdotool keydown --window "$W" x; waitlog '^RaceEngine' 0; xdotool keyup --window "$W" x
sleep 1
key ctrl+d 0        # the debug key: the player's ship explodes, the results follow
waitlog 'Results shown' 0
sleep 0.5
choose pan_raceinfo/btn_continue 638 530
waitlog 'RaceEngine Finished' 0
# The start screen's quit button, once the title music has faded in.
for try in 1 2 3 4 5 6; do sleep 2; kill -0 $game 2>/dev/null || break; click 20 20 0; done
)SH");
  const std::string output = ReadLog(home);
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  const size_t race = output.find("Race:Test_Track");
  const size_t finish = output.find("Finish Race", race == std::string::npos ? 0 : race);
  const size_t exit = output.find("ExitButton", finish == std::string::npos ? 0 : finish);
  EXPECT_NE(race, std::string::npos) << "the race did not start";
  EXPECT_NE(finish, std::string::npos) << "the results were not continued from";
  EXPECT_NE(exit, std::string::npos) << "the start screen's quit button was not reached";
  EXPECT_NE(output.find("End Program", exit == std::string::npos ? 0 : exit), std::string::npos);
}

// The real start: the settings window, Enter, the splash and the loading bar, the start
// screen; the desktop's close request then ends the game cleanly.
TEST(MenuClicksProgram, EnterInTheSettingsWindowStartsTheGameAndTheCloseButtonEndsIt) {
  if (!CanClick()) GTEST_SKIP() << "no display or no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini", "fullscreen=0\nlanguage=en\ndebug=1\n");
  const RunResult run = RunScript(home, "", R"SH(
key Return 0
started
kill $game          # the desktop's close request
)SH");
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  const std::string output = ReadLog(home);
  EXPECT_NE(output.find("LoadOptions"), std::string::npos) << "the game did not start";
  EXPECT_NE(output.find("End Program"), std::string::npos);
  const std::string settings = home.Read("Quorvex/Settings/Settings.ini");
  EXPECT_NE(settings.find("screenw="), std::string::npos) << "the window's choice is written: " << settings;
  EXPECT_NE(settings.find("fullscreen=0"), std::string::npos) << settings;
}

// Picking another language writes Settings.ini and starts the program afresh, in that language.
// The window opens in the language --lang asks for, and the restart leaves --lang behind, so
// that the language picked is the one the game starts in.
TEST(MenuClicksProgram, ANewLanguageInTheSettingsWindowRestartsTheProgramInIt) {
  if (!CanClick()) GTEST_SKIP() << "no display or no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini", "fullscreen=0\nlanguage=en\ndebug=1\n");
  const RunResult run = RunScript(home, "--lang fr", R"SH(
# The language list (Deutsch, English, Francais), opened and Deutsch picked, until the game
# says it restarts: a loaded machine may miss a click.
for try in 1 2 3 4; do
  sleep 1.5
  click 370 138 1
  click 300 171 0
  for i in $(seq 20); do [ "$(count 'Language changed')" -gt 0 ] && break 2; sleep 0.2; done
done
waitlog 'Language changed: restarting' 0
waitlog 'Save folder' 1
echo "restarted as: $(tr '\0' ' ' < /proc/$game/cmdline)"
sleep 1.5
window
key Escape 1
)SH");
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  EXPECT_NE(home.Read("Quorvex/Settings/Settings.ini").find("language=de"), std::string::npos);
  const std::string output = ReadLog(home);
  const size_t restart = output.find("Language changed: restarting");
  ASSERT_NE(restart, std::string::npos) << output;
  EXPECT_NE(output.find("Save folder", restart), std::string::npos) << "the program started again";
  EXPECT_LT(output.find("Settings window language: fr"), restart) << output;
  EXPECT_NE(output.find("Settings window language: de", restart), std::string::npos) << output;
  EXPECT_NE(run.output.find("restarted as: ./Quorvex \n"), std::string::npos) << run.output;
  EXPECT_EQ(output.find("LoadOptions"), std::string::npos) << "the game itself never started";
}

TEST(MenuClicksProgram, EscapeInTheSettingsWindowEndsTheProgram) {
  if (!CanClick()) GTEST_SKIP() << "no display or no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini", "fullscreen=0\nlanguage=en\ndebug=1\n");
  const RunResult run = RunScript(home, "", "key Escape 1\n");
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  const std::string output = ReadLog(home);
  EXPECT_EQ(output.find("LoadOptions"), std::string::npos) << "the game must not start";
  EXPECT_EQ(home.Read("Quorvex/Settings/Settings.ini"), "fullscreen=0\nlanguage=en\ndebug=1\n");
}

// Online from a window: --join opens the game in the server's lobby, a real click says ready,
// the race starts in the window with a scripted person on another program, and Escape twice
// leaves it: the server's computer drives the ship home and the race ends for everyone else.
TEST(MenuClicksProgram, AJoinedPersonReadiesRacesAndLeavesTheShipToTheComputer) {
  if (!CanClick()) GTEST_SKIP() << "no display or no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini",
             "screenw=800\nscreenh=600\nfullscreen=0\nlanguage=en\ndetail=0\ndebug=1\n");
  const std::string port = std::to_string(20000 + (getpid() + 11) % 20000);
  const RunResult run = RunScript(home, "--no-settings-window --name Win --join 127.0.0.1:" + port, R"SH(
XDG_DATA_HOME="$XDG_DATA_HOME/server" timeout 120 ./Quorvex --serve --race Test_Track --players 2 --laps 1 \
  --port )SH" + port + R"SH( > "$XDG_DATA_HOME/server.out" 2>&1 &
server=$!
started
waitlog 'Online: joined' 0
XDG_DATA_HOME="$XDG_DATA_HOME/bo" timeout 120 ./Quorvex --join 127.0.0.1:)SH" + port + R"SH( --headless \
  --driver steady --name Bo > "$XDG_DATA_HOME/bo.out" 2>&1 &
choose pan_onlinelobby/btn_ready 120 530
waitlog 'Online: the race starts' 0
sleep 8
key Escape 0.3
key Escape 1
waitlog 'Online: the server list did not come' 0
wait $server
echo "server status $?"
kill $game          # the desktop's close request
)SH");
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("server status 0"), std::string::npos) << run.output;
  const std::string server = home.Read("server.out");
  EXPECT_NE(server.find("(Win) left; the computer drives their ship"), std::string::npos) << server;
  EXPECT_NE(server.find("P1: Win on "), std::string::npos) << server;
  EXPECT_NE(server.find("Desyncs: 0"), std::string::npos) << server;
  const std::string output = ReadLog(home);
  EXPECT_NE(output.find("Select: pan_onlinelobby/btn_ready"), std::string::npos) << output;
  EXPECT_NE(output.find("End Program"), std::string::npos) << output;
}

}  // namespace
