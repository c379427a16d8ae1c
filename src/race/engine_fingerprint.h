// "The same engine settings": a fingerprint of the values of Engine.ini a race reads, each
// parsed, in a fixed order. A comment, a blank line, the leaderboard's address or the skin's
// colours in Engine.ini change nothing of a race, and nothing of its fingerprint; a replay,
// an online race or a verifying service compare races by it.
#pragma once

#include <string>

// The values a race reads, one "key=value" a line: the update rate, the race tunables and the
// weapon tunables, read afresh from Engine.ini.
std::string EngineSettingsText();
// SHA-256 of that text, in hexadecimal.
std::string EngineSettingsFingerprint();
// The fingerprint replays were recorded with before: SHA-256 of Engine.ini's bytes. A replay
// that holds it still runs while the file is byte for byte the same.
std::string EngineFileFingerprint();
