#pragma once
// The pickaxe's controller: a handle on a hinge to the hand and a head welded to its foot, hung
// below the hand and pushed by the handling force (Rb: the head). Three powers in Abilities; the
// ready one is drawn from all three when it starts and in the step each cooldown ends (repeats
// allowed). One indicator per power floats above the owner's head on a follower (suiv): the ready
// power's shows and stays shown through the cooldown after it fires; the ready sprite (sps[0]) is
// white while ready and the first ready colour after a firing; the ready mark (sps[1]) shows only
// while a power is ready.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class suiveur;

class PickaxeCont : public WeaponCont {
 public:
  std::array<platform::SceneObject*, 3> indic{};     // one indicator per power (template)
  std::array<core::ABILITY_CLASS*, 3> Abilities{};   // the three powers (template)
  std::array<platform::Sprite*, 2> sps{};            // 0 the ready sprite, 1 the ready mark (template)
  core::CollisionWeapon* colWeap2 = nullptr;         // the handle's hit component (colWeap: the head's) (template)
  platform::RigidBody* rbManche = nullptr;           // the handle (template)
  suiveur* suiv = nullptr;                           // the follower that carries the indicators (template)
  float hangBelow = 0.0f;                            // the head below the hand, metres (template)

  static constexpr platform::Color kReadyWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kImpactForce = 1035.0f;     // the head's hit push
  static constexpr float kImpactRadius = 1.1f;

  PickaxeCont() { jointUnderFighter = true; }

  void onStart() override;
  void activePower(int power, int team) override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;  // draws the next power and shows its indicator
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
