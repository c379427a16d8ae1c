/*
 * Turns a track check report into the player's text. A heading is chosen by whether the check was
 * stopped, sound or at fault, and its "$item" takes the details, each starting a new line. The
 * details are the problem sentence with the report's fields filled into its "$names", then, unless
 * the check was stopped, the finished-ships and best-lap sentences. Place stores a problem's world
 * point and its grid cell.
 */
#include "progress/track_check_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "locale/locale.h"
#include "race/format_time.h"

namespace {

using TFills = std::vector<std::pair<std::string, std::string>>;

// Every "$name" of the text replaced by its value; longer names first, so that "$ships" is
// not taken for "$ship" followed by an "s".
std::string Fill(std::string text, TFills fills) {
  // Longest name first, so "$ships" is replaced before "$ship" could match its start.
  std::sort(fills.begin(), fills.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  for (const auto& [name, value] : fills) {
    // The search resumes after the inserted value, so a value that contains its own name is not
    // filled again and the loop ends.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
      text.replace(at, name.size(), value);
    }
  }
  return text;
}

std::string ProblemSentence(const TTrackCheckReport& r) {
  const std::string key = TrackProblemKey(r.problem);
  if (key.empty()) return "";
  return Fill(TLocale::getText(key), {{"$places", r.places},
                                      {"$ship", r.ship},
                                      {"$line", std::to_string(r.line)},
                                      {"$previous", std::to_string(r.previous)},
                                      {"$point", std::to_string(r.point)},
                                      {"$next", std::to_string(r.next)},
                                      {"$count", std::to_string(r.count)},
                                      {"$x", std::to_string(r.x)},
                                      {"$y", std::to_string(r.y)},
                                      {"$cellx", std::to_string(r.cellx)},
                                      {"$celly", std::to_string(r.celly)}});
}

// Each line without the blanks at its end (a heading's "$item" follows a space).
std::string TrimLines(const std::string& text) {
  std::string out;
  size_t start = 0;
  // Using <= gives a text ending in a newline a last, empty line; past the last newline find gives
  // npos, clamped to the size.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    // Only the first line goes in without a leading newline: "A \n" becomes "A" then "", giving
    // "A\n".
    out += (out.empty() && start == 0 ? "" : "\n") + line;
    start = end + 1;
  }
  return out;
}

std::string FinishedSentence(const TTrackCheckReport& r) {
  // With no ships, 0 == 0 would claim everyone finished, so the count sentence is used instead.
  if (r.ships > 0 && r.finished == r.ships) return TLocale::getText("CMESSAGE_TRACKCHECK_ALLFINISHED");
  return Fill(TLocale::getText("CMESSAGE_TRACKCHECK_FINISHED"),
              {{"$count", std::to_string(r.finished)}, {"$ships", std::to_string(r.ships)}});
}

std::string BestLapSentence(const TTrackCheckReport& r) {
  if (r.bestlap <= 0) return TLocale::getText("CMESSAGE_TRACKCHECK_NOLAP");
  return Fill(TLocale::getText("CMESSAGE_TRACKCHECK_BESTLAP"),
              {{"$time", FormatTime(r.bestlap, 0)}, {"$ship", r.bestlapShip}});
}

}  // namespace

void TTrackCheckReport::Place(int worldx, int worldy, int cellSize) {
  x = worldx;
  y = worldy;
  // A cell size of 0 or below is taken as 1, so nothing is divided by zero and each pixel is its
  // own cell.
  const int size = cellSize > 0 ? cellSize : 1;
  // Whole cells towards minus infinity, so that a point just left of the grid is cell -1.
  cellx = worldx >= 0 ? worldx / size : -((-worldx + size - 1) / size);
  celly = worldy >= 0 ? worldy / size : -((-worldy + size - 1) / size);
}

