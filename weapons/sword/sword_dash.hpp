#pragma once
// The sword's one power: a dash that carries the blade along the aim captured when it starts (the
// owner's dirPower) at `speedDash` for the given number of steps, with a trail effect made on the
// first dash and switched on and off after that. The hit itself comes from the blade's hit
// component. Switched off in the template; `activated` switches it on for the dash.
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class RigidBody;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {
class PlayerDirection;
}

namespace weapons {

class SwordDash : public core::ABILITY_CLASS {
 public:
  platform::RigidBody* rbSword = nullptr;              // the sword's body, moved by the dash (template)
  platform::Vec2 PowerHit{};                           // the aim captured when the dash starts
  platform::Ref<core::PlayerDirection> playDir;        // the owner
  int time = 0;                                        // steps left in the dash
  platform::Sprite* sp = nullptr;                      // the cooldown bar (template)
  float TotalTime = 0.0f;                              // the dash length in steps, for the bar
  platform::Ref<platform::AudioSource> source;         // the shared sound source
  platform::AudioClipRef dashSound;                    // played when the dash starts (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // effect templates by variant (template)
  platform::Ref<platform::SceneObject> Flow;           // the dash effect, made on the first dash
  bool FirstTime = false;                              // set once Flow exists
  float speedDash = 0.0f;                              // units per second (template)

  // Where the effect sits on the sword's body, in its own frame.
  static constexpr platform::Vec2 kFlowLocalPosition{0.0f, 1.18f};

  void activated(int duration, core::PlayerDirection* owner, int variant, int team) override;

  void onCreated() override;
  void onStep() override;

 private:
  void makeFlow(int variant, int team);
};

}  // namespace weapons
