#include "frontend/leaderboard_screen.h"

#include <functional>
#include <utility>

#include "core/log.h"
#include "core/name_rules.h"
#include "frontend/gui/button.h"
#include "frontend/gui/gui.h"
#include "frontend/gui/label.h"
#include "frontend/gui/table.h"
#include "frontend/message_box.h"
#include "frontend/screens.h"
#include "locale/locale.h"
#include "progress/ghost_exchange.h"
#include "progress/ghost_library.h"
#include "progress/leaderboard_client.h"
#include "progress/leaderboard_request.h"
#include "race/car.h"
#include "race/format_time.h"
#include "race/race.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

int Mode = kLeaderboardBrowse;
// The track the browsing screen shows.
std::string BrowsedTrack;
TLeaderboardBrowser Browser;

kui_TTable* Table() { return FindGadget<kui_TTable>("pan_leaderboard/tbl_leaderboard"); }

void SetLabel(const std::string& text) {
  if (auto* label = FindGadget<kui_TLabel>("pan_leaderboard/lbl_time")) label->SetText(text);
}

void SetButtons(const std::string& refresh, const std::string& upload) {
  if (auto* button = FindGadget<kui_TButton>("pan_leaderboard/btn_refresh")) button->SetText(refresh);
  if (auto* button = FindGadget<kui_TButton>("pan_leaderboard/btn_upload")) button->SetText(upload);
}

std::string CurrentTrack() { return Track ? Track->name : std::string(); }

// Player 1's lap: in a race of two the leaderboard stays player 1's.
int PlayerBestLap() {
  const TCar* player = TCar::SelectPlayerCar(1);
  return player ? player->bestlaptime : 0;
}

// The request blocks for up to the time-out: the screen says so before it does.
void ShowConnecting(kui_TTable& table) {
  table.ClearItems();
  table.AddItem({"", TLocale::getText("Connecting")});
  ScreenFrame();
}

kui_TTable* WeeklyTable() { return FindGadget<kui_TTable>("pan_leaderboard/tbl_weekly"); }

void FillTable(kui_TTable& table, const TLeaderboardTable& rows);

// The "This week" board beside the all-time one: the week's track and its times; the player's
// name, when given, selected.
void RetrieveWeekly(const std::string& highlight) {
  kui_TTable* table = WeeklyTable();
  auto* label = FindGadget<kui_TLabel>("pan_leaderboard/lbl_week");
  if (!table || !label) return;
  const TWeeklyFetch fetch = FetchWeekly(LeaderboardAddress(), highlight);
  table->ClearItems();
  label->SetText(TLocale::getText("This week") + (fetch.track.empty() ? std::string() : ": " + fetch.track));
  if (!fetch.connected) {
    table->AddItem({"", TLocale::getText("CMESSAGE_CANNOTCONNECT")});
  } else if (fetch.answered()) {
    FillTable(*table, fetch.table);
  } else if (fetch.status != 404) {
    table->AddItem({"", TLocale::getText("CMESSAGE_LEADERBOARDERROR")});
  }
}

void FillTable(kui_TTable& table, const TLeaderboardTable& rows) {
  for (const TLeaderboardRow& row : rows.rows) {
    table.AddItem({std::to_string(row.rank), row.name, FormatTime(row.laptime, 0)});
  }
  if (rows.selected >= 0) table.SelectItem(rows.selected);
}

// The typed name, cut to its 12 characters; empty when the player left the box with Escape
// or cannot upload the name.
std::string AskDriverName() {
  if (!MessageBox("CMESSAGE_UPLOADNAME", 0, "", "", "", 1)) return std::string();
  const std::string name = CutDriverName(MessageBoxFieldText());
  const TNameProblem problem = DriverNameProblem(name);
  if (problem == TNameProblem::kTooShort) {
    MessageBox("CMESSAGE_NAMETOOSHORT", 0);
    return std::string();
  }
  if (problem != TNameProblem::kNone) {
    Log("Leaderboard name refused: " + name);
    MessageBox("CMESSAGE_NAMEBADCHARACTER", 0);
    return std::string();
  }
  return name;
}

// The ghost of the time just uploaded goes along when it is the time-trial lap kept here.
void SubmitOwnGhost(const std::string& name, const std::string& track, int laptime) {
  const std::optional<TGhostLap> ghost = LoadGhost(track, TrackFileChecksum(track));
  if (!ghost || ghost->laptime != laptime) return;
  const TLeaderboardReply reply = SubmitGhost(LeaderboardAddress(), name, *ghost);
  if (!GhostSubmitted(reply)) Log("The ghost of the time was not kept by the service", kLogError);
}

std::function<std::string()>& ReplaySource() {
  static std::function<std::string()> source;
  return source;
}

// The service's reason for refusing an upload ("Refused: " and one line), empty for anything
// else (no connection, a broken service).
std::string RefusalReason(const TLeaderboardReply& reply) {
  constexpr const char* kPrefix = "Refused: ";
  if (!reply.connected || reply.status < 400 || reply.text.rfind(kPrefix, 0) != 0) return std::string();
  return AnswerForLog(reply.text.substr(std::string(kPrefix).size()));
}

}  // namespace

