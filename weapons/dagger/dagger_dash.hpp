#pragma once
// The dagger's dash: the dagger is pushed along the aim while more than 9 steps remain; when 19
// remain every body of the owner is thrown along the aim, at kFirstSpeed for the first dash of a
// pair and kSecondSpeed for the second; the throw is halved when 10 and again when 5 remain, and
// then the pair moves on: after the second dash the cooldown becomes kPairCooldown and the
// indicator turns white. A trail is made on the first dash and stays on.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class DaggerCont;

class DaggerDash : public WeaponPower {
 public:
  DaggerCont* dagger = nullptr;                            // the controller (template)
  platform::Sprite* sp = nullptr;                          // set white after the second dash (template)
  float TotalTime = 0.0f;                                  // the duration
  platform::AudioClipRef dash;                             // the dash sound (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the trail by variant (template)
  platform::Ref<platform::SceneObject> Flow;               // the trail, made on the first dash
  bool FirstTime = false;
  float maniment = 0.0f;                                   // push on the dagger, times 5, N (template)

  static constexpr int kThrowAt = 19;    // steps left when the owner is thrown
  static constexpr int kBrakeAt = 10;    // and braked to half
  static constexpr int kPairAt = 5;      // and again; the pair moves on
  static constexpr int kPushUntil = 9;   // the dagger is pushed while more steps than this remain
  static constexpr float kFirstSpeed = 35.0f;
  static constexpr float kSecondSpeed = 60.0f;
  static constexpr int kPairCooldown = 200;
  static constexpr platform::Color kSpent{1.0f, 1.0f, 1.0f, 1.0f};

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void scaleOwner(float factor);
};

}  // namespace weapons
