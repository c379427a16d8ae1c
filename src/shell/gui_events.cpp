#include "shell/gui_events.h"

#include <functional>
#include <map>
#include <string>

#include "core/controls.h"
#include "core/game_db.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/window_close.h"
#include "frontend/achievements_screen.h"
#include "frontend/choose_screens.h"
#include "frontend/editor_screen.h"
#include "frontend/leaderboard_screen.h"
#include "frontend/gui/button.h"
#include "frontend/gui/event.h"
#include "frontend/gui/gui.h"
#include "frontend/message_box.h"
#include "frontend/options_screen.h"
#include "frontend/replays_screen.h"
#include "frontend/screens.h"
#include "frontend/ship_choice.h"
#include "race/car.h"
#include "race/race_control.h"
#include "shell/editor_session.h"
#include "shell/language_change.h"
#include "shell/leaderboard_play.h"
#include "shell/music_player.h"
#include "shell/online_play.h"
#include "shell/race_session.h"
#include "shell/race_start.h"
#include "shell/replay_playback.h"
#include "shell/replay_watch.h"
#include "shell/test_drive.h"
#include "shell/tournament_play.h"
#include "shell/track_check_play.h"
#include "track/track.h"

namespace {

using TAction = std::function<int()>;

// The editor runs inside the start button's action; closing the window there ends the game.
int OpenEditor() {
  LeaveStartScreen();
  StartEditor();
  return WindowCloseRequested() ? 1 : 0;
}

int ChooseRaceType(int type, bool leaderboards) {
  RaceType = type;
  kui_ShowScreen("screen_choosedifficulty");
  ShowGadget("pan_raceinfo/btn_leaderboards", leaderboards);
  return 0;
}

// Alone on the track the difficulty decides nothing: straight on to the track.
int ChooseTimeTrial() {
  RaceType = kRaceTimeTrial;
  RacePlayers = 1;
  ShowGadget("pan_raceinfo/btn_leaderboards", true);
  ChooseDifficulty(kDifficultyNormal);
  return 0;
}

int ShipChosen() {
  TChosenShips ships;
  if (!ConfirmShipChoice(ships)) return 0;
  TCar::ResetCarsAll(1);
  TCar::SetHumanRacers(ships.first, ships.second);
  if (RaceType == kRaceTournament) {
    PlayChosenTournament();
  } else {
    const TSeatedPlayers seated(ships.second ? 2 : 1);
    StartRace(SelectedTrackName());
  }
  // Closing the window in the race ends the game as the start screen's quit does.
  if (WindowCloseRequested()) return 1;
  PlayMusic(-1);
  ShowStartScreen();
  return 0;
}

int QuitFromPause() {
  // A time trial has no end but this: its laps are the race, shown in the results (the lap
  // record and the leaderboard as after any race), and nothing is asked.
  if (RaceType == kRaceTimeTrial) {
    EndTimeTrial();
    return 0;
  }
  if (!MessageBox("CMESSAGE_QUITRACE", 1)) return 0;
  AbandonRace();
  ShowStartScreen();
  return 1;
}

// A replay of an older version or of a changed track is refused with its reason, never run
// as a different race.
int WatchSelectedReplay() {
  const TReplayEntry* entry = SelectedReplay();
  if (!entry) return 0;
  const std::string refused = ReplayMismatch(entry->replay);
  if (!refused.empty()) {
    Log("Replay refused (" + refused + "): " + entry->path);
    MessageBox("CMESSAGE_REPLAYREFUSED", 0, refused);
    return 0;
  }
  const TReplay replay = entry->replay;
  WatchReplay(replay);
  if (WindowCloseRequested()) return 1;
  PlayMusic(-1);
  ShowReplaysScreen();
  return 0;
}

// "Race this ghost": a time trial on the browsed track against the row's ghost, in the
// ghost's own ship, so that only the driving differs.
int RaceLeaderboardGhost() {
  TGhostLap ghost;
  if (!FetchSelectedGhost(ghost)) return 0;
  Difficulty = kDifficultyNormal;
  CreateShipsOnce();
  TCar::RaceAllShips();
  TCar::ResetCarsAll(1);
  TCar::SetHumanRacer(ghost.ship, 0);
  StartTimeTrial(ghost.track, ghost);
  if (WindowCloseRequested()) return 1;
  PlayMusic(-1);
  ShowStartScreen();
  return 0;
}

int LeaderboardOk() {
  if (Track && Track->mode == kModeIdle) {
    ShowStartScreen();
    return 0;
  }
  QuitRace();
  return 1;
}

// A list box of the options chose an item: handled as the panel's other changes are.
int OptionChosen(const char* path) {
  if (const kui_TGadget* box = kui_FindGadget(path)) OptionsAction(*box);
  return 0;
}

const std::map<std::string, TAction>& Actions() {
  static const std::map<std::string, TAction> actions = {
      {"pan_start/btn_tournament",
       [] {
         LeaveStartScreen();
         RaceType = kRaceTournament;
         RacePlayers = 1;
         kui_ShowScreen("screen_choosedifficulty");
         ShowGadget("pan_raceinfo/btn_leaderboards", true);
         return 0;
       }},
      {"pan_start/btn_quickrace",
       [] {
         LeaveStartScreen();
         ShowRaceTypeScreen();
         return 0;
       }},
      {"pan_start/btn_options",
       [] {
         LeaveStartScreen();
         OpenOptions();
         return 0;
       }},
      {"pan_start/btn_achievements", [] { return LeaveStartScreen(), ShowAchievementsScreen(), 0; }},
      {"pan_start/btn_leaderboards", ShowLeaderboardsFromStart},
      {"pan_start/btn_editor", OpenEditor},
      {"pan_start/btn_replays", [] { return LeaveStartScreen(), ShowReplaysScreen(), 0; }},
      {"pan_start/btn_online", OpenOnlineScreen},
      {"pan_online/btn_join", JoinSelectedServer},
      {"pan_online/tbl_servers", [] { return 0; }},
      {"pan_online/btn_refresh", RefreshOnlineServers},
      {"pan_online/btn_joinaddress", JoinServerByAddress},
      {"pan_online/btn_host", OpenHostForm},
      {"pan_online/btn_continue", [] { return ShowStartScreen(), 0; }},
      {"pan_onlinehost/btn_start", StartHosting},
      {"pan_onlinehost/btn_continue", [] { return OnlineBack(), 0; }},
      {"pan_onlinelobby/btn_ready", ToggleOnlineReady},
      {"pan_onlinelobby/btn_say", SayInLobby},
      {"pan_onlinelobby/btn_leave", LeaveLobby},
      {"pan_replays/btn_watch", WatchSelectedReplay},
      {"pan_replays/btn_keep", [] { return ToggleKeepSelectedReplay(), 0; }},
      {"pan_replays/btn_delete", [] { return DeleteSelectedReplay(), 0; }},
      {"pan_replays/btn_continue", [] { return ShowStartScreen(), 0; }},
      {"pan_racepaused/btn_replay", [] { return WatchRaceSoFar(), 0; }},
      {"pan_raceinfo/btn_replay", [] { return WatchRaceSoFar(), 0; }},
      {"pan_chooseracetype/btn_normalrace", [] { return ChooseRaceType(kRaceNormal, true); }},
      {"pan_chooseracetype/btn_eliminator", [] { return ChooseRaceType(kRaceEliminator, false); }},
      {"pan_chooseracetype/btn_survival", [] { return ChooseRaceType(kRaceSurvival, false); }},
      {"pan_chooseracetype/btn_timetrial", ChooseTimeTrial},
      {"pan_chooseracetype/btn_players", [] { return ToggleRacePlayers(), 0; }},
      {"pan_choosedifficulty/btn_easy", [] { return ChooseDifficulty(kDifficultyEasy), 0; }},
      {"pan_choosedifficulty/btn_normal", [] { return ChooseDifficulty(kDifficultyNormal), 0; }},
      {"pan_choosedifficulty/btn_hard", [] { return ChooseDifficulty(kDifficultyHard), 0; }},
      {"pan_choosetrack/tbl_tracks", [] { return PreviewSelectedTrack(), 0; }},
      {"pan_choosetrack/btn_ok", [] { return ChooseTrackOk(), 0; }},
      {"pan_choosetournament/btn_ok", [] { return ChooseTournamentOk(), 0; }},
      {"pan_chooseship/btn_ok", ShipChosen},
      {"pan_racepaused/btn_continue", [] { return PauseRace(), 0; }},
      {"pan_racepaused/btn_options", [] { return OpenOptions(), 0; }},
      {"pan_options/btn_left", [] { return CaptureControl(kControlLeft), 0; }},
      {"pan_options/btn_right", [] { return CaptureControl(kControlRight), 0; }},
      {"pan_options/btn_up", [] { return CaptureControl(kControlAccelerate), 0; }},
      {"pan_options/btn_down", [] { return CaptureControl(kControlBrake), 0; }},
      {"pan_options/btn_pause", [] { return CaptureControl(kControlPause), 0; }},
      {"pan_options/btn_shoot", [] { return CaptureControl(kControlShoot), 0; }},
      {"pan_options/btn_left2", [] { return CaptureControl(kControlLeft, 2), 0; }},
      {"pan_options/btn_right2", [] { return CaptureControl(kControlRight, 2), 0; }},
      {"pan_options/btn_up2", [] { return CaptureControl(kControlAccelerate, 2), 0; }},
      {"pan_options/btn_down2", [] { return CaptureControl(kControlBrake, 2), 0; }},
      {"pan_options/btn_pause2", [] { return CaptureControl(kControlPause, 2), 0; }},
      {"pan_options/btn_shoot2", [] { return CaptureControl(kControlShoot, 2), 0; }},
      {"pan_options/btn_ok", [] { return ConfirmOptions(), 0; }},
      {"pan_options/cmb_language", [] { return RestartInLanguage(OptionsLanguage()); }},
      {"pan_options/btn_reset", [] { return AskResetProgress(), 0; }},
      {"pan_options/cmb_res", [] { return OptionChosen("pan_options/cmb_res"); }},
      {"pan_options/cmb_screen", [] { return OptionChosen("pan_options/cmb_screen"); }},
      {"pan_options/cmb_detail", [] { return OptionChosen("pan_options/cmb_detail"); }},
      {"pan_racepaused/btn_quit", QuitFromPause},
      {"pan_raceinfo/btn_leaderboards", ShowAfterRaceLeaderboard},
      // An online race's results settle nothing here: its Continue only leaves it.
      {"pan_raceinfo/btn_continue", [] { return OnlineRaceRunning() ? 1 : (QuitRace(), 1); }},
      {"pan_tournamentinfo/btn_continue", [] { return 1; }},
      {"pan_leaderboard/btn_ok", LeaderboardOk},
      {"pan_leaderboard/btn_refresh", LeaderboardRefresh},
      {"pan_leaderboard/btn_upload", LeaderboardUpload},
      {"pan_leaderboard/btn_raceghost", RaceLeaderboardGhost},
      {"pan_achievements/btn_continue", [] { return ShowStartScreen(), 0; }},
      // The track check.
      {"pan_editorcheck/btn_checktrack", CheckEditedTrack},
      // The track editor's menu.
      {"pan_editornewtrack/btn_newtrack", [] { return EditorNewTrack(), 0; }},
      {"pan_editorcontrols/btn_base", [] { return EditorColour(), 0; }},
      {"pan_editorcontrols/btn_track", [] { return EditorTool(kLayerTrack), 0; }},
      {"pan_editorcontrols/btn_objects", [] { return EditorTool(kLayerObjects), 0; }},
      {"pan_editorcontrols/btn_checkp", [] { return EditorTool(kLayerCheckPoints), 0; }},
      {"pan_editorcontrols/btn_racing", [] { return EditorTool(kLayerRacingLine), 0; }},
      {"pan_editorcontrols/btn_pit", [] { return EditorTool(kLayerPitLane), 0; }},
      {"pan_editorcontrols/btn_walls", [] { return EditorTool(kLayerWalls), 0; }},
      {"pan_editorloadtrack/btn_loadtrack", [] { return EditorLoadTrack(), 0; }},
      {"pan_editorloadtrack/btn_deletetrack", [] { return EditorDeleteTrack(), 0; }},
      {"pan_editorsavetrack/btn_savetrack", [] { return EditorSaveTrack(), 0; }},
      {"pan_editorcontinue/btn_continue", [] { return EditorContinue(), 0; }},
      {"pan_editorexit/btn_exit", EditorExit},
      {"pan_editortestdrive/btn_testdrive", [] { return StartTestDrive(), 0; }},
  };
  return actions;
}

int Select(kui_TGadget* source) {
  PlayClick();
  if (!source) return 0;
  if (source == ExitButton) return ExitPressGoesAhead(kui_EventByKey()) ? BackOrQuit() : 0;
  // The toolkit's own path lookup names the gadget, the way the skin spells it or not.
  for (const auto& [path, action] : Actions()) {
    if (kui_FindGadget(path) != source) continue;
    Log("Select: " + path);
    return action();
  }
  return 0;
}

// Check boxes and sliders report changes as actions; so does a text field left by Enter, which
// sends the lobby's chat line and joins the address typed.
void Act(const kui_TGadget* source) {
  if (!source) return;
  if (source->gParent && source->gParent == kui_GUI::GetPanel("pan_options")) OptionsAction(*source);
  if (kui_EventData() != 1) return;
  if (source == kui_FindGadget("pan_onlinelobby/txt_chat")) SayInLobby();
  if (source == kui_FindGadget("pan_online/txt_address")) JoinServerByAddress();
}

}  // namespace

