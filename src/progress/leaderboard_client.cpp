/*
 * Requests and uploads for the leaderboard service. Each function builds its URL through
 * leaderboard_request and runs one blocking HttpGet or HttpPost. It fills connected and status
 * only once a transfer completes, and logs failures. Table answers go through ParseLeaderboard.
 * The browse helpers flatten the tournaments' track lists and step through them with wrap-round.
 */
#include "progress/leaderboard_client.h"

#include <algorithm>

#include "core/log.h"
#include "core/settings.h"
#include "progress/curl_easy.h"
#include "progress/leaderboard_request.h"
#include "progress/tournament.h"

namespace {

std::string& AddressGiven() {
  static std::string address;
  return address;
}

}  // namespace

void UseLeaderboardAddress(const std::string& address) { AddressGiven() = address; }

std::string LeaderboardAddress() {
  std::string address = AddressGiven().empty() ? LoadTextVariableKeepCase(EnginePath(), "leaderboardurl") : AddressGiven();
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address.empty() ? kDefaultLeaderboardUrl : address;
}

TLeaderboardFetch FetchLeaderboard(const std::string& address, const std::string& track,
                                   const std::string& highlight) {
  Log("RetrieveLeaderboard:" + track);
  TLeaderboardFetch fetch;
  std::string answer;
  long status = 0;
  const CURLcode result = HttpGet(LeaderboardText(address, track), kLeaderboardTimeout, answer, &status);
  if (result != CURLE_OK) {
    fetch.error = TCurlEasy::errorText(result);
    Log(fetch.error);
    return fetch;
  }
  fetch.connected = true;
  fetch.status = static_cast<int>(status);
  // A non-200 answer leaves the table at its defaults, and answered() is false because of the
  // status.
  if (fetch.status != 200) {
    Log("Leaderboard answer for " + track + ": HTTP " + std::to_string(status) + ": " + AnswerForLog(answer),
        kLogError);
    return fetch;
  }
  Log(answer);
  fetch.table = ParseLeaderboard(answer, highlight);
  if (!fetch.table.problem.empty()) {
    // Logged as an error only when the answer was refused. Other oddities, such as a missing last
    // comma, are logged at level 0.
    Log("Leaderboard answer for " + track + ": " + fetch.table.problem, fetch.table.refused ? kLogError : 0);
  }
  return fetch;
}

TWeeklyFetch FetchWeekly(const std::string& address, const std::string& highlight) {
  Log("RetrieveWeekly");
  TWeeklyFetch fetch;
  std::string answer;
  long status = 0;
  const CURLcode result = HttpGet(WeeklyText(address), kLeaderboardTimeout, answer, &status);
  if (result != CURLE_OK) {
    fetch.error = TCurlEasy::errorText(result);
    Log("Weekly leaderboard: " + fetch.error, kLogError);
    return fetch;
  }
  fetch.connected = true;
  fetch.status = static_cast<int>(status);
  // The first line is the track and the rest is the table. "Canyon\nann,61000," gives the track
  // "Canyon" and one row for ann.
  const size_t line = answer.find('\n');
  if (status != 200 || line == std::string::npos) {
    // A 404 means no weekly track is set, so it is not logged. Any answer without a line break
    // also leaves the track empty.
    if (status != 404) Log("Weekly leaderboard: HTTP " + std::to_string(status) + ": " + AnswerForLog(answer), kLogError);
    return fetch;
  }
  fetch.track = answer.substr(0, line);
  fetch.table = ParseLeaderboard(answer.substr(line + 1), highlight);
  return fetch;
}

TLeaderboardReply SubmitVerifiedLap(const std::string& address, const std::string& name, const std::string& track,
                                    int laptime, const std::string& replay) {
  Log("Leaderboard upload of " + std::to_string(laptime) + " ms on " + track + " with its race's replay (" +
      std::to_string(replay.size()) + " bytes)");
  TLeaderboardReply reply;
  long status = 0;
  // Uses the longer time-out because the service replays the race before answering. The replay
  // bytes are both the body and part of the check value.
  const CURLcode result = HttpPost(SubmitLapText(address, name, track, laptime, replay), replay,
                                   "application/octet-stream", kVerifiedUploadTimeout, reply.text, &status);
  if (result != CURLE_OK) {
    Log("Leaderboard upload: " + TCurlEasy::errorText(result), kLogError);
    return reply;
  }
  reply.connected = true;
  reply.status = static_cast<int>(status);
  if (!TimeSubmitted(reply)) Log("Leaderboard upload refused: " + AnswerForLog(reply.text), kLogError);
  return reply;
}

TLeaderboardReply SubmitLapTime(const std::string& address, const std::string& name, const std::string& track,
                                int laptime) {
  // The log gets the unescaped URL and the request uses the escaped one. Both carry the same check
  // value, since it is computed from the raw strings.
  Log(SubmitTimeText(address, name, track, laptime, false));
  TLeaderboardReply reply;
  long status = 0;
  const CURLcode result =
      HttpGet(SubmitTimeText(address, name, track, laptime, true), kLeaderboardTimeout, reply.text, &status);
  if (result != CURLE_OK) {
    Log("Leaderboard upload: " + TCurlEasy::errorText(result), kLogError);
    return reply;
  }
  reply.connected = true;
  reply.status = static_cast<int>(status);
  return reply;
}

bool TimeSubmitted(const TLeaderboardReply& reply) {
  return reply.status == 200 && reply.text.find("Time submitted!") != std::string::npos;
}

std::string AnswerForLog(const std::string& text) {
  constexpr std::size_t kLongest = 200;
  // With no line break, find returns npos and min picks 200. "Error\nmore" gives "Error".
  std::string line = text.substr(0, std::min(text.find('\n'), kLongest));
  return line.empty() ? "(no text)" : line;
}

std::vector<std::string> BrowseTrackNames() {
  std::vector<std::string> names;
  for (const auto& tournament : TTournament::list()) {
    names.insert(names.end(), tournament->l_tracknames.begin(), tournament->l_tracknames.end());
  }
  return names;
}

// From index 0, a step of +1 lands on 1 and a step of -1 lands on count. A step past either end
// snaps to the far end instead of wrapping by its remainder: index 0 and step 5 with 3 names give
// 1.
std::string TLeaderboardBrowser::Step(int step, const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  if (count == 0) return std::string();
  index += step;
  if (index < 1) index = count;
  if (index > count) index = 1;
  return names[static_cast<std::size_t>(index - 1)];
}
