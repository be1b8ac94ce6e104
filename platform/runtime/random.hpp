#pragma once
// The one seedable random generator, so tests and benchmarks replay exactly.
#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { setSeed(seed); }
  void setSeed(uint64_t seed);
  // Uniform integer in [a, b); a when b is not above a.
  int range(int a, int b);
  // Uniform float in [a, b], both ends included.
  float range(float a, float b);
  // Uniform float in [0, 1].
  float value();

 private:
  uint64_t next();
  uint64_t state_[2] = {};
};

// The process-wide generator that game code draws from; seed it to replay a fight.
Random& random();

}  // namespace platform
