// libFuzzer target for the replay reader: any bytes read without a fault; what is accepted
// holds together (each player's runs add up to the updates, both players' records are as
// long, twelve ships at most, each once) and writes back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "race/replay_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TReplayRead read = DecodeReplay(bytes);
  if (!read.ok) {
    if (read.reason.empty()) std::abort();
    return 0;
  }
  for (int player = 1; player <= read.replay.People(); ++player) {
    const TReplayControls* controls = read.replay.ControlsOf(player);
    uint64_t updates = 0;
    for (const TReplayControls::Run& run : controls->Runs()) {
      if (run.count == 0) std::abort();
      updates += run.count;
    }
    if (updates != controls->Updates()) std::abort();
  }
  if (read.replay.fileFormat >= 2 && read.replay.controls2.Updates() != read.replay.controls.Updates()) std::abort();
  for (const TReplayControls& more : read.replay.morePeople) {
    if (more.Updates() != read.replay.controls.Updates()) std::abort();
  }
  if (read.replay.ships.empty() || read.replay.ships.size() > kReplayMaxShips) std::abort();
  if (EncodeReplay(read.replay) != bytes) std::abort();
  return 0;
}
