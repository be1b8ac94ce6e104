#pragma once
// The dagger's controller: the common life, plus a speed boost that pushes the owner's forward
// body along its own velocity every step (start lock or not), a handling force in newtons, and a
// pair of dashes: numberOfUlt says which comes next and picks the indicator's ready colour. The
// indicator faces the way the stick points.
#include <vector>

#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class DaggerCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;           // the dash (template)
  platform::RigidBody* rbDagger = nullptr;             // pushed by the handling force and the dash (template)
  float maniment = 0.0f;                               // handling force per unit of stick, N (template)
  std::vector<platform::Ref<platform::RigidBody>> rigid;  // every body under the owner, from the equip
  int numberOfUlt = 0;                                 // which dash of the pair is next: 0 or 1

  // The knock-back blast of a dagger hit.
  static constexpr float kBlastForce = 1006.0f;
  static constexpr float kBlastRadius = 1.2f;

  void onStart() override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
