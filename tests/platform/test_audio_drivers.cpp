/*
 * Checks the driver registry and what every driver does with the same calls: which names are
 * registered, how a name is looked up, and what the silent driver, a null sound and muting do to
 * the channel PlaySound hands back. Each test picks its driver through SetAudioDriver. The fixture
 * shuts audio down afterwards, so every test starts with the silent driver current. Sounds are Ogg
 * Vorbis data encoded in memory and read through a TRamStream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio_driver.h"
#include "platform/audio_openal_driver.h"
#include "platform/audio_openal_library.h"
#include "platform/ram_stream.h"
#include "test_audio_ogg_writer.h"

namespace {

bool HasDriver(const std::string& name) {
  const std::vector<std::string> names = AudioDriverNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

class AudioDriverTest : public testing::Test {
 protected:
  // Without this shutdown, a driver set by an earlier test would stay current and the first test
  // below would not see the silent driver.
  void TearDown() override { ShutdownAudio(); }
};

}  // namespace

TEST_F(AudioDriverTest, TheSilentDriverIsCurrentUntilOneIsSet) { EXPECT_EQ(AudioDriver().Name(), "Null$$"); }

TEST_F(AudioDriverTest, BuiltInDriversAreRegistered) {
  EXPECT_TRUE(HasDriver("FreeAudio"));
  EXPECT_TRUE(HasDriver("Null$$"));
  EXPECT_TRUE(HasDriver("OpenAL"));
  EXPECT_TRUE(HasDriver("OpenAL Default"));
  // Every output device the OpenAL library lists must also be offered as its own driver, named
  // "OpenAL " followed by the device name, so this needs the library and at least one device.
  std::shared_ptr<const TOpenALLibrary> library = TOpenALLibrary::Open();
  ASSERT_TRUE(library);
  const std::vector<std::string> devices = library->OutputDevices();
  EXPECT_FALSE(devices.empty());
  for (const std::string& device : devices) EXPECT_TRUE(HasDriver("OpenAL " + device)) << device;
}

TEST_F(AudioDriverTest, WithoutTheOpenALLibraryNoOpenALDriverIsOffered) {
  std::vector<std::unique_ptr<TAudioDriver>> drivers;
  // Given a library name that cannot be loaded, AddOpenALDrivers adds nothing to the list.
  AddOpenALDrivers(drivers, "libopenal-not-installed.so.1");
  EXPECT_TRUE(drivers.empty());
}

struct LookupCase {
  const char* asked;
  const char* found;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.asked; }

class DriverLookupTest : public AudioDriverTest, public testing::WithParamInterface<LookupCase> {};

// SetAudioDriver returns 1 on a match, and the current driver reports its registered spelling
// rather than the one asked for, so "OPENAL" gives "OpenAL".
TEST_P(DriverLookupTest, IgnoresCase) {
  EXPECT_EQ(SetAudioDriver(GetParam().asked), 1);
  EXPECT_EQ(AudioDriver().Name(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Names, DriverLookupTest,
                         testing::Values(LookupCase{"openal", "OpenAL"}, LookupCase{"OPENAL", "OpenAL"},
                                         LookupCase{"openal default", "OpenAL Default"},
                                         LookupCase{"freeaudio", "FreeAudio"}, LookupCase{"NULL$$", "Null$$"}));

// Setting freeaudio first shows that a failed lookup does not keep the previous driver: the silent
// one is current again.
TEST_F(AudioDriverTest, AnUnknownDriverLeavesTheSilentOneCurrent) {
  ASSERT_EQ(SetAudioDriver("freeaudio"), 1);
  EXPECT_EQ(SetAudioDriver("DirectSound"), 0);
  EXPECT_EQ(AudioDriver().Name(), "Null$$");
  EXPECT_EQ(SetAudioDriver("OpenAL "), 0);  // no device has an empty name
}

// Under the silent driver a loaded sound still yields real channels: the caller's own, a temporary
// from PlaySound and one from CueSound. Every setter is accepted on each, and Playing stays 0.
TEST_F(AudioDriverTest, TheSilentDriverAcceptsEveryCallAndPlaysNothing) {
  ASSERT_EQ(SetAudioDriver("Null$$"), 1);
  const std::string ogg = EncodeOggVorbis(SineTone(1000, 1, 22050, 440.0), 1, 22050);
  TRamStream stream(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size());
  std::unique_ptr<TSound> sound = LoadSound(stream, kSoundLoop);
  ASSERT_NE(sound, nullptr);
  std::unique_ptr<TChannel> channel = AllocChannel();
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(PlaySound(sound.get(), channel.get()), channel.get());
  TChannel* temporary = PlaySound(sound.get(), nullptr);
  ASSERT_NE(temporary, nullptr);
  for (TChannel* each : {channel.get(), temporary, CueSound(sound.get(), nullptr)}) {
    each->SetVolume(0.5f);
    each->SetRate(1.5f);
    each->SetPan(-1.0f);
    each->SetDepth(0.0f);
    each->SetPaused(0);
    EXPECT_EQ(each->Playing(), 0);
    each->Stop();
  }
}

// A null sound is not an error for either driver. PlaySound and CueSound still return a non-null
// channel, and a caller's channel comes back unchanged but not playing.
TEST_F(AudioDriverTest, PlayingNoSoundGivesAChannelThatIgnoresEveryCall) {
  for (const char* driver : {"Null$$", "FreeAudio"}) {
    ASSERT_EQ(SetAudioDriver(driver), 1);
    TChannel* channel = PlaySound(nullptr, nullptr);
    ASSERT_NE(channel, nullptr);
    channel->SetVolume(1.0f);
    EXPECT_EQ(channel->Playing(), 0);
    ASSERT_NE(CueSound(nullptr, nullptr), nullptr);
    std::unique_ptr<TChannel> own = AllocChannel();
    EXPECT_EQ(PlaySound(nullptr, own.get()), own.get());
    EXPECT_EQ(own->Playing(), 0);
  }
}

// While muted, PlaySound returns a channel other than the caller's, and neither plays. After
// unmuting, the same call uses the caller's channel and starts it.
TEST_F(AudioDriverTest, MutedNothingStartsAndTheCallersChannelIsLeftAlone) {
  ASSERT_EQ(SetAudioDriver("freeaudio"), 1);
  const std::string ogg = EncodeOggVorbis(SineTone(1000, 1, 22050, 440.0), 1, 22050);
  TRamStream stream(reinterpret_cast<const unsigned char*>(ogg.data()), ogg.size());
  std::unique_ptr<TSound> sound = LoadSound(stream, kSoundLoop);
  ASSERT_NE(sound, nullptr);
  std::unique_ptr<TChannel> channel = AllocChannel();
  SetSoundsMuted(true);
  TChannel* used = PlaySound(sound.get(), channel.get());
  EXPECT_NE(used, channel.get());
  used->SetVolume(1.0f);
  EXPECT_EQ(used->Playing(), 0);
  EXPECT_EQ(PlaySound(sound.get(), nullptr)->Playing(), 0);
  EXPECT_EQ(channel->Playing(), 0);
  SetSoundsMuted(false);
  EXPECT_EQ(PlaySound(sound.get(), channel.get()), channel.get());
  EXPECT_EQ(channel->Playing(), 1);
  channel->Stop();
}
