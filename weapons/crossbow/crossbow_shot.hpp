#pragma once
// The crossbow's shot power, in three copies: the auto-fire (RepeatShots) and the two powers, each
// with its own pool of bolts. While on it recoils the arms from draw level 30 to 55, keeps the
// owner's balance off, draws on, and looses a bolt against the aim when the draw level reaches 50;
// bolts shot downwards during a power lift the owner.
//
// The recoil divides the owner's steering x by 5, once per write of the input (a value the recoil
// itself left there is not divided again), as the bow does.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "weapons/shared/power_pool.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class CrossBowCont;

class CrossBowShot : public WeaponPower {
 public:
  CrossBowCont* crossbow = nullptr;        // the controller (template)
  platform::SceneObject* arme = nullptr;   // parent of the bolts; null: the top of the scene, so that
                                           // nothing written to the crossbow moves bolts in flight
  platform::RigidBody* rb = nullptr;       // the bolts' link, lifted on downward multishots (template)
  platform::AudioClipRef shot;             // played at every bolt (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the bolt template by variant (template)
  PowerPool bullets;                       // the bolts (size set in the template)
  bool FirstTime = false;                  // the pool has been made
  int numAb = 0;                           // variant of the last activation
  int TeamAbi = 0;                         // team of the last activation
  float SpeedBullet = 0.0f;                // bolt impulse per unit of aim, N s (template)
  float defaultRot = 90.0f;                // not read

  static constexpr float kRecoilFrom = 30.0f;  // the recoil acts above this draw level...
  static constexpr float kRecoilTo = 55.0f;    // ...up to and including this one
  static constexpr int kLiftStep = 10;         // steps left when the owner is lifted
  static constexpr float kSteerDivisor = 5.0f;
  static constexpr float kBoltAhead = 0.5f;    // metres along the power's own y

  void onStep() override;
  void onLateFrame() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void recoil(core::PlayerDirection& owner, platform::Vec2 aim);
  void moveOwner(core::PlayerDirection& owner, platform::Vec2 offset);
  void loose(core::PlayerDirection& owner, platform::Vec2 aim);

  bool steerDivided_ = false;
  float steerLeft_ = 0.0f;
};

}  // namespace weapons
