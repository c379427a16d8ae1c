/*
 * Checks the seeded random numbers: the same seed repeats a sequence, Rand covers an inclusive
 * range given in either order, Rnd stays within its bounds, and seed 42 gives pinned values.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/random.h"

TEST(Random, SameSeedSameSequence) {
  SeedRnd(1234);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Rand(1, 360));
  SeedRnd(1234);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Rand(1, 360), first[static_cast<size_t>(i)]);
  SeedRnd(1235);
  int same = 0;
  // With 360 possible values a match is rare, so fewer than 10 equal draws out of 50 shows that a
  // different seed gives a different sequence.
  for (int i = 0; i < 50; ++i) same += Rand(1, 360) == first[static_cast<size_t>(i)];
  EXPECT_LT(same, 10);
}

TEST(Random, RandCoversBothEndsInEitherOrder) {
  SeedRnd(99);
  std::map<int, int> counts;
  // Bounds given high first still draw from 1 to 3, each about 1000 times in 3000 draws; the floor
  // of 850 leaves room for chance.
  for (int i = 0; i < 3000; ++i) counts[Rand(3, 1)]++;
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [value, count] : counts) {
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 3);
    EXPECT_GT(count, 850);  // about 1000 each
  }
  EXPECT_EQ(Rand(5, 5), 5);
}

TEST(Random, RndStaysBetweenItsBounds) {
  SeedRnd(5);
  float low = 10, high = 0;
  for (int i = 0; i < 5000; ++i) {
    const float value = Rnd(0.5f, 1.5f);
    ASSERT_GE(value, 0.5f);
    ASSERT_LE(value, 1.5f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_LT(low, 0.51f);
  EXPECT_GT(high, 1.49f);
}

TEST(Random, KnownSequenceForAGivenSeed) {
  // Pinned so that a recorded race replays the same on every machine and build.
  RandomGenerator generator(42);
  EXPECT_EQ(generator.Next(), 1776835114u);
  EXPECT_EQ(generator.Next(), 4165204688u);
  SeedRnd(42);
  EXPECT_EQ(Rand(1, 360), 149);
  EXPECT_FLOAT_EQ(Rnd(0, 1), 0.96978724f);
}
