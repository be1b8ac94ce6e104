#pragma once
// The portal gun's controller: the template's common life with one power (PortalGunShot), no
// handling force (the hand carries the gun), and the indicator `sp` that takes the ready colour
// when a cooldown runs out and a grey tint while cooling.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class PortalGunCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
};

}  // namespace weapons
