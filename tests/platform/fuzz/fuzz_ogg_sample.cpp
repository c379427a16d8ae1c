// Fuzz target: Ogg Vorbis sounds through the sample loader every sound and piece of music
// goes through, then converted as the mixer converts them. A sample read must hold whole
// frames at a positive rate.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/audio_sample.h"
#include "platform/audio_sample_loader.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ServedAsEmbedded sound("Inc/Fuzz/sound.ogg", data, size);
  const std::optional<TAudioSample> sample = LoadAudioSample("incbin::Inc/Fuzz/sound.ogg");
  if (!sample) return 0;
  if (sample->hertz <= 0 || sample->length < 0 || sample->ByteCount() > sample->capacity) std::abort();
  for (const int format : {kSampleMono16LE, kSampleStereo16LE}) {
    const std::optional<TAudioSample> converted = sample->Convert(format);
    if (!converted || converted->length != sample->length) std::abort();
  }
  return 0;
}
