// What the game holds that must not grow from race to race: memory, audio channels, GL
// textures and prepared database statements. Logged after every race in debug mode.
#pragma once

#include <cstddef>
#include <string>

struct TResourceCounts {
  size_t residentBytes = 0;
  int channels = 0;    // held by the game, not the driver's pooled temporaries
  int textures = 0;    // GL texture names alive (0 without a window)
  int pictureFrames = 0;  // frames of the pictures alive: textures can never be more
  int statements = 0;  // prepared and not finalized on the game database
};

TResourceCounts ReadResourceCounts();
// "memory 181234 KB, channels 6, textures 94, picture frames 2301, statements 0"
std::string DescribeResourceCounts(const TResourceCounts& counts);
// Writes "Resources: " and the description to the log (which only writes in debug mode).
void LogResourceCounts();
