// The texts the game sends to the leaderboard service: the lap-time upload with its check
// value, and the table request. Names and tracks are escaped, so the service receives exactly
// what was typed.
#pragma once

#include <string>

// The service's address when Engine.ini names none: the reference service on this machine.
inline constexpr const char* kDefaultLeaderboardUrl = "http://127.0.0.1:8642";
// What the check value mixes in, shared with the service.
inline constexpr const char* kLeaderboardSalt = "ruvezuvev";

// 32 lowercase hex digits of the MD5 of name, track, laptime in decimal, the salt and the
// body sent with the upload (a replay or a ghost; none for a bare time), each followed by a
// line feed but the body: no name holds one, so no two uploads run together into one text.
std::string LeaderboardCheckValue(const std::string& name, const std::string& track, int laptime,
                                  const std::string& body = std::string());
// The first characters of name in its normal form, as many as a driver name may have
// (name_rules.ini).
std::string CutDriverName(const std::string& name);
// Percent-escaping of every byte but letters, digits and "-._~" (libcurl's escaping).
std::string EscapeForUrl(const std::string& text);

// The upload: address + "/leaderboards/qx_submittime.php?driver=..&trackname=..&laptime=..
// &mdfive=..". Plain (as logged) or escaped (as sent).
std::string SubmitTimeText(const std::string& address, const std::string& name, const std::string& track,
                           int laptime, bool escaped);
// The ghost lap of a submitted time, for a service that still takes unverified times: the
// check value covers the ghost's bytes, which go as the request's body.
std::string GhostCheckValue(const std::string& name, const std::string& track, int laptime, const std::string& ghost);
// address + "/leaderboards/qx_ghost.php?driver=..&trackname=..&laptime=..&mdfive=.." (escaped).
std::string GhostUploadText(const std::string& address, const std::string& name, const std::string& track, int laptime,
                            const std::string& ghost);
// address + "/leaderboards/qx_ghost.php?driver=..&trackname=.." (escaped): a row's ghost.
std::string GhostDownloadText(const std::string& address, const std::string& name, const std::string& track);
// A lap with the replay of its race, which goes as the request's body and which the check
// value covers: address + "/leaderboards/qx_submittime.php?driver=..&trackname=..&laptime=..
// &mdfive=.." (escaped).
std::string SubmitLapText(const std::string& address, const std::string& name, const std::string& track, int laptime,
                          const std::string& replay);
// The weekly challenge: address + "/leaderboards/qx_weekly.php".
std::string WeeklyText(const std::string& address);
// The table: address + "/leaderboards/qx_leaderboard.php?trackname=" + the escaped track.
std::string LeaderboardText(const std::string& address, const std::string& track);
