// Fuzz target: the built-in credits text read by LoadCredits, served as the embedded file it
// reads. Every line must come without its line end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/credits.h"
#include "core/game_state.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ServedAsEmbedded credits("Inc/Credits.txt", data, size);
  if (LoadCredits() != 1) std::abort();
  size_t bytes = 0;
  for (const std::string& line : CreditsLines) {
    if (line.find('\n') != std::string::npos) std::abort();
    bytes += line.size();
  }
  if (bytes > size) std::abort();
  return 0;
}
