// libFuzzer target for the online race's message reader: any bytes read without a fault; what
// is accepted holds together (steps inside the longest race, at most a message's steps, a
// person's own controls without the computer's mark) and reads back as it writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/net_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TNetRead read = DecodeNetMessage(bytes);
  if (!read.ok) {
    if (read.reason.empty()) std::abort();
    return 0;
  }
  if (const auto* controls = std::get_if<TNetControls>(&read.message)) {
    if (controls->states.size() > kNetMaxStepsInMessage) std::abort();
    for (uint8_t states : controls->states) {
      if (states & 0x80) std::abort();
    }
  }
  if (const auto* confirmed = std::get_if<TNetConfirmed>(&read.message)) {
    if (confirmed->people < 1 || confirmed->people > 12) std::abort();
    if (confirmed->states.size() % confirmed->people != 0) std::abort();
    if (confirmed->first + static_cast<uint64_t>(confirmed->Steps()) > kNetMaxStep) std::abort();
  }
  const std::string written = EncodeNetMessage(read.message);
  const TNetRead again = DecodeNetMessage(written);
  if (!again.ok || EncodeNetMessage(again.message) != written) std::abort();
  return 0;
}
