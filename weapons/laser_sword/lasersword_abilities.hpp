#pragma once
// The laser sword's shot: it fires the projectile of its variant from a pool that holds one
// projectile per entry of ListPrefabEffect, made at the scene root at the first firing. The
// projectile leaves along the aim (the stick's direction), turned to it plus defaultRot; one still
// in flight is taken back and launched again without clearing its speed. Variant 1 sounds
// `electric`, variant 0 `force`.
#include <vector>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class Transform;
}  // namespace platform

namespace weapons {

class LaserswordAbilities : public WeaponPower {
 public:
  platform::RigidBody* rb = nullptr;          // linked body of each projectile's Effect (template)
  platform::Transform* SpawnPoint = nullptr;  // where the projectiles start (template; null: own object)
  platform::AudioClipRef electric;            // variant 1's sound (template)
  platform::AudioClipRef force;               // variant 0's sound (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // one projectile per variant (template)
  bool FirstTime = false;                     // the projectiles have been made
  int numAb = 0;                              // variant of the last firing
  int TeamAbi = 0;
  std::vector<platform::Ref<platform::RigidBody>> bullets;  // one per template entry, made once
  int TimeBlock = 80;
  float speedLaunch = 0.0f;                   // impulse per unit of aim, N s (template)
  float defaultRot = 0.0f;                    // extra turn of the projectile, degrees (template)

  void onStep() override { countDown(); }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void makeProjectiles();
};

}  // namespace weapons
