// The lines a soak child prints for the soak's parent: its progress, its resource marks and
// its last line. Anything else the game prints (race tables, standings) is passed over.
#pragma once

#include <malloc.h>

#include <cstdio>
#include <string>

#include "shell/resource_counts.h"

// "soak mark <label> <resident KB> <channels> <textures> <picture frames> <statements>": label "start" before
// the first race, "race" after each race (or tournament).
// The counts with the allocator's free pages given back first, so that resident memory tells
// what is held rather than what the allocator keeps after a music piece changes.
inline TResourceCounts SettledCounts() {
  malloc_trim(0);
  return ReadResourceCounts();
}

inline void PrintMark(const std::string& label, const TResourceCounts& counts) {
  std::printf("soak mark %s %zu %d %d %d %d\n", label.c_str(), counts.residentBytes / 1024, counts.channels,
              counts.textures, counts.pictureFrames, counts.statements);
  std::fflush(stdout);
}

inline void PrintProgress(const std::string& what) {
  std::printf("soak run %s\n", what.c_str());
  std::fflush(stdout);
}

// The child's last line: it got to the end.
inline void PrintDone(int races, int tournaments) {
  std::printf("soak done %d %d\n", races, tournaments);
  std::fflush(stdout);
}

// The two phases' entry points, each in a child process.
int RunHeadlessSoak(int races, int tournaments, unsigned long long seed);
int RunWindowedSoak(int races, unsigned long long seed);
