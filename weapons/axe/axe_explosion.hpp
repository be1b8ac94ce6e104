#pragma once
// The axe's leap and slam: for 19 steps the owner's pelvis is thrown upwards (and sideways with the
// stick), step 20 rests, then for 39 steps the pelvis and the axe are driven down; the axe is on
// its team's powered layer and the pelvis does not turn for the whole duration. From the 36th step
// on the axe's first touch on ground or a fighter sets off one blast at the axe (AxeCol); the blast
// is made once under the axe and reused, and every new leap switches the old one off.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class AxeExplosion : public WeaponPower {
 public:
  static constexpr int kLeapEnd = 20;         // the leap runs while time > TotalTime - 20
  static constexpr int kSlamEnd = 60;         // the slam runs while TotalTime - 60 < time < TotalTime - 20
  static constexpr int kBlastFrom = 35;       // no blast while time >= TotalTime - 35
  static constexpr float kSideImpulse = 150.0f;  // per second, times the stick's x
  static constexpr float kLeapImpulse = 1000.0f;
  static constexpr float kSlamBodyImpulse = 300.0f;
  static constexpr float kSlamAxeImpulse = 500.0f;
  static constexpr platform::Vec2 kBlastLocalPosition{0.0f, 0.305f};

  platform::RigidBody* rbAxe = nullptr;       // the axe body (template)
  float TotalTime = 0.0f;                     // the duration at firing, steps
  platform::AudioClipRef explosion;           // played by the blast (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // blast templates by variant (template)
  platform::Ref<platform::SceneObject> ExplosionAxe;          // the blast, made at the first leap
  bool FirstTime = false;
  bool Impact = false;                        // this leap's blast has gone off

  void onStep() override;
  // The blast at `where` (a world pose), when this leap may still set one off; true when it did.
  bool setOff(platform::Vec2 where, float rotation);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
