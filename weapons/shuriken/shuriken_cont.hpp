#pragma once
// The shuriken's controller: a throwing star held in both hands (it hangs on hand 1), pushed along
// the stick by its handling force. Its powers run in a fixed cycle whatever the stick does: three
// throws (Launch, the throwing power the template chose) and then the fire dash (FireDash), each
// after the cooldown of the one before; AbilityActive is the place in the cycle (0, 1, 2 throws,
// 3 the dash). The look shows what comes next once the cooldown is out: the star (spBase) with
// the throw indicator, or, before the dash, the flaming dash indicator alone; both indicators go
// off at each firing, and the last throw also takes the star from the hand.
//
// The hit pieces of the thrown stars read the power level of the weapon's first-generation
// shuriken component (firstGeneration); the controller hands it to each star when the weapon is
// equipped, making the throw pool then (as its first throw would), and readies the dash's flame.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class FireDash;
class PooledShotPower;
class Shuriken;

class ShurikenCont : public WeaponCont {
 public:
  static constexpr int kDashTurn = 3;    // AbilityActive when the dash is next: after three throws
  static constexpr int kThrowEntry = 0;  // weapData entry of a throw
  static constexpr int kDashEntry = 1;   // weapData entry of the dash

  platform::Sprite* spBase = nullptr;                  // the held star, shown while a throw is next (template)
  std::array<platform::SceneObject*, 2> indic{};       // 0 throw ready, 1 dash ready (template)
  PooledShotPower* Launch = nullptr;                   // the throwing power (template)
  weapons::FireDash* FireDash = nullptr;               // the fire dash (template)
  Shuriken* firstGeneration = nullptr;                 // whose power level the stars read (template)
  int NumAbility = 0;                                  // the indicator shown when it starts (template)

  ShurikenCont() { claim = LimbClaim::BothHands; }

  void activePower(int power, int team) override;
  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void showCooldown() override;  // the cooldown's count goes to the log
  void onReady() override;       // the look of what comes next
  // The one joint hangs on hand 1, whatever limb was given.
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void lightIndicator(int which);  // -1: none
  void readyStars(core::PlayerDirection* owner);
};

}  // namespace weapons
