#pragma once
// The lamp's three powers in one component (on the lamp's flame, which is where they start), by
// variant: 0 launches the fire ball along the aim (fireSpeed), 2 the laser (laserSpeed), 1 lights
// the glow on the lamp. Each is made once at the first firing and reused: a projectile still in
// flight is taken back and launched again, its velocity kept.
#include <array>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class LampAbilities : public WeaponPower {
 public:
  static constexpr float kVolume = 0.8f;

  platform::SceneObject* arme = nullptr;             // the glow is made under it (template)
  platform::RigidBody* rb = nullptr;                 // given to every effect (template)
  std::array<platform::AudioClipRef, 3> abilities;   // one clip per variant (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // 0 fire, 1 glow, 2 laser (template)
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  std::array<platform::Ref<platform::SceneObject>, 1> obj;      // the glow
  std::array<platform::Ref<platform::RigidBody>, 2> bullets;    // the fire ball and the laser
  float laserSpeed = 0.0f;                           // impulse per unit of aim, N s (template)
  float fireSpeed = 0.0f;                            // impulse per unit of aim, N s (template)

  void onStep() override { countDown(); }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  platform::RigidBody* makeProjectile(int entry);
  void launch(platform::RigidBody* shot, float turn, float speed);
};

}  // namespace weapons
