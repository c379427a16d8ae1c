/*
 * Keeps one registry of audio drivers, filled on first use and chosen by name. A silent driver is
 * always present and is used whenever no other driver is current or has started. The free
 * functions forward to the registry or to the current driver. Loading decodes the sample first,
 * then has the current driver make the sound. A global mute flag makes PlaySound and CueSound
 * return the silent channel without touching the sound.
 */
#include "platform/audio_driver.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/audio_freeaudio_driver.h"
#include "platform/audio_null_driver.h"
#include "platform/audio_openal_driver.h"
#include "platform/audio_sample_loader.h"

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  // The four-iterator std::equal is false for names of different lengths, so a prefix never
  // matches.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The class-level list of drivers. The built-in ones register when the list is first looked
// at, so a game that only ever uses the silent driver never opens OpenAL.
class DriverRegistry {
 public:
  DriverRegistry() = default;
  DriverRegistry(const DriverRegistry&) = delete;
  DriverRegistry& operator=(const DriverRegistry&) = delete;
  ~DriverRegistry() { ShutdownCurrent(); }

  void Add(std::unique_ptr<TAudioDriver> driver) {
    // The built-ins register before the added driver, so they come first in lookup and in Names.
    RegisterBuiltIns();
    if (driver) drivers_.push_back(std::move(driver));
  }

  TAudioDriver* Find(const std::string& name) {
    RegisterBuiltIns();
    // The silent driver is checked first, so a registered driver with the same name can never be
    // chosen.
    if (SameNameIgnoringCase(silent_.Name(), name)) return &silent_;
    for (const auto& driver : drivers_) {
      if (SameNameIgnoringCase(driver->Name(), name)) return driver.get();
    }
    return nullptr;
  }

  std::vector<std::string> Names() {
    RegisterBuiltIns();
    std::vector<std::string> names;
    for (const auto& driver : drivers_) names.push_back(driver->Name());
    // The silent driver is always listed last.
    names.push_back(silent_.Name());
    return names;
  }

  void ShutdownCurrent() {
    if (current_) current_->Shutdown();
    current_ = nullptr;
  }

  int Select(const std::string& name) {
    // The old driver shuts down before the lookup, so even a failed Select leaves the previous
    // driver stopped.
    ShutdownCurrent();
    TAudioDriver* driver = Find(name);
    const int started = driver ? driver->Startup() : 0;
    // A driver that cannot start would make every later call guess; silence is the fall-back.
    current_ = started ? driver : &silent_;
    return started;
  }

  TAudioDriver& Current() { return current_ ? *current_ : silent_; }

 private:
  void RegisterBuiltIns() {
    if (built_ins_registered_) return;
    built_ins_registered_ = true;
    AddOpenALDrivers(drivers_);
    AddFreeAudioDrivers(drivers_);
  }

  TNullAudioDriver silent_;
  std::vector<std::unique_ptr<TAudioDriver>> drivers_;
  bool built_ins_registered_ = false;
  TAudioDriver* current_ = nullptr;
};

DriverRegistry& Registry() {
  // Built on the first call and destroyed at program exit, when its destructor shuts the current
  // driver down.
  static DriverRegistry registry;
  return registry;
}

}  // namespace

std::unique_ptr<TSound> TAudioDriver::LoadSound(const std::string& location, int flags) {
  std::optional<TAudioSample> sample = LoadAudioSample(location);
  if (!sample) return nullptr;
  return CreateSound(std::move(*sample), flags);
}

// Goes through the global LoadSound, so the current driver makes the sound.
std::unique_ptr<TSound> TSound::Load(const std::string& location, int flags) { return ::LoadSound(location, flags); }

void RegisterAudioDriver(std::unique_ptr<TAudioDriver> driver) { Registry().Add(std::move(driver)); }

std::vector<std::string> AudioDriverNames() { return Registry().Names(); }

int SetAudioDriver(const std::string& name) { return Registry().Select(name); }

TAudioDriver& AudioDriver() { return Registry().Current(); }

void ShutdownAudio() { Registry().ShutdownCurrent(); }

std::unique_ptr<TSound> LoadSound(const std::string& location, int flags) {
  return AudioDriver().LoadSound(location, flags);
}

std::unique_ptr<TSound> LoadSound(TStream& stream, int flags) {
  std::optional<TAudioSample> sample = LoadAudioSample(stream);
  if (!sample) return nullptr;
  return AudioDriver().CreateSound(std::move(*sample), flags);
}

std::unique_ptr<TSound> LoadSound(TAudioSample sample, int flags) {
  return AudioDriver().CreateSound(std::move(sample), flags);
}

std::unique_ptr<TChannel> AllocChannel() { return AudioDriver().AllocChannel(); }

namespace {
bool soundsMuted = false;
}  // namespace

void SetSoundsMuted(bool muted) { soundsMuted = muted; }

bool SoundsMuted() { return soundsMuted; }

TChannel* PlaySound(TSound* sound, TChannel* channel) {
  // Muted, nothing starts and the caller's channel is left as it was.
  if (soundsMuted) return &SilentChannel();
  // Without a sound the caller's own channel comes back as it was, so later settings still go to
  // that channel.
  if (!sound) return channel ? channel : &SilentChannel();
  return sound->Play(channel);
}

TChannel* CueSound(TSound* sound, TChannel* channel) {
  if (soundsMuted) return &SilentChannel();
  if (!sound) return channel ? channel : &SilentChannel();
  return sound->Cue(channel);
}
