#pragma once
// The boxing gloves' controller: one glove hinged to each hand, no handling force; while the owner
// touches the ground hand 2 follows the stick. Two powers: power 0 is ready when the cooldown runs
// out; left unfired for kSwitchAfter more steps it gives way to power 1. Both gloves show the
// ready power's colour.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1;
//   2. at TimeAbilityActive 0: power 0 ready (col[0]); at -kSwitchAfter: power 1 ready (col[1]);
//   3. direction = the owner's; arming and firing with the ready power;
//   4. while the owner's ColTime > 0: hand 2 moved by direction x speedMain / 1.7 x step length.
// When equipped glove 1 moves under the fighter, so each glove hangs on its own hand.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class BoxingCont : public WeaponCont {
 public:
  std::array<platform::HingeJoint*, 2> hjs{};             // glove 0 to hand 1, glove 1 to hand 2 (template)
  std::array<core::ABILITY_CLASS*, 2> DashAttack{};       // powers 0 and 1 (template)
  std::array<platform::Sprite*, 2> sps{};                 // the gloves' sprites (template)
  std::array<core::CollisionWeapon*, 2> colWeaps{};       // the gloves' hit components (template)
  std::array<platform::RigidBody*, 2> rbgloves{};         // the gloves (template)
  std::array<platform::SceneObject*, 2> Flux{};           // one effect per glove, shown by the flurry (template)
  float speedMain = 0.0f;                                 // hand 2's speed along the stick, m/s (template)

  static constexpr int kSwitchAfter = 150;                // steps from power 0 ready to power 1 ready
  static constexpr float kHandShare = 1.7f;
  static constexpr float kBlastForce = 1010.0f;           // the hit bursts' push, set when equipped
  static constexpr platform::Color kSpentTint{0.2f, 0.2f, 0.5f, 1.0f};

  BoxingCont() { claim = LimbClaim::BothHands; }

  void onStep() override;
  void activePower(int power, int team) override;
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;

  void tintGloves(platform::Color colour);

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override {
    return power == 0 || power == 1 ? DashAttack[static_cast<size_t>(power)] : nullptr;
  }
  int powerOnRelease() const override { return AbilityActive; }

 private:
  void makeReady(int power);
};

}  // namespace weapons
