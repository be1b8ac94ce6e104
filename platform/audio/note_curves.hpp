#pragma once
// Pitch curves for the clip generator, which takes the length of one wave in seconds: tunes are
// written as notes in hertz.
#include <cstddef>
#include <vector>

#include "platform/runtime/curve.hpp"

namespace platform {

// The length of one wave of a note, in seconds.
constexpr float waveSeconds(float hertz) { return 1.0f / hertz; }

// Notes of `noteSeconds` each, held flat and gliding into the next over `glide` seconds; the last
// one holds until `endSeconds`.
inline Curve heldNotes(const std::vector<float>& hertz, float noteSeconds, float glide, float endSeconds) {
  std::vector<CurveKey> keys;
  for (std::size_t i = 0; i < hertz.size(); ++i) {
    const float start = static_cast<float>(i) * noteSeconds;
    if (i > 0) keys.push_back({start + glide, waveSeconds(hertz[i])});
    keys.push_back({i + 1 < hertz.size() ? start + noteSeconds : endSeconds, waveSeconds(hertz[i])});
  }
  return Curve(keys);
}

}  // namespace platform
