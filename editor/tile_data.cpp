#include "editor/tile_data.hpp"

#include <cmath>

float wrapRotationDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle rounds up to exactly 360 after the addition; and -0 becomes 0.
  if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
  return wrapped;
}
