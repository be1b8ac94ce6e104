#pragma once
// The arm cannon's charged red laser: for the first 40 steps of the power the cannon turns against
// the aim, is pushed along it and the fighter is steadied, with the charge glow at the muzzle; in
// the 39th step the beam leaves against the aim, the cannon kicks back and the flash shows. A
// power shorter than 39 steps ends before the shot. The beam and the glow are made once.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class ArmCannonRedLaser : public WeaponPower {
 public:
  platform::SceneObject* arme = nullptr;      // the parent of the beam and the glow (template)
  platform::RigidBody* rb = nullptr;          // the cannon (template)
  int timeMax = 0;                            // the duration
  platform::Transform* SpawnPoint = nullptr;  // (template; null: the power's own object)
  platform::AudioClipRef shot, prep;          // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // 0 the beam, 1 the glow (template)
  platform::Ref<platform::RigidBody> Laser;
  platform::Ref<platform::SceneObject> LaserPrep;
  platform::Ref<platform::SceneObject> LaserEffect;  // the glow's first child, detached
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;
  float SpeedBullet = 0.0f;                   // N s per unit of aim (template)
  float recoilForce = 0.0f;                   // N per unit of aim while charging (template)
  float defaultRot = 90.0f;

  static constexpr int kChargeSteps = 40;
  static constexpr int kShotStep = 39;
  static constexpr float kSteady = 1.5f;
  static constexpr float kKick = -0.5f;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
