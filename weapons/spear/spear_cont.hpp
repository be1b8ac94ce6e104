#pragma once
// The spear's controller: the common life with a handling force that swings the shaft along the
// stick, two strengths of one thrust, and two hit components (shaft and point). When the cooldown
// runs out the weak thrust is ready; left unused for kStrongAfter more steps it turns into the
// strong one, and the indicator takes the second ready colour.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class SpearCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* SpearAtt = nullptr;         // the thrust (template)
  core::CollisionWeapon* colWeapPoint = nullptr;   // the second hit component, on the point (template)
  platform::RigidBody* rbManche = nullptr;         // the shaft's body, put on the team's layer (template)
  platform::SceneObject* partShaft = nullptr;      // the parts whose layer follows the team (template)
  platform::SceneObject* partPoint = nullptr;
  bool weakAttack = true;                          // the weak thrust is ready (false: the strong one)

  static constexpr int kStrongAfter = 150;         // steps past the cooldown's end before the strong thrust
  static constexpr platform::Color kCooldownTint{0.6f, 0.6f, 0.6f, 1.0f};

  SpearCont() { cooldownTint = kCooldownTint; }

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return SpearAtt; }
  void onReady() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void showReady(int entry);
};

}  // namespace weapons
