// libFuzzer target for the ghost lap reader: any bytes read without a fault; an accepted
// ghost has a path, splits in order within its lap, and writes back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "race/ghost_lap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TGhostRead read = DecodeGhost(bytes);
  if (!read.ok) {
    if (read.reason.empty()) std::abort();
    return 0;
  }
  const TGhostLap& ghost = read.ghost;
  if (ghost.path.empty() || ghost.laptime <= 0) std::abort();
  for (size_t i = 0; i < ghost.splits.size(); ++i) {
    if (ghost.splits[i] > ghost.laptime || (i > 0 && ghost.splits[i] < ghost.splits[i - 1])) std::abort();
  }
  (void)ghost.At(ghost.laptime / 2, 16);
  if (EncodeGhost(ghost) != bytes) std::abort();
  return 0;
}
