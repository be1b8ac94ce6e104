#pragma once
// The shield's wall: the shield grows by ExpandRatio into a wall that neither it, the hand, the arm
// on its side nor the owner's pelvis can turn, and is driven along the aim captured at firing at
// speedDash for the first 50 steps (or the whole power when it is shorter). When the duration ends
// the shield takes back the size it had before it grew and everything turns freely again. A grow
// fired while the shield is still grown keeps it at one growth, so it always comes back to its size.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class ShieldCont;

class ShieldGrow : public WeaponPower {
 public:
  static constexpr int kPushSteps = 50;      // steps after firing in which the wall is driven
  static constexpr float kWallDrag = 10000.0f;

  ShieldCont* shield = nullptr;               // the controller (template)
  platform::RigidBody* rbshield = nullptr;    // the shield body (template)
  platform::Ref<platform::RigidBody> Bras;    // the owner's upper arm on the shield's side
  float TotalTime = 0.0f;                     // the duration at firing, steps
  platform::AudioClipRef grow;                // played at firing (template)
  bool FirstTime = false;
  float speedDash = 0.0f;                     // push speed, m/s (template)
  float ExpandRatio = 1.0f;                   // growth factor (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void lockTurning(bool locked);
  platform::Vec3 baseScale_{1.0f, 1.0f, 1.0f};  // the size before growing
  bool grown_ = false;
};

}  // namespace weapons
