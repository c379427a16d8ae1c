// Which driver and track names a leaderboard carries: the rules of server/lib/name_rules.ini,
// which the leaderboard service checks too, built into the game.
#pragma once

#include <string>

enum class TNameProblem { kNone, kTooShort, kTooLong, kBadCharacter };

// A driver name as it would be uploaded (already cut to its longest): at least the shortest
// number of characters once blanks at either end are set aside, none refused, valid UTF-8.
TNameProblem DriverNameProblem(const std::string& name);
// A track name: not empty, not longer than a track file's name allows, no refused character,
// not a folder's name ("." or "..").
TNameProblem TrackNameProblem(const std::string& name);

// A driver name as both sides keep it: in Unicode's normal form C when name_rules.ini says so
// ("René" typed precomposed or as e and an accent is one driver); text that is not UTF-8 as
// it is, for the rules to refuse.
std::string NormalDriverName(const std::string& name);

// The most characters a driver name may have; a longer one typed is cut to it.
int DriverNameLongest();
