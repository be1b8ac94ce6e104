#pragma once
// The double saber's controller: a saber in each hand (saber 1 the weapon's own object, saber 2 a
// second object beside it under the fighter), each on a hinge with 45 degrees of play, with its own
// hit component and indicator. The stick pushes saber 2 (no step factor); one power, saberRotate,
// fired by a release.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class SaberCont : public WeaponCont {
 public:
  static constexpr platform::Color kCooldownTint{0.9f, 0.9f, 0.9f, 1.0f};
  static constexpr float kPlay = 45.0f;  // degrees either way on the hand

  std::array<platform::HingeJoint*, 2> hjSabers{};      // saber 1 to hand 1, saber 2 to hand 2 (template)
  core::ABILITY_CLASS* DashAttack = nullptr;            // the power (template)
  std::array<platform::Sprite*, 2> sprites{};           // the two indicators (template)
  std::array<core::CollisionWeapon*, 2> hits{};         // the two hit components (template)
  float speedMain = 0.0f;                               // force gain on saber 2, N (template)
  std::array<platform::RigidBody*, 2> rbgloves{};       // the two sabers (template)
  std::array<platform::SceneObject*, 2> Flux{};         // the blade trails (template)

  SaberCont() { claim = LimbClaim::BothHands; }

  void activePower(int power, int team) override;
  // Both sabers placed and joined before they are switched on.
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;
};

}  // namespace weapons
