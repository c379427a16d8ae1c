// Shared by the drivers' tests: the count of held channels, which the soak compares race
// after race, counts what the game keeps and not the driver's pooled temporaries.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_driver.h"

inline void ExpectHeldCountIgnoresPooledTemporaries(TSound* sound) {
  const int before = TChannel::HeldCount();
  {
    std::unique_ptr<TChannel> kept = AllocChannel();
    EXPECT_EQ(TChannel::HeldCount(), before + 1);
    PlaySound(sound, nullptr);
    PlaySound(sound, nullptr);
    EXPECT_EQ(TChannel::HeldCount(), before + 1);
  }
  EXPECT_EQ(TChannel::HeldCount(), before);
}
