/*
 * Builds every sound from two curves over time, volume and wave length, plus a vibrato setting,
 * and passes them through one helper to the clip generator. Short effects are generated anew at
 * each call, while the intro and the music are kept in function-local statics, so the first call
 * pays for the samples and later calls return the same clip. In each melody the volume curve and
 * the note curve must end at the same second.
 */
#include "scenes/fight_hud/fight_hud_sounds.hpp"

#include <string>
#include <vector>

#include "platform/audio/clip_generator.hpp"
#include "platform/audio/note_curves.hpp"
#include "platform/runtime/curve.hpp"
#include "scenes/fight_hud/fight_hud_settings.hpp"

namespace scenes::fight_hud {

using platform::Curve;
using platform::CurveKey;

namespace {


// Clip names this file gives once.
constexpr std::string_view kIntroClip = "fightIntro";
constexpr std::string_view kDuelMusicClip = "duelMusic";
constexpr std::string_view kCrowdMusicClip = "crowdMusic";
constexpr std::string_view kSurvivalMusicClip = "survivalMusic";

// A loop's volume: a few milliseconds of fade at each end, so the seam does not click.
Curve loopVolume(float level, float seconds) {
  // The keys must stay in time order, so `seconds` has to exceed 0.04. For 8 s they lie at 0,
  // 0.02, 7.98 and 8.
  return Curve({{0.0f, 0.0f}, {0.02f, level}, {seconds - 0.02f, level}, {seconds, 0.0f}});
}

// `pitch` gives the seconds one wave lasts, not a frequency, so larger values sound lower.
platform::AudioClipRef make(std::string_view name, const Curve& volume, const Curve& pitch, platform::Vec3 vibrato) {
  return platform::generateClip(std::string(name), volume, pitch, vibrato, settings::kClipSampleRate);
}

}  // namespace

platform::AudioClipRef makeCoinClip() {
  const Curve volume({{0.0f, 0.8f}, {0.08f, 0.7f}, {0.35f, 0.0f}});
  // Two steps of 0.08 s use 0.16 s; the rest of the 0.35 s is left for the fade.
  return make(settings::kCoinClip, volume, platform::heldNotes({988.0f, 1319.0f}, 0.08f, 0.01f, 0.35f), {});
}

platform::AudioClipRef makeLevelUpClip() {
  // Four notes of 0.15 s end at 0.6 s, so the volume holds until 0.7 s and fades only after the
  // last one has started.
  const Curve volume({{0.0f, 0.6f}, {0.7f, 0.6f}, {0.9f, 0.0f}});
  return make(settings::kLevelUpClip, volume, platform::heldNotes({523.25f, 659.25f, 783.99f, 1046.5f}, 0.15f, 0.015f, 0.9f),
              {0.05f, 0.3f, 0.45f});
}

platform::AudioClipRef makeKoClip() {
  const Curve volume({{0.0f, 1.0f}, {0.6f, 0.0f}});
  // The curve rises from 1/300 s to 1/60 s, which makes the tone fall. Midway between those
  // lengths lies 100 Hz, not 180.
  const Curve pitch({{0.0f, platform::waveSeconds(300.0f)}, {0.6f, platform::waveSeconds(60.0f)}});
  return make(settings::kKoClip, volume, pitch, {0.03f, 0.5f, 0.0f});
}

platform::AudioClipRef makeReadyClip() {
  const Curve volume({{0.0f, 0.7f}, {0.25f, 0.6f}, {0.4f, 0.0f}});
  return make(settings::kReadyClip, volume, Curve::constant(platform::waveSeconds(587.0f)), {});
}

// Music. Generated once per process (a few seconds of samples each) and shared by every fight scene.

platform::AudioClipRef makeIntroClip() {
  static const platform::AudioClipRef clip = [] {
    const Curve volume({{0.0f, 0.0f}, {0.02f, 0.5f}, {0.9f, 0.45f}, {1.3f, 0.0f}});
    return make(kIntroClip, volume, platform::heldNotes({392.0f, 523.25f, 659.25f, 783.99f}, 0.22f, 0.02f, 1.3f), {});
  }();
  return clip;
}

platform::AudioClipRef makeDuelMusicClip() {
  static const platform::AudioClipRef clip = [] {
    constexpr float kSeconds = 8.0f;
    const std::vector<float> tune = {392.0f, 440.0f, 493.88f, 587.33f, 523.25f, 493.88f, 440.0f, 392.0f,
                                     329.63f, 392.0f, 440.0f, 523.25f, 493.88f, 440.0f, 392.0f, 293.66f};
    // The divisor must match the number of notes: 16 in 8 s gives 0.5 s each.
    return make(kDuelMusicClip, loopVolume(0.35f, kSeconds), platform::heldNotes(tune, kSeconds / 16.0f, 0.03f, kSeconds), {});
  }();
  return clip;
}

platform::AudioClipRef makeCrowdMusicClip() {
  static const platform::AudioClipRef clip = [] {
    constexpr float kSeconds = 8.0f;
    const std::vector<float> tune = {261.63f, 329.63f, 392.0f, 329.63f, 349.23f, 440.0f, 523.25f, 440.0f,
                                     392.0f, 493.88f, 587.33f, 493.88f, 523.25f, 392.0f, 329.63f, 261.63f};
    // Also 16 notes of 0.5 s. The tune starts and ends on 261.63 Hz, so the loop joins on the same
    // note.
    return make(kCrowdMusicClip, loopVolume(0.35f, kSeconds), platform::heldNotes(tune, kSeconds / 16.0f, 0.03f, kSeconds),
                {0.5f, 0.15f, 0.0f});
  }();
  return clip;
}

platform::AudioClipRef makeSurvivalMusicClip() {
  static const platform::AudioClipRef clip = [] {
    constexpr float kSeconds = 6.0f;
    std::vector<float> tune;
    for (float root : {220.0f, 196.0f, 174.61f, 164.81f})  // a falling minor run, eight beats a bar
      for (float step : {1.0f, 1.189f, 1.498f, 1.189f, 2.0f, 1.498f, 1.189f, 1.0f}) tune.push_back(root * step);
    return make(kSurvivalMusicClip, loopVolume(0.3f, kSeconds),
                platform::heldNotes(tune, kSeconds / static_cast<float>(tune.size()), 0.01f, kSeconds), {});
  }();
  return clip;
}

}  // namespace scenes::fight_hud
