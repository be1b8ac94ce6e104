#pragma once
// The giant potion: the owner becomes a giant for kGiantSeconds (the fighter's own giant state),
// the potion grows by kGrow for as long, and while the power runs the potion punches along the
// aim in 20-step cycles (4 back, 16 forward) with the owner hanging limp on it from step 5. A hit
// while it runs shows the splash where the potion is.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace core {
class CharHP;
}

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class PotionCont;

class PotionGeant : public WeaponPower {
 public:
  PotionCont* potion = nullptr;                            // (template)
  platform::RigidBody* rbPotion = nullptr;                 // (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef Grow, Small;                      // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the splash by variant (template)
  platform::Ref<platform::SceneObject> Flow;               // the splash, made at the first firing
  bool FirstTime = false;
  float speedDash = 0.0f;                                  // punch speed, m/s (template)
  platform::Ref<core::CharHP> CharData;                    // the owner's health
  bool punch = false;
  int punchTime = 0;                                       // step in the punch cycle
  bool BIG = false;                                        // the potion is enlarged

  static constexpr float kGiantSeconds = 5.0f;
  static constexpr float kGrow = 1.5f;
  static constexpr int kBackSteps = 4;
  static constexpr int kLimpAt = 5;
  static constexpr int kCycle = 20;
  static constexpr platform::Vec2 kFlowLocalPosition{0.0f, 0.51f};

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void standUp(bool on);
  void shrink();
};

}  // namespace weapons
