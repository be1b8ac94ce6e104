#include "scenes/fight_hud/fight_hud_sounds.hpp"

#include <string>
#include <vector>

#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"
#include "scenes/fight_hud/fight_hud_settings.hpp"

namespace scenes::fight_hud {

using platform::Curve;
using platform::CurveKey;

namespace {

// The generator takes the length of one wave, in seconds.
constexpr float wave(float hertz) { return 1.0f / hertz; }

// Notes held flat, each gliding into the next over `glide` seconds (keys with flat tangents).
Curve notes(const std::vector<float>& hertz, float noteSeconds, float glide, float endSeconds) {
  std::vector<CurveKey> keys;
  for (size_t i = 0; i < hertz.size(); ++i) {
    const float start = static_cast<float>(i) * noteSeconds;
    if (i > 0) keys.push_back({start + glide, wave(hertz[i])});
    keys.push_back({i + 1 < hertz.size() ? start + noteSeconds : endSeconds, wave(hertz[i])});
  }
  return Curve(keys);
}

platform::AudioClipRef make(std::string_view name, const Curve& volume, const Curve& pitch, platform::Vec3 vibrato) {
  return platform::generateClip(std::string(name), volume, pitch, vibrato, settings::kClipSampleRate);
}

}  // namespace

platform::AudioClipRef makeCoinClip() {
  const Curve volume({{0.0f, 0.8f}, {0.08f, 0.7f}, {0.35f, 0.0f}});
  return make(settings::kCoinClip, volume, notes({988.0f, 1319.0f}, 0.08f, 0.01f, 0.35f), {});
}

platform::AudioClipRef makeLevelUpClip() {
  const Curve volume({{0.0f, 0.6f}, {0.7f, 0.6f}, {0.9f, 0.0f}});
  return make(settings::kLevelUpClip, volume, notes({523.25f, 659.25f, 783.99f, 1046.5f}, 0.15f, 0.015f, 0.9f),
              {0.05f, 0.3f, 0.45f});
}

platform::AudioClipRef makeKoClip() {
  const Curve volume({{0.0f, 1.0f}, {0.6f, 0.0f}});
  const Curve pitch({{0.0f, wave(300.0f)}, {0.6f, wave(60.0f)}});
  return make(settings::kKoClip, volume, pitch, {0.03f, 0.5f, 0.0f});
}

platform::AudioClipRef makeReadyClip() {
  const Curve volume({{0.0f, 0.7f}, {0.25f, 0.6f}, {0.4f, 0.0f}});
  return make(settings::kReadyClip, volume, Curve::constant(wave(587.0f)), {});
}

}  // namespace scenes::fight_hud
