/*
 * Plays a tournament from the menus. It fills a TTournamentCalls with the game's own race,
 * standings, message-box and achievement functions and lets RunTournament drive the tournament
 * through them.
 */
#include "shell/tournament_play.h"

#include "core/window_close.h"
#include "frontend/choose_screens.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "frontend/tournament_info_screen.h"
#include "progress/achievement.h"
#include "progress/tournament.h"
#include "progress/tournament_calls.h"
#include "progress/tournament_run.h"
#include "shell/gui_events.h"
#include "shell/menu_frame.h"
#include "shell/race_start.h"

namespace {

// The standings stay until the player continues; the final win is celebrated.
void WaitForContinue(bool celebrate) {
  // Draws menu frames until ProcessGUIEvents returns 1 or the window is asked to close.
  do {
    MenuFrame(celebrate ? 1 : 0, 1, 0, "");
  } while (ProcessGUIEvents() != 1 && !WindowCloseRequested());
}

}  // namespace

void PlayChosenTournament() {
  const TTournament* tournament = TTournament::Find(SelectedTournamentName());
  if (!tournament) return;
  TTournamentCalls calls;
  calls.runRace = [](const std::string& track) {
    // Once the window is asked to close, every remaining race is abandoned instead of started.
    if (WindowCloseRequested()) {
      AbandonRace();
      return;
    }
    StartRace(track);
  };
  calls.showStandings = [tournament] { return ShowTournamentStandings(tournament->name); };
  calls.waitForContinue = WaitForContinue;
  calls.messageBox = [](const std::string& key) { MessageBox(key, 0); };
  calls.checkAchievement = [](int event) { TAchievement::CheckAchievement(event); };
  calls.updateAchievements = [] { TAchievement::UpdateDatabase(); };
  RunTournament(*tournament, calls);
  SetExitPicture(false);
}
