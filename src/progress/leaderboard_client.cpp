#include "progress/leaderboard_client.h"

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
  const CURLcode result = HttpGet(LeaderboardText(address, track), kLeaderboardTimeout, answer);
  if (result != CURLE_OK) {
    fetch.error = TCurlEasy::errorText(result);
    Log(fetch.error);
    return fetch;
  }
  fetch.connected = true;
  Log(answer);
  fetch.table = ParseLeaderboard(answer, highlight);
  if (!fetch.table.problem.empty()) Log("Leaderboard answer for " + track + ": " + fetch.table.problem);
  return fetch;
}

std::string SubmitLapTime(const std::string& address, const std::string& name, const std::string& track,
                          int laptime) {
  Log(SubmitTimeText(address, name, track, laptime, false));
  std::string reply;
  const CURLcode result = HttpGet(SubmitTimeText(address, name, track, laptime, true), kLeaderboardTimeout, reply);
  if (result != CURLE_OK) Log("Leaderboard upload: " + TCurlEasy::errorText(result));
  return reply;
}

bool TimeSubmitted(const std::string& reply) { return reply.find("Time submitted!") != std::string::npos; }

bool NameHasBadCharacter(const std::string& name) {
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (c == ',' || code < 0x20 || code == 0x7F) return true;
  }
  return false;
}

std::vector<std::string> BrowseTrackNames() {
  std::vector<std::string> names;
  for (const auto& tournament : TTournament::list()) {
    names.insert(names.end(), tournament->l_tracknames.begin(), tournament->l_tracknames.end());
  }
  return names;
}

std::string TLeaderboardBrowser::Step(int step, const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  if (count == 0) return std::string();
  index += step;
  if (index < 1) index = count;
  if (index > count) index = 1;
  return names[static_cast<std::size_t>(index - 1)];
}