int SetUpLeaderboardScreen(const std::string& track) {
  Log("SetUpScreen_Leaderboards");
  kui_ShowScreen("screen_leaderboards");
  // A ghost is raced from the browsing screen, between races.
  ShowGadget("pan_leaderboard/btn_raceghost", !track.empty());
  if (track.empty()) {
    Mode = kLeaderboardAfterRace;
    SetButtons(TLocale::getText("Refresh"), TLocale::getText("Upload"));
    SetLabel(TLocale::getText("Your Time") + ": " + FormatTime(PlayerBestLap(), 0));
    RetrieveLeaderboard(CurrentTrack(), "");
    RetrieveWeekly("");
    return 0;
  }
  Mode = kLeaderboardBrowse;
  BrowsedTrack = track;
  SetButtons("<<", ">>");
  SetLabel(track);
  RetrieveLeaderboard(track, "");
  RetrieveWeekly("");
  return 0;
}

int RetrieveLeaderboard(const std::string& track, const std::string& highlight) {
  kui_TTable* table = Table();
  if (!table) return 0;
  ShowConnecting(*table);
  const TLeaderboardFetch fetch = FetchLeaderboard(LeaderboardAddress(), track, highlight);
  table->ClearItems();
  if (!fetch.connected) {
    table->AddItem({"", TLocale::getText("CMESSAGE_CANNOTCONNECT")});
    return 0;
  }
  // The service is there but broken or refusing: not an empty board, and not a lost line.
  if (!fetch.answered()) {
    table->AddItem({"", TLocale::getText("CMESSAGE_LEADERBOARDERROR")});
    return 0;
  }
  FillTable(*table, fetch.table);
  return fetch.table.complete ? 1 : 0;
}

void SetRaceReplaySource(std::function<std::string()> source) { ReplaySource() = std::move(source); }

int SubmitTime() {
  // Laps driven with the assist stay in the save folder's records, marked, and are never sent.
  if (Race().settings.assist) {
    Log("Leaderboard upload skipped: the lap was driven with the assist");
    MessageBox("CMESSAGE_ASSISTNOTUPLOADED", 0);
    return 0;
  }
  const std::string name = AskDriverName();
  if (name.empty()) return 0;
  const std::string track = CurrentTrack();
  const std::string replay = ReplaySource() ? ReplaySource()() : std::string();
  const TLeaderboardReply reply = replay.empty()
                                      ? SubmitLapTime(LeaderboardAddress(), name, track, PlayerBestLap())
                                      : SubmitVerifiedLap(LeaderboardAddress(), name, track, PlayerBestLap(), replay);
  if (TimeSubmitted(reply)) {
    // A verified lap's ghost is made by the service from the replay.
    if (replay.empty()) SubmitOwnGhost(name, track, PlayerBestLap());
    const int whole = RetrieveLeaderboard(track, name);
    RetrieveWeekly(name);
    if (whole == 1) MessageBox("CMESSAGE_LEADERBOARDSUBMITTED", 0);
    return 0;
  }
  if (reply.connected) {
    Log("Leaderboard upload refused: HTTP " + std::to_string(reply.status) + ": " + AnswerForLog(reply.text), kLogError);
  }
  const std::string reason = RefusalReason(reply);
  if (reason.empty()) {
    MessageBox("CMESSAGE_LEADERBOARDNOTSUBMITTED", 0);
  } else {
    MessageBox("CMESSAGE_LEADERBOARDREFUSED", 0, reason);
  }
  return 0;
}

int BrowseStep(int step) {
  const std::string track = Browser.Step(step, BrowseTrackNames());
  if (track.empty()) return 0;
  return SetUpLeaderboardScreen(track);
}

int ShowLeaderboardsFromStart() {
  LeaveStartScreen();
  return BrowseStep(+1);
}

int LeaderboardRefresh() {
  if (Mode == kLeaderboardBrowse) return BrowseStep(-1);
  RetrieveLeaderboard(CurrentTrack(), "");
  return 0;
}

int LeaderboardUpload() {
  if (Mode == kLeaderboardBrowse) return BrowseStep(+1);
  return SubmitTime();
}

int LeaderboardBrowseIndex() { return Browser.index; }

bool FetchSelectedGhost(TGhostLap& ghost) {
  const kui_TTable* table = Table();
  if (Mode != kLeaderboardBrowse || !table || table->SelectedItem() < 0) return false;
  const std::string name = table->GetText(table->SelectedItem(), 1);
  if (name.empty()) return false;
  // The request blocks for up to the time-out: the screen says so before it does.
  SetLabel(TLocale::getText("Connecting"));
  ScreenFrame();
  const TGhostFetch fetch = FetchGhost(LeaderboardAddress(), name, BrowsedTrack);
  SetLabel(BrowsedTrack);
  if (!fetch.connected) {
    MessageBox("CMESSAGE_CANNOTCONNECT", 0);
    return false;
  }
  if (!fetch.found) {
    MessageBox(fetch.status == 404 ? "CMESSAGE_NOGHOST" : "CMESSAGE_LEADERBOARDERROR", 0);
    return false;
  }
  if (fetch.ghost.trackChecksum != TrackFileChecksum(BrowsedTrack)) {
    MessageBox("CMESSAGE_GHOSTOTHERTRACK", 0);
    return false;
  }
  ghost = fetch.ghost;
  return true;
}
