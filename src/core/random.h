// One seedable random generator for the whole game, so that a seed replays a race exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A small, fast generator (xoshiro128**) whose sequence is the same on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();
  // Uniform in [0, bound) without modulo bias; bound > 0.
  uint32_t Below(uint32_t bound);
  // Uniform in [0, 1).
  double Unit();
  // A uniformly chosen integer from the smaller to the larger of a and b, both included.
  int Range(int a, int b);
  // A uniformly chosen float between a and b.
  float Range(float a, float b) { return static_cast<float>(a + (b - a) * Unit()); }
  // A fresh 64-bit seed drawn from this generator.
  uint64_t NextSeed() {
    const uint64_t high = Next();
    return (high << 32) | Next();
  }
  // The four words of its state, for a saved race.
  std::array<uint32_t, 4> State() const { return {state_[0], state_[1], state_[2], state_[3]}; }
  void SetState(const std::array<uint32_t, 4>& state) {
    for (int i = 0; i < 4; ++i) state_[i] = state[size_t(i)];
  }

 private:
  uint32_t state_[4] = {0, 0, 0, 0};
};

void SeedRnd(uint64_t seed);
// The game generator as it stands (a race of its own draws from its own and leaves it alone).
RandomGenerator SaveRnd();
// A uniformly chosen integer from the smaller to the larger of a and b, both included.
int Rand(int a, int b);
// A uniformly chosen float between a and b.
float Rnd(float a, float b);
// A fresh 64-bit seed drawn from the game generator: each race is seeded with one, so a
// race is the same for its seed however many numbers the menus drew before it.
uint64_t NextSeed();

// What is only seen or heard (particles, sparks, the shield's flicker, the music's choice,
// fireworks) draws from a generator of its own: the race's numbers then do not depend on
// the detail level, the frame rate or whether anything is drawn at all.
int EffectRand(int a, int b);
float EffectRnd(float a, float b);
