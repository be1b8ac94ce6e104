/*
 * One 64-bit seed is spread over a 128-bit state, and each draw, integer or float, advances that
 * state through next(), so the same seed and the same sequence of calls replay the same values.
 */
#include "platform/runtime/random.hpp"

namespace platform {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(uint64_t seed) {
  // splitmix advances seed by reference, so the second call yields a different word.
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

// xoroshiro128+: small, fast and plenty for gameplay.
uint64_t Random::next() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return result;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Widening first keeps a span such as -2000000000 to 2000000000 from overflowing int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(next() >> 40) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Random& random() {
  static Random generator;
  return generator;
}

}  // namespace platform