int ProcessGUIEvents() {
  int result = 0;
  while (kui_PollEvent() != 0) {
    const int id = kui_EventID();
    if (id == KUI_EVENT_GADGETOPEN || id == KUI_EVENT_GADGETCLOSE) PlayOpen();
    if (id == KUI_EVENT_GADGETSELECT) result = Select(kui_EventSource());
    if (id == KUI_EVENT_GADGETACTION) Act(kui_EventSource());
  }
  return result;
}

int BackOrQuit() {
  kui_ClearEvents();
  const std::string screen = kui_CurrentScreenName();
  int result = 0;
  if (screen == "screen_options" && Track && Track->mode == kModePaused) {
    kui_ShowScreen("screen_racepaused");
  } else if (screen == "screen_editor") {
    // The back arrow leaves the editor as its exit button does, asking first.
    result = EditorExit();
  } else if (screen == "screen_chooseship" && ShipChoiceBack()) {
    // Player 2's pass goes back to player 1's.
  } else if (OnlineBack()) {
    // The lobby leaves its server, the host's form goes back to the list.
  } else if (screen == "screen_start") {
    CloseGameDb();
    result = 1;
  } else {
    // Every other screen shows the back picture, and it leads back to the start.
    ShowStartScreen();
  }
  Log("ExitButton");
  return result;
}
