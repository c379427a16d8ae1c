// The built game under a real X display, played with real mouse clicks held for 100 ms as a
// person clicks: from the start screen into a quick race, the results, and back to the start
// screen, whose quit button ends the game.
#include <gtest/gtest.h>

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

// Clicks at points of the 800 x 600 window (the skin's layout), keys by name, and waits.
constexpr const char* kScript = R"(
set -u
cd "$GAME_DIR"
ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0 SDL_AUDIODRIVER=dummy ./Quorvex > "$LOG" 2>&1 &
game=$!
W=$(xdotool search --sync --name '^Quorvex$' | head -1)
click() { xdotool mousemove --window "$W" "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
key() { xdotool keydown --window "$W" "$1"; sleep 0.15; xdotool keyup --window "$W" "$1"; sleep "$2"; }
until grep -q 'Create message\|LoadOptions' "$LOG"; do sleep 0.2; done
sleep 1
click 400 191 1     # Quick Race
click 400 246 1     # Normal Race
click 400 251 1.5   # Easy
click 190 528 1     # Continue
click 670 528 3     # Race!
key x 8             # Shoot, through the music's fade
key ctrl+d 5        # the debug key: the player's ship explodes, the results follow
click 638 530 4     # Continue
click 20 20 2       # the start screen's quit button
for i in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.2; done
kill $game 2>/dev/null
wait $game
echo "status $?"
)";

TEST(MenuClicksProgram, FromTheStartScreenIntoARaceAndBackWithRealClicks) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  if (RunCommand("command -v xdotool").status != 0) GTEST_SKIP() << "no xdotool";
  TempFolder home;
  home.Write("Quorvex/Settings/Settings.ini",
             "screenw=800\nscreenh=600\nfullscreen=0\nlanguage=en\ndetail=0\ndebug=1\n");
  const std::string log = home.path() + "game.log";
  home.Write("clicks.sh", kScript);
  const RunResult run = RunCommand("GAME_DIR='" + std::string(QX_GAME_DIR) + "' LOG='" + log + "' XDG_DATA_HOME='" +
                                   home.path() + "' bash '" + home.path() + "clicks.sh'");
  const std::string output = ReadText(log);
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  const size_t race = output.find("Race:Test_Track");
  const size_t finish = output.find("Finish Race", race == std::string::npos ? 0 : race);
  const size_t exit = output.find("ExitButton", finish == std::string::npos ? 0 : finish);
  EXPECT_NE(race, std::string::npos) << "the race did not start";
  EXPECT_NE(finish, std::string::npos) << "the results were not continued from";
  EXPECT_NE(exit, std::string::npos) << "the start screen's quit button was not reached";
  EXPECT_NE(output.find("End Program", exit == std::string::npos ? 0 : exit), std::string::npos);
}

}  // namespace
