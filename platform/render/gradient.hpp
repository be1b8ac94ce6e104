#pragma once
// A colour gradient over 0..1: colour keys (rgb) and alpha keys, blended linearly between keys and
// held constant outside the first and last key. Particles (colour over lifetime) and trails use it.
#include <vector>

#include "platform/runtime/math.hpp"

namespace platform {

struct GradientColorKey {
  Color color;        // rgb is used, alpha is ignored (alpha keys carry it)
  float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
  float alpha = 1.0f;  // 0..1
  float time = 0.0f;   // 0..1
};

class Gradient {
 public:
  // White and opaque everywhere (a white key and an alpha 1 key at both ends).
  Gradient();
  // From the two end colours (their alphas become the alpha keys).
  static Gradient twoColors(Color start, Color end);

  Color evaluate(float t) const;  // t is clamped to 0..1
  // Replaces every key; keys are kept sorted by time. Empty lists mean white / opaque.
  void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace platform
