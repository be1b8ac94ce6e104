#pragma once
// The sword's one power: a dash that carries the blade along the aim captured when it starts (the
// owner's dirPower) at `speedDash` for the given number of steps, with a trail effect made on the
// first dash and switched on and off after that. The hit itself comes from the blade's hit
// component. Switched off in the template; `activated` switches it on for the dash.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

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

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
