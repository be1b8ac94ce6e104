#pragma once
// The lance's controller: a lance held in both hands by two distance joints, turned between them
// by the stick pushing the hands opposite ways (not while the orb spin runs). Two powers, drawn at
// random (0 or 1) when it starts and at each cooldown end: 0 the charge, 1 the orb spin. The ready
// power's sprite is cyan, the other black; the electric indicator shows while the spin is ready.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class DistanceJoint;
class SceneObject;
}  // namespace platform

namespace weapons {

class LanceCont : public WeaponCont {
 public:
  static constexpr int kPowers = 2;
  static constexpr int kSpin = 1;  // the orb spin's entry
  static constexpr platform::Color kIdle{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr platform::Color kReady{0.0f, 1.0f, 1.0f, 1.0f};

  platform::DistanceJoint* hj1 = nullptr;                 // to hand 1 (template)
  platform::DistanceJoint* hj2 = nullptr;                 // to hand 2 (template)
  std::array<core::ABILITY_CLASS*, kPowers> Abilities{};  // 0 the charge, 1 the orb spin (template)
  std::array<platform::Sprite*, kPowers> sprites{};       // one indicator per power (template)
  float maniment = 0.0f;                                  // push on each hand per unit of stick
  platform::SceneObject* ElectricIndic = nullptr;         // shown while the spin is ready (template)

  LanceCont() { claim = LimbClaim::BothHands; }

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override { drawPower(); }
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void drawPower();
  void blackSprites();
};

}  // namespace weapons
