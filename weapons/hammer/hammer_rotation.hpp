#pragma once
// The hammer's spin: it launches the fighter along the aim (from the ground, or when falling),
// locks the body's rotation and spins the head about the hand for the duration, turning the
// handle and the arm with the hand and carrying the hammer along with the body; a fall is braked.
// The spin effect is made on the first spin and switched on and off after that.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class HammerCont;

class HammerRotation : public WeaponPower {
 public:
  HammerCont* hammer = nullptr;                           // the controller (template)
  platform::RigidBody* rbhammer = nullptr;                // the head (template)
  platform::RigidBody* rbmanche = nullptr;                // the handle (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef rotSound;                        // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the spin effect by variant (template)
  platform::Ref<platform::SceneObject> Flow;              // the spin effect, made on the first spin
  bool FirstTime = false;
  float RotationSpeed = 0.0f;                             // the spin's force on the head, before the step, N (template)

  static constexpr float kLaunch = 100.0f;          // launch impulse per unit of aim, N s
  static constexpr float kFallCancel = 5.0f;        // impulse against a fall, per m/s
  static constexpr float kFallBrake = 20.0f;        // force against a fall during the spin, per m/s
  static constexpr float kArmStun = 20.0f;
  static constexpr platform::Vec2 kFlowLocalPosition{0.0f, 0.51f};

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
  void onDisabled() override;

 private:
  void freeBody();
  bool locked_ = false;  // the owner's body rotation is locked by this spin
};

}  // namespace weapons
