#pragma once
// The arm cannon's green bolt: one bolt and one muzzle flash, made at the first shot (templates 0
// and 1 whatever the variant) and reused. Each shot shows the flash at the spawn point and sends
// the bolt from there, along the spawn point's axes with DirArme, else against the aim; a bolt
// still flying is taken back without being stopped, so the new impulse adds to its speed.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class ArmCannonGreen : public WeaponPower {
 public:
  platform::SceneObject* arme = nullptr;      // the bolt's parent (template)
  platform::RigidBody* rb = nullptr;          // the cannon: linked body, moved by the recoil (template)
  platform::Transform* SpawnPoint = nullptr;  // (template; null: the power's own object)
  platform::AudioClipRef shot;                // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // 0 the bolt, 1 the flash (template)
  platform::Ref<platform::RigidBody> bullets;  // the bolt
  platform::Ref<platform::SceneObject> effectShot;  // the flash
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;
  float SpeedBullet = 0.0f;                   // N s per unit (template)
  float recoilForce = 0.0f;
  bool Recoil = false;
  float defaultRot = 90.0f;
  platform::Vec2 defaultpos{};
  bool DirArme = false;
  float xRatioRel = 0.0f, yRatioRel = 0.0f;

  void onStep() override { countDown(); }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
