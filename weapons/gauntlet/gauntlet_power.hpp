#pragma once
// The gauntlet's one power for all five gems. The first activation makes the five gem effects
// (whatever the gem) and switches them off; after that each activation puts the drawn gem's
// effect in place and switches it on: 0 the field on the gauntlet, 1 and 4 the bullet and the ray
// shot against the aim from the spawn point, 2 and 3 the mine and the cloud left at the spawn
// point. Each effect's template ends it; one still on is simply placed again.
#include <array>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class GauntletPower : public WeaponPower {
 public:
  static constexpr int kEffects = 5;
  static constexpr int kBulletGem = 1, kRayGem = 4, kFieldGem = 0;
  static constexpr platform::Vec2 kFieldLocalPosition{0.0f, 1.3f};
  static constexpr float kVolume = 0.4f;

  platform::SceneObject* arme = nullptr;                   // parent of the field (template)
  platform::RigidBody* rb = nullptr;                       // the effects' link; moved by the recoil (template)
  platform::Transform* SpawnPoint = nullptr;               // where gems 1 to 4 appear (template)
  platform::AudioClipRef ability;                          // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the five gem effects (template)
  std::array<platform::Ref<platform::RigidBody>, kEffects> bullets;  // items 1 and 4
  std::array<platform::Ref<platform::SceneObject>, kEffects> Champ;  // items 0, 2 and 3
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;
  float SpeedBullet = 0.0f, SpeedRay = 0.0f;               // impulse per unit of aim, N s (template)
  float recoilForce = 0.0f;                                // m/s of recoil per unit of aim (template)
  bool Recoil = false;                                     // (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void makeEffects();
  void placeAtSpawn(platform::SceneObject& effect);
  void shoot(int gem, float impulse);
};

}  // namespace weapons
