#pragma once
// The common life of a power: switched off in its template; activated (ABILITY_CLASS) stores the
// owner, the duration and the aim, and switches it on; each physics step while on it counts its
// time down and switches itself off at 0 or less. A family power derives from it, writes
// onActivated (calling startPower first, or where its rules say) and its onStep (calling
// countDown where its rules count).
//
//   void MyPower::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
//     startPower(duration, owner);
//     playOnce(mySound);
//     ...
//   }
//   void MyPower::onStep() {
//     ...                      // this step's work
//     if (countDown()) ...     // the step in which it ends
//   }
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class PlayerDirection;
}

namespace weapons {

class WeaponPower : public core::ABILITY_CLASS {
 public:
  platform::Ref<core::PlayerDirection> playDir;  // the owner of the last activation
  int time = 0;                                  // physics steps left while on
  platform::Vec2 PowerHit{};                     // the aim captured at activation: the owner's dirPower
  platform::Ref<platform::AudioSource> source;   // the shared sound object's source, found when created

  // Finds the shared sound source; a power that overrides it calls this first.
  void onCreated() override;

 protected:
  // The common start: playDir = owner, time = duration, PowerHit = the owner's dirPower (the last
  // aim, which survives a released stick), then switches the power on.
  void startPower(int duration, core::PlayerDirection* owner);
  // time -1; at 0 or less switches the power off and returns true (the rest of the step still runs).
  bool countDown();
  // Plays `clip` once on the shared source (nothing without either).
  void playOnce(const platform::AudioClipRef& clip, float volume = 1.0f);
  // Creates entry `variant` of `effects` under `parent` at `localPosition` and links its
  // EFFECT_CLASS to `link` for the owner's `team`. Null (logged) when the list has no such entry.
  platform::SceneObject* makeEffect(const core::ParticleConteneur* effects, int variant, platform::SceneObject* parent,
                                    platform::Vec2 localPosition, platform::RigidBody* link, int team);
};

}  // namespace weapons
