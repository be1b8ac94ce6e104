#pragma once
// The lance's orb spin: an electric orb lights at the lance's tip (made once, then switched on at
// each firing; it goes out by its own lifetime) and the lance spins: a kick in the sense it already
// turns (negative from rest), then a torque of 150 each step in the sense of the aim's x while the
// owner's arms stay stunned.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class LanceRotOrb : public WeaponPower {
 public:
  static constexpr platform::Vec2 kOrbLocalPosition{-6.08f, 0.0f};  // in arme's frame
  static constexpr float kKickImpulse = 20.0f;   // angular impulse
  static constexpr float kKickSpeed = 30.0f;     // degrees per second
  static constexpr float kSpinTorque = 150.0f;
  static constexpr float kArmStun = 100.0f;

  platform::SceneObject* arme = nullptr;         // the orb is made under it (template)
  platform::RigidBody* rb = nullptr;             // the lance body (template)
  platform::AudioClipRef electricOrb;            // played at firing (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // orb templates by variant (template)
  platform::Ref<platform::SceneObject> orb;      // made at the first firing
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  bool rot = false;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
