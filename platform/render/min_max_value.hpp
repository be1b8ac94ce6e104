#pragma once
// Particle start values: fixed, or drawn at random between two values for each particle.
#include "platform/runtime/math.hpp"
#include "platform/runtime/random.hpp"

namespace platform {

struct MinMaxFloat {
  float min = 0.0f;     // the value when fixed
  float max = 0.0f;     // used only when random
  bool random = false;  // draw uniformly in [min, max] for each particle

  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float value) : min(value), max(value) {}  // NOLINT: a fixed value
  static constexpr MinMaxFloat between(float a, float b) {
    MinMaxFloat v;
    v.min = a;
    v.max = b;
    v.random = true;
    return v;
  }
  float sample(Random& rng) const { return random ? rng.range(min, max) : min; }
};

struct MinMaxColor {
  Color min;            // the colour when fixed
  Color max;            // used only when random
  bool random = false;  // blend min and max by one uniform draw per particle

  constexpr MinMaxColor() = default;
  constexpr MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT: a fixed colour
  static constexpr MinMaxColor between(Color a, Color b) {
    MinMaxColor v;
    v.min = a;
    v.max = b;
    v.random = true;
    return v;
  }
  Color sample(Random& rng) const { return random ? Color::lerp(min, max, rng.value()) : min; }
};

}  // namespace platform
