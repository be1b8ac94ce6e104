#pragma once
// The sword's one power: a dash that carries the blade along the aim captured when it starts (the
// owner's dirPower) at `speedDash` for the given number of steps, with a trail effect made on the
// first dash and switched on and off after that. The hit itself comes from the blade's hit
// component. Switched off in the template; `activated` switches it on for the dash.
//
// The trail is a pool of one: the controller readies a switched-off copy when the sword is
// equipped, and the first dash takes it (linking and showing it as it would a fresh copy), so a
// dash in a running fight allocates nothing.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace core {
class EFFECT_CLASS;
}  // namespace core

namespace platform {
class RigidBody;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class SwordDash : public WeaponPower {
 public:
  platform::RigidBody* rbSword = nullptr;              // the sword's body, moved by the dash (template)
  platform::Sprite* sp = nullptr;                      // the cooldown bar (template)
  float TotalTime = 0.0f;                              // the dash length in steps, for the bar
  platform::AudioClipRef dashSound;                    // played when the dash starts (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // effect templates by variant (template)
  platform::Ref<platform::SceneObject> Flow;           // the dash effect, made on the first dash
  bool FirstTime = false;                              // set once Flow exists
  float speedDash = 0.0f;                              // units per second (template)

  // Where the effect sits on the sword's body, in its own frame.
  static constexpr platform::Vec2 kFlowLocalPosition{0.0f, 1.18f};

  void onStep() override;
  // Makes the trail for `variant` ahead of the first dash, switched off (once; nothing without a
  // template for it: the first dash then makes and logs as before).
  void readyFlow(int variant);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  // The readied trail, switched on and linked for this activation; null when none fits `variant`.
  platform::SceneObject* takeReadyFlow(int variant, int team);

  platform::Ref<platform::SceneObject> readied_;  // made by readyFlow, not yet taken
  platform::Ref<core::EFFECT_CLASS> readiedLink_;  // its link, found when made
  int readiedVariant_ = -1;
};

}  // namespace weapons
