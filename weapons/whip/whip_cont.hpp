#pragma once
// The whip's controller: a handle hung from the hand and pushed by the handling force (Rb), with a
// chain of link bodies (rbs) that follow it through their newHingeJoint. It fires no power: a
// release after a push only disarms, and the cooldown never runs. Its one variation is a tint
// (AbilityActive 0 to 2, a colour of colSch) drawn when it starts and kept for the whole fight.
#include <vector>

#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class whipCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;            // the three tints (template)
  std::vector<core::CollisionWeapon*> colWeaps;       // one hit component per striking part (template)
  std::vector<platform::RigidBody*> rbs;              // the chain's links, handle first (template)

  whipCont() { jointUnderFighter = true; }

  void activePower(int /*power*/, int /*team*/) override {}  // the whip fires nothing
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void onStart() override;  // the start lock and the tint

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return nullptr; }
};

}  // namespace weapons
