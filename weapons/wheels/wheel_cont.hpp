#pragma once
// The wheels' controller: a wheel on each foot (two hinges to the shins' ankles, two hit
// components with a strong impact push), on the team's powered layer from the start, with foot
// components of their own so that they carry the fighter as its feet do. Refused when foot 1 is
// taken. It fires no power and has no handling force: a release only disarms.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
class Pied;
}

namespace platform {
class ParticleSystem;
}

namespace weapons {

class wheelCont : public WeaponCont {
 public:
  platform::HingeJoint* hj2 = nullptr;               // wheel 2 to foot 2 (hj: wheel 1 to foot 1) (template)
  core::ABILITY_CLASS* DashAttack = nullptr;         // the power field: never started (template; may be null)
  core::CollisionWeapon* colWeap2 = nullptr;         // wheel 2's hit component (colWeap: wheel 1's) (template)
  std::array<platform::RigidBody*, 2> rbBoots{};     // the two wheels (template)
  std::array<core::Pied*, 2> bootPied{};             // the wheels' foot components (template)
  std::array<platform::ParticleSystem*, 2> trails{}; // the wheels' spark trails (template; not read)

  static constexpr float kImpactForce = 1045.0f;     // the impact push of both hit components
  static constexpr float kImpactRadius = 1.61f;

  wheelCont() { claim = LimbClaim::BothFeet; }

  void activePower(int /*power*/, int /*team*/) override {}  // the wheels fire nothing
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;

  // Switches the owner's feet, balance components and legs on or off (an operation for templates;
  // the wheels never call it).
  void setAttack(bool on);

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return nullptr; }

 private:
  static void setUpImpact(core::CollisionWeapon& hit);
};

}  // namespace weapons
