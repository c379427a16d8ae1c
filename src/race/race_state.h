// The race as one value: everything a simulation step reads or writes (the ships and their
// order, the fired weapons, the track's race and pads, the start sequence, the race settings,
// the race clock and the race's random numbers) saved into bytes, put back, and hashed. What
// is only seen or heard (particles, messages, sounds, cameras, the star field) stays out and
// follows the race. Put back and stepped on, a saved race runs exactly as the race that never
// left: rolling back, a replay's jumps and the sync test rest on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state_bytes.h"

struct TSavedRace {
  std::vector<uint8_t> bytes;
};

class TRace;

// The race as it stands into saved (its buffer reused); marks, when given, gets where each
// part begins.
void SaveRace(TRace& race, TSavedRace& saved, TStateMarks* marks = nullptr);
TSavedRace SaveRace(TRace& race);
// The race put back as saved. A saved race this race cannot take (cut short, another track,
// a ship or weapon it does not know) leaves the race as it was and gives the reason; "" when
// it was put back.
std::string RestoreRace(TRace& race, const TSavedRace& saved);
// 64 bits over every value of the race (the bytes a save writes), the same on every machine.
uint64_t HashRace(TRace& race);
uint64_t HashSavedRace(const TSavedRace& saved);
// The hash as the logs and the command line print it: 16 hexadecimal digits.
std::string HashText(uint64_t hash);
// The first part where two saves of the race differ ("ship 3 motion", "weapons"), by the
// marks of the first; "" when they are the same.
std::string FirstDifference(const TSavedRace& a, const TStateMarks& marksOfA, const TSavedRace& b);
