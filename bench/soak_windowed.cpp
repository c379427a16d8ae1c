// The soak's second phase: the game in its window, played from the start screen through the
// menus into a race and back again and again by a scripted player on the virtual clock.
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_types.h"
#include "menu_robot.h"
#include "platform/clock.h"
#include "platform/input_events.h"
#include "shell/command_line.h"
#include "shell/game_main.h"
#include "soak_lines.h"
#include "track/track.h"

namespace {

constexpr int kEscape = 27;
// After a race the title music fades in before the start screen answers clicks.
constexpr int kSettleFrames = 100;
// Frames of each race from the grid's start: the count-down and a few seconds of racing.
constexpr int kRacingFramesLow = 300, kRacingFramesHigh = 500;

const std::vector<std::string> kRaceTypeButtons = {"pan_chooseracetype/btn_normalrace",
                                                   "pan_chooseracetype/btn_eliminator",
                                                   "pan_chooseracetype/btn_survival"};
const std::vector<std::string> kDifficultyButtons = {"pan_choosedifficulty/btn_easy",
                                                     "pan_choosedifficulty/btn_normal",
                                                     "pan_choosedifficulty/btn_hard"};

const std::string& Pick(std::mt19937_64& rng, const std::vector<std::string>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

// Shoot held until the grid starts, as a player gets the race going.
void StartOnTheGrid(TMenuRobot& robot) {
  robot.Then([] {
    const int shoot = Controls[kControlShoot];
    if (!Track || Track->gridstarttime == 0) {
      EmitInputEvent({kEventKeyDown, shoot, 0, 0});
      return false;
    }
    EmitInputEvent({kEventKeyUp, shoot, 0, 0});
    return true;
  });
}

void Mark(TMenuRobot& robot, const std::string& label) {
  robot.Then([label] {
    PrintMark(label, SettledCounts());
    return true;
  });
}

// One race from the start screen and back to it, left through the pause menu.
void QueueRace(TMenuRobot& robot, std::mt19937_64& rng, int number) {
  const std::string& type = Pick(rng, kRaceTypeButtons);
  const std::string& difficulty = Pick(rng, kDifficultyButtons);
  const int row = std::uniform_int_distribution<int>(0, 999)(rng);
  const int racing = std::uniform_int_distribution<int>(kRacingFramesLow, kRacingFramesHigh)(rng);
  robot.Click("pan_start/btn_quickrace");
  robot.Click(type);
  robot.Click(difficulty);
  robot.WaitForScreen("screen_choosetrack");
  robot.ClickTableRow("pan_choosetrack/tbl_tracks", row);
  robot.Wait(10);
  robot.Click("pan_choosetrack/btn_ok");
  robot.WaitForScreen("screen_chooseship");
  robot.Click("pan_chooseship/btn_ok");
  StartOnTheGrid(robot);
  robot.Then([number, type, difficulty] {
    PrintProgress("race " + std::to_string(number) + " " + (Track ? Track->name : std::string("?")) + " " +
                  type.substr(type.find('/') + 1) + " " + difficulty.substr(difficulty.find('/') + 1));
    return true;
  });
  robot.Wait(racing);
  robot.PressKey(kEscape);
  robot.WaitForScreen("screen_racepaused");
  robot.Click("pan_racepaused/btn_quit");
  robot.AnswerMessage("CMESSAGE_QUITRACE", true);
  robot.WaitForScreen("screen_start");
  robot.Wait(kSettleFrames);
  Mark(robot, "race");
}

}  // namespace

int RunWindowedSoak(int races, unsigned long long seed) {
  const CommandLineResult parsed =
      ParseCommandLine({"--no-vsync", "--no-settings-window", "--seed", std::to_string(seed)});
  if (!parsed.error.empty()) return 1;
  // Every frame moves the clock on by one frame's time, however long it took to draw.
  UseVirtualClock(0);
  std::mt19937_64 rng(seed);
  int finished = 0;
  TMenuRobot robot;
  robot.limitFrames = races * 3000 + 1000;
  robot.WaitForScreen("screen_start");
  robot.Wait(kSettleFrames);
  Mark(robot, "start");
  for (int race = 1; race <= races; ++race) {
    QueueRace(robot, rng, race);
    robot.Then([&finished] { return ++finished, true; });
  }
  robot.Click("pan_exitgame/btn_ExitGame");
  const int status = Main(parsed.options);
  if (status != 0 || !robot.Done()) {
    std::printf("soak stuck: the scripted player stopped at step %d of the script on %s\n", robot.stepsDone, kui_CurrentScreenName().c_str());
    return 1;
  }
  PrintDone(finished, 0);
  return 0;
}