std::string TrackProblemKey(TTrackProblem problem) {
  switch (problem) {
    case TTrackProblem::kNone: return "";
    case TTrackProblem::kGridTileMissing: return "CMESSAGE_TRACKCHECK_GRIDMISSING";
    case TTrackProblem::kGridTileTwice: return "CMESSAGE_TRACKCHECK_GRIDTWICE";
    case TTrackProblem::kNoCheckpoints: return "CMESSAGE_TRACKCHECK_NOCHECKPOINTS";
    case TTrackProblem::kCheckpointOneEnd: return "CMESSAGE_TRACKCHECK_CHECKPOINTONEEND";
    case TTrackProblem::kCheckpointMissing: return "CMESSAGE_TRACKCHECK_CHECKPOINTMISSING";
    case TTrackProblem::kCheckpointOffRoad: return "CMESSAGE_TRACKCHECK_CHECKPOINTOFFROAD";
    case TTrackProblem::kNoRacingLine: return "CMESSAGE_TRACKCHECK_NORACINGLINE";
    case TTrackProblem::kRacingPointOffRoad: return "CMESSAGE_TRACKCHECK_RACINGPOINTOFFROAD";
    case TTrackProblem::kRacingSegmentOffRoad: return "CMESSAGE_TRACKCHECK_RACINGSEGMENTOFFROAD";
    case TTrackProblem::kRacingLineThroughWall: return "CMESSAGE_TRACKCHECK_RACINGWALL";
    case TTrackProblem::kPitLaneThroughWall: return "CMESSAGE_TRACKCHECK_PITWALL";
    case TTrackProblem::kNoPitLane: return "CMESSAGE_TRACKCHECK_NOPITLANE";
    case TTrackProblem::kPitPointOffRoad: return "CMESSAGE_TRACKCHECK_PITPOINTOFFROAD";
    case TTrackProblem::kPitSegmentOffRoad: return "CMESSAGE_TRACKCHECK_PITSEGMENTOFFROAD";
    case TTrackProblem::kPitNoSurface: return "CMESSAGE_TRACKCHECK_PITNOSURFACE";
    case TTrackProblem::kPitEntryUnreachable: return "CMESSAGE_TRACKCHECK_PITUNREACHABLE";
    case TTrackProblem::kCheckpointNotCrossed: return "CMESSAGE_TRACKCHECK_NOTCROSSED";
    case TTrackProblem::kCheckpointOutOfOrder: return "CMESSAGE_TRACKCHECK_OUTOFORDER";
    case TTrackProblem::kShipStuckAtWall: return "CMESSAGE_TRACKCHECK_STUCKWALL";
    case TTrackProblem::kShipStuck: return "CMESSAGE_TRACKCHECK_STUCK";
    case TTrackProblem::kShipMissesCheckpoint: return "CMESSAGE_TRACKCHECK_MISSEDLINE";
    case TTrackProblem::kShipWrecked: return "CMESSAGE_TRACKCHECK_WRECKED";
    case TTrackProblem::kRaceUnfinished: return "CMESSAGE_TRACKCHECK_UNFINISHED";
    // A stopped check names no problem sentence; the heading alone tells it.
    case TTrackProblem::kStopped: return "";
  }
  return "";
}

std::string TrackCheckHeadingKey(const TTrackCheckReport& report) {
  if (report.problem == TTrackProblem::kStopped) return "CMESSAGE_TRACKCHECK_STOPPED";
  // Sound also needs every ship home, so a report with no problem but an unfinished ship still
  // gets the fault heading.
  return report.Sound() ? "CMESSAGE_TRACKCHECK_SOUND" : "CMESSAGE_TRACKCHECK_FAULT";
}

std::string TrackCheckDetails(const TTrackCheckReport& report) {
  std::string text;
  const std::string problem = ProblemSentence(report);
  if (!problem.empty()) text += "\n" + problem;
  // A stopped check's details stop here, which leaves them empty because its problem sentence is
  // empty.
  if (report.problem == TTrackProblem::kStopped) return text;
  text += "\n" + FinishedSentence(report);
  text += "\n" + BestLapSentence(report);
  return text;
}

std::string TrackCheckText(const TTrackCheckReport& report) {
  // The details begin with a newline, so "$item" after a space leaves that space at the heading's
  // end, which TrimLines removes.
  return TrimLines(Fill(TLocale::getText(TrackCheckHeadingKey(report)), {{"$item", TrackCheckDetails(report)}}));
}
