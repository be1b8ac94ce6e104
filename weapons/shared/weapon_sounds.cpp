/*
 * Synthesises the weapon sounds from volume and wavelength curves. Both public functions build
 * their clips in a function-local static, so generation happens on the first call and later calls
 * return the same object; every clip goes through make, which fixes the sample rate.
 */
#include "weapons/shared/weapon_sounds.hpp"

#include <string>
#include <string_view>

#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"

namespace weapons {

namespace {

// Generated clip names.
constexpr std::string_view kClipSwordDash = "swordDash";
constexpr std::string_view kClipClash = "weaponClash";
constexpr std::string_view kClipHit = "weaponHit";

constexpr int kSampleRate = 22050;  // frames per second; plenty for blips

// Wave lengths in seconds (one over the pitch).
constexpr float kClashWave = 1.0f / 1400.0f;
// The wavelength grows from about 4.5 ms to 11.1 ms, so the pitch falls from 220 Hz to 90 Hz while
// the thud fades.
constexpr float kHitWaveStart = 1.0f / 220.0f;
constexpr float kHitWaveEnd = 1.0f / 90.0f;
constexpr float kWhooshWaveStart = 1.0f / 700.0f;
constexpr float kWhooshWaveEnd = 1.0f / 160.0f;

platform::AudioClipRef make(std::string_view name, platform::Curve volume, platform::Curve wave,
                            platform::Vec3 vibrato) {
  return platform::generateClip(std::string(name), volume, wave, vibrato, kSampleRate);
}

}  // namespace

const core::ArmeObject& weaponContactSounds() {
  // The lambda fills a local ArmeObject before the result becomes const. The static lives until
  // the program ends, so callers may keep the reference.
  static const core::ArmeObject sounds = [] {
    core::ArmeObject a;
    // A bright ring that dies away, with a fast shimmer.
    a.soundClash.push_back(make(kClipClash, platform::Curve::linear(0.0f, 0.6f, 0.25f, 0.0f),
                                platform::Curve::constant(kClashWave), {0.012f, 0.5f, 0.0f}));
    // A short low thud.
    a.soundHit.push_back(make(kClipHit, platform::Curve::linear(0.0f, 0.8f, 0.12f, 0.0f),
                              platform::Curve::linear(0.0f, kHitWaveStart, 0.12f, kHitWaveEnd), {}));
    return a;
  }();
  return sounds;
}

const platform::AudioClipRef& dashWhoosh() {
  static const platform::AudioClipRef clip =
      make(kClipSwordDash, platform::Curve::linear(0.0f, 0.35f, 0.22f, 0.0f),
           platform::Curve::linear(0.0f, kWhooshWaveStart, 0.22f, kWhooshWaveEnd), {0.01f, 0.6f, 0.0f});
  return clip;
}

}  // namespace weapons
