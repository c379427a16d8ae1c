/*
 * Exchanges ghost laps with the leaderboard service. SubmitGhost encodes the ghost once, puts a
 * check value over those bytes into the URL, and posts the same bytes as the body. FetchGhost
 * requests a row's ghost, then requires HTTP 200, a readable ghost and a matching track before it
 * reports one found. Every failure is logged and leaves found or connected false.
 */
#include "progress/ghost_exchange.h"

#include "core/log.h"
#include "progress/curl_easy.h"
#include "progress/leaderboard_request.h"

TLeaderboardReply SubmitGhost(const std::string& address, const std::string& name, const TGhostLap& ghost) {
  const std::string bytes = EncodeGhost(ghost);
  TLeaderboardReply reply;
  long status = 0;
  // The check value in the URL is computed over the same encoded bytes that are posted.
  const CURLcode result = HttpPost(GhostUploadText(address, name, ghost.track, ghost.laptime, bytes), bytes,
                                   "application/octet-stream", kLeaderboardTimeout, reply.text, &status);
  if (result != CURLE_OK) {
    Log("Ghost upload: " + TCurlEasy::errorText(result), kLogError);
    return reply;
  }
  // Connected even for a non-200 answer; GhostSubmitted decides whether the service kept it.
  reply.connected = true;
  reply.status = static_cast<int>(status);
  Log("Ghost upload: HTTP " + std::to_string(status) + " " + AnswerForLog(reply.text));
  return reply;
}

bool GhostSubmitted(const TLeaderboardReply& reply) {
  return reply.status == 200 && reply.text.find("Ghost submitted!") != std::string::npos;
}

TGhostFetch FetchGhost(const std::string& address, const std::string& name, const std::string& track) {
  TGhostFetch fetch;
  std::string answer;
  long status = 0;
  const CURLcode result = HttpGet(GhostDownloadText(address, name, track), kLeaderboardTimeout, answer, &status);
  if (result != CURLE_OK) {
    fetch.problem = TCurlEasy::errorText(result);
    Log("Ghost download: " + fetch.problem, kLogError);
    return fetch;
  }
  fetch.connected = true;
  fetch.status = static_cast<int>(status);
  if (status != 200) {
    fetch.problem = "HTTP " + std::to_string(status) + " " + AnswerForLog(answer);
    Log("Ghost download: " + fetch.problem);
    return fetch;
  }
  TGhostRead read = DecodeGhost(answer);
  // A ghost for another track or another time than the row asked for is not that row's.
  if (read.ok && read.ghost.track != track) read = TGhostRead{false, "the ghost is of another track", {}};
  if (!read.ok) {
    fetch.problem = read.reason;
    Log("Ghost download refused: " + read.reason, kLogError);
    return fetch;
  }
  fetch.found = true;
  fetch.ghost = std::move(read.ghost);
  // The driver is taken from the name that was asked for, not from the downloaded data.
  fetch.ghost.driver = name;
  return fetch;
}
