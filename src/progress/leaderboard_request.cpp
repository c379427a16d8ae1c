/*
 * Builds the URLs of the leaderboard service's pages and the check value it verifies. Names and
 * tracks are URL-escaped through libcurl. The check value is an MD5 digest, in lowercase hex, over
 * the driver, track, lap time, kLeaderboardSalt and an optional body, joined by line breaks. Every
 * function only builds strings; none sends anything.
 */
#include "progress/leaderboard_request.h"

#include <curl/curl.h>
#include <memory>
#include <openssl/evp.h>

#include "core/name_rules.h"
#include "platform/utf8.h"

namespace {

// Two lowercase hex digits per byte, high half first, so a 16-byte MD5 digest gives 32 characters.
std::string HexDigits(const unsigned char* bytes, unsigned int count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

std::string Md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Returns an empty string when OpenSSL fails to compute the digest.
  if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr)) return std::string();
  return HexDigits(digest, length);
}

}  // namespace

std::string LeaderboardCheckValue(const std::string& name, const std::string& track, int laptime,
                                  const std::string& body) {
  // The fields, their order and the line breaks between them must match what the service computes,
  // or it rejects the request.
  return Md5Hex(name + '\n' + track + '\n' + std::to_string(laptime) + '\n' + kLeaderboardSalt + '\n' + body);
}

std::string GhostCheckValue(const std::string& name, const std::string& track, int laptime, const std::string& ghost) {
  return LeaderboardCheckValue(name, track, laptime, ghost);
}

std::string GhostUploadText(const std::string& address, const std::string& name, const std::string& track, int laptime,
                            const std::string& ghost) {
  return address + "/leaderboards/qx_ghost.php?driver=" + EscapeForUrl(name) + "&trackname=" + EscapeForUrl(track) +
         "&laptime=" + std::to_string(laptime) + "&mdfive=" + GhostCheckValue(name, track, laptime, ghost);
}

std::string GhostDownloadText(const std::string& address, const std::string& name, const std::string& track) {
  return address + "/leaderboards/qx_ghost.php?driver=" + EscapeForUrl(name) + "&trackname=" + EscapeForUrl(track);
}

// The name is normalised first and then cut to DriverNameLongest() characters.
std::string CutDriverName(const std::string& name) {
  return FirstCharacters(NormalDriverName(name), size_t(DriverNameLongest()));
}

std::string EscapeForUrl(const std::string& text) {
  // curl_easy_escape runs without a handle. The unique_ptr frees its result with curl_free, and a
  // null result gives an empty string.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? std::string(escaped.get()) : std::string();
}

std::string SubmitTimeText(const std::string& address, const std::string& name, const std::string& track,
                           int laptime, bool escaped) {
  // The unescaped form is only for the log line in SubmitLapTime; the request itself uses the
  // escaped one.
  const auto field = [escaped](const std::string& text) { return escaped ? EscapeForUrl(text) : text; };
  return address + "/leaderboards/qx_submittime.php?driver=" + field(name) + "&trackname=" + field(track) +
         "&laptime=" + std::to_string(laptime) + "&mdfive=" + LeaderboardCheckValue(name, track, laptime);
}

std::string SubmitLapText(const std::string& address, const std::string& name, const std::string& track, int laptime,
                          const std::string& replay) {
  // Same page as SubmitTimeText, but the check value also covers the replay, which is sent as the
  // POST body.
  return address + "/leaderboards/qx_submittime.php?driver=" + EscapeForUrl(name) + "&trackname=" + EscapeForUrl(track) +
         "&laptime=" + std::to_string(laptime) + "&mdfive=" + LeaderboardCheckValue(name, track, laptime, replay);
}

std::string WeeklyText(const std::string& address) { return address + "/leaderboards/qx_weekly.php"; }

std::string LeaderboardText(const std::string& address, const std::string& track) {
  return address + "/leaderboards/qx_leaderboard.php?trackname=" + EscapeForUrl(track);
}
