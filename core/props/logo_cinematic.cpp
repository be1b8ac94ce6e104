/*
 * The scene holds the finished logo: each part is moved away from its authored place at start and
 * tweened back to it. All the tweens are queued at once and spaced by their delays, so the slide
 * ends at 0.4 s, the turn at 0.8 s and the fall at 1.2 s. They share one callback, which plays the
 * generated sound.
 */
#include "core/props/logo_cinematic.hpp"

#include <string>

#include "core/props/props_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"

namespace core {

platform::AudioClipRef LogoCinematic::makeLogoBlip() {
  // A loud start falling to silence by 0.31 s, and a pitch that wobbles between about 130 and
  // 410 Hz while settling in the middle.
  platform::Curve volume({{0.0f, 1.163155f, 0.0f, -1.0f}, {0.3098361f, 0.0f, 0.0f, 0.0f},
                          {0.5f, 0.003524712f, 0.0f, 0.0f}});
  platform::Curve frequency({{0.000819672f, 0.007666667f}, {0.01065573f, 0.002424242f},
                             {0.02704918f, 0.007454545f}, {0.03770492f, 0.002575758f},
                             {0.052459f, 0.007090909f},   {0.06885245f, 0.002939394f},
                             {0.0819672f, 0.006727273f},  {0.1040983f, 0.003181818f},
                             {0.1188525f, 0.006212121f},  {0.145082f, 0.004151515f},
                             {0.1893443f, 0.005636364f}});
  return platform::generateClip(std::string(props::settings::kClipLogoBlip), volume, frequency, {0.1f, 0.0f, 0.0f},
                                kBlipSampleRate);
}

void LogoCinematic::PlayLogoSound() {
  // The clip is generated again on each call, and not at all when the object has no sound source.
  if (auto* source = object().getComponent<platform::AudioSource>()) source->playOneShot(makeLogoBlip());
}

void LogoCinematic::onStart() {
  auto* tweens = world().system<platform::TweenSystem>();
  // Leaving before any part is moved keeps the whole logo in place when there is no tween system.
  if (!tweens) return;
  // The callback outlives this call, so it holds a ref and tests it before use.
  auto blip = [self = ref<LogoCinematic>()] {
    if (self) self->PlayLogoSound();
  };
  if (tween) {
    platform::Transform& t = tween->transform();
    // Read x before the shift below, because it is the slide's target: a part authored at 2 starts
    // at -13.
    float x = t.localPosition().x;
    platform::Vec3 p = t.localPosition();
    t.setLocalPosition({x - kSlideDistance, p.y, p.z});
    tweens->moveLocalX(t, x, kSlideTime, {platform::Ease::Linear, 0.0f, false, blip});
    // The part is tilted back now and slides in tilted; the delayed turn of the same size cancels
    // the tilt.
    t.rotate(-kTurn);
    tweens->rotateBy(t, kTurn, kTurnTime, {platform::Ease::InQuad, kTurnDelay, false, blip});
  }
  if (lean) {
    platform::Transform& t = lean->transform();
    platform::Vec3 place = t.localPosition();
    t.setLocalPosition({place.x, place.y + kFallHeight, place.z});
    tweens->moveLocalTo(t, place, kFallTime, {platform::Ease::InQuad, kFallDelay, false, blip});
  }
}

}  // namespace core
