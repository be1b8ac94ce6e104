#pragma once
// The sniper's controller: a rifle held in both hands on two hinges, pushed along the stick by its
// handling force. It sounds `recharge` when it is ready again, faces the side the stick points to,
// and shows a reticle along the aim while it is ready and the stick is pushed. Its one power
// (Abilities, a ShootSniper) fires one pooled bullet; the bullets shorten the cooldown when they
// land (BullSn).
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1;
//   2. at TimeAbilityActive exactly 0: sp takes the ready colour and `recharge` plays;
//   3. direction = the owner's, handling force on Rb;
//   4. arming and firing as every controller (power 0, cooldown tint black);
//   5. facing: direction.x > 0.05 puts the hinge anchors and the local x of sp, spSniper and viseur
//      at their authored values, sprites upright; < -0.05 negates the four x and flips both sprites
//      up-down; in between nothing changes;
//   6. reticle: on and turned to the aim (the owner's dirPower) while ready with the stick pushed,
//      otherwise off.
// A cooldown brought to 0 by a bullet (not by the count) skips step 2: no sound, no ready colour.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class AudioSource;
class HingeJoint;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class SniperCont : public WeaponCont {
 public:
  platform::HingeJoint* hj1 = nullptr;      // to hand 1 (template)
  platform::HingeJoint* hj2 = nullptr;      // to hand 2 (template)
  core::ABILITY_CLASS* Abilities = nullptr; // the one power (template)
  platform::Sprite* spSniper = nullptr;     // the rifle's picture (template); sp is the indicator
  platform::SceneObject* viseur = nullptr;  // the reticle (template)
  float posXHj = 0.0f, posX2Hj = 0.0f;      // anchors' x as authored, recorded when equipped (metres)
  float posSp = 0.0f, posspIndic = 0.0f, posspViseur = 0.0f;  // local x of sp, spSniper, viseur as authored
  platform::Ref<platform::AudioSource> source;  // the shared sound object's source
  platform::AudioClipRef recharge;              // the rifle is ready (template)

  static constexpr platform::Color kCooldownTint{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr float kFacingDeadZone = 0.05f;  // |direction.x| at or below it keeps the facing

  SniperCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  void onCreated() override;
  void onStart() override;
  void onStep() override;

  bool facingLeft() const { return facingLeft_; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return Abilities; }
  void onReady() override;
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void face(bool left);
  void aimReticle();
  bool facingLeft_ = false;
};

}  // namespace weapons
