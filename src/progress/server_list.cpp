/*
 * Talks to the leaderboard service's server list: builds its request texts, parses its answer into
 * listings and announces a running server. FetchServerList blocks on HttpGet, then hands the body
 * to ParseServerList, which checks each line field by field and drops the ones that fail.
 * TServerAnnouncer never blocks. Poll starts at most one request at a time on a multi handle,
 * advances it on each call, and calls Finish once the transfer ends. Finish reduces the result to
 * one answer line and logs it only when it changes.
 */
#include "progress/server_list.h"

#include <curl/curl.h>

#include <charconv>
#include <sstream>

#include "core/log.h"
#include "progress/curl_easy.h"
#include "progress/leaderboard_client.h"
#include "progress/leaderboard_request.h"

namespace {

bool WholeIn(const std::string& text, int low, int high, int& out) {
  const char* end = text.data() + text.size();
  // from_chars skips no whitespace and takes no "+", so " 80" and "80x" both fail; at must reach
  // the end for the whole field to count.
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && out >= low && out <= high;
}

// One line of the list; false when it does not read.
bool ReadListing(const std::string& line, TServerListing& out) {
  std::vector<std::string> fields;
  std::stringstream parts(line);
  // getline drops a trailing empty field: "a,b," gives two fields.
  for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
  if (fields.size() < 8) return false;
  TServerListing listing;
  listing.name = fields[0];
  listing.host = fields[1];
  const size_t n = fields.size();
  listing.version = fields[n - 2];
  // The track is whatever lies between the port and the last four fields, commas and all.
  for (size_t i = 3; i < n - 4; ++i) listing.track += (i > 3 ? "," : "") + fields[i];
  if (!WholeIn(fields[2], 1, 65535, listing.port) || !WholeIn(fields[n - 4], 0, 12, listing.people) ||
      !WholeIn(fields[n - 3], 1, 12, listing.wanted) || !WholeIn(fields[n - 1], 1, 4, listing.type)) {
    return false;
  }
  if (listing.name.empty() || listing.host.empty() || listing.track.empty() || listing.version.empty()) return false;
  // out is assigned only after every check passes, so a rejected line leaves the caller's listing
  // untouched.
  out = std::move(listing);
  return true;
}

}  // namespace

std::string ServerListText(const std::string& address) { return address + "/leaderboards/qx_servers.php"; }

std::string ServerAnnounceText(const std::string& address, const TServerListing& self) {
  return ServerListText(address) + "?port=" + std::to_string(self.port) + "&name=" + EscapeForUrl(self.name) +
         "&track=" + EscapeForUrl(self.track) + "&people=" + std::to_string(self.people) +
         "&wanted=" + std::to_string(self.wanted) + "&version=" + EscapeForUrl(self.version) +
         "&type=" + std::to_string(self.type);
}

std::vector<TServerListing> ParseServerList(const std::string& answer) {
  std::vector<TServerListing> servers;
  std::stringstream lines(answer);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    TServerListing listing;
    if (ReadListing(line, listing)) {
      servers.push_back(std::move(listing));
    } else {
      Log("Server list: a line that is no server was left out", kLogError);
    }
  }
  return servers;
}

std::string FetchServerList(const std::string& address, std::vector<TServerListing>& servers) {
  std::string answer;
  long status = 0;
  const CURLcode result = HttpGet(ServerListText(address), kLeaderboardTimeout, answer, &status);
  if (result != CURLE_OK) return "the service at " + address + " did not answer (" + TCurlEasy::errorText(result) + ")";
  // Only the first line of a refusal's body goes into the reason.
  if (status != 200) return "the service refused: " + answer.substr(0, answer.find('\n'));
  // servers is replaced only on success; on failure it keeps whatever the caller had.
  servers = ParseServerList(answer);
  return std::string();
}

// Each announce gets its own multi handle paired with one easy handle. Finish detaches the easy
// before the reset, and the destructor body cleans up the multi before the easy member is
// destroyed.
struct TServerAnnouncer::TRequest {
  CURLM* multi = curl_multi_init();
  TCurlEasy easy;
  ~TRequest() {
    if (multi) curl_multi_cleanup(multi);
  }
};

TServerAnnouncer::TServerAnnouncer(std::string address) : address_(std::move(address)) {}

TServerAnnouncer::~TServerAnnouncer() = default;

void TServerAnnouncer::Poll(const TServerListing& self, int64_t nowMs) {
  // nextAt_ starts at 0, so the first Poll announces at once. The next slot counts from this
  // start, not from the answer, and no second request begins while one is under way.
  if (!request_ && nowMs >= nextAt_) {
    nextAt_ = nowMs + kServerAnnounceEveryMs;
    request_ = std::make_unique<TRequest>();
    request_->easy.setOptString(CURLOPT_URL, ServerAnnounceText(address_, self));
    request_->easy.setOptInt(CURLOPT_CONNECTTIMEOUT, kLeaderboardTimeout);
    request_->easy.setOptInt(CURLOPT_TIMEOUT, kLeaderboardTimeout);
    request_->easy.setWriteString();
    curl_multi_add_handle(request_->multi, request_->easy.handle());
  }
  if (!request_) return;
  int running = 0;
  // curl_multi_perform does only the work ready now, without blocking; running drops to 0 once the
  // transfer has ended, whether it succeeded or not.
  curl_multi_perform(request_->multi, &running);
  if (running == 0) Finish();
}

void TServerAnnouncer::Finish() {
  int left = 0;
  // This default stands when no DONE message is read.
  std::string answer = "the service at " + address_ + " did not answer";
  while (CURLMsg* message = curl_multi_info_read(request_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    if (message->data.result == CURLE_OK) {
      const std::string& body = request_->easy.toString();
      // Only the body's first line is kept, so a success reads exactly "Server announced!" for the
      // log level below.
      answer = body.substr(0, body.find('\n'));
    } else {
      answer += " (" + TCurlEasy::errorText(message->data.result) + ")";
    }
  }
  curl_multi_remove_handle(request_->multi, request_->easy.handle());
  request_.reset();
  // Logged only when the answer differs from the last one, so a service that stays down writes one
  // line instead of one every 30 seconds; success logs at level 0, anything else as an error.
  if (answer != lastAnswer_) Log("Server list: " + answer, answer == "Server announced!" ? 0 : kLogError);
  lastAnswer_ = answer;
}
