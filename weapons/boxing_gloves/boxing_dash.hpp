#pragma once
// The gloves' dash: both gloves rush along the aim while time > 120 (glove 1 at speedDash, glove 0
// a little slower), then each sends a propulsion punch along the aim: glove 0's 10 steps after the
// start, glove 1's when 119 steps remain. The two punches are made once and reused.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class BoxingCont;

class BoxingDash : public WeaponPower {
 public:
  BoxingCont* BoxGlove = nullptr;  // the controller (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef dash;     // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the punch, by variant (template)
  platform::Ref<platform::SceneObject> PropulsePunch[2];
  platform::Ref<platform::RigidBody> RbPropulsePunch[2];
  bool FirstTime = false;
  float speedDash = 0.0f;          // glove 1's rush speed, m/s (template)

  static constexpr int kRushAbove = 120;
  static constexpr int kSecondPunchAt = 119;
  static constexpr int kFirstPunchAfter = 10;
  static constexpr float kGlove0Share = 1.2f;
  static constexpr float kPunchImpulse = 25.0f;
  static constexpr platform::Vec2 kPunchAt{0.0f, 0.51f};

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void sendPunch(int glove);
};

}  // namespace weapons
