#pragma once
// The sword's controller, the reference form of every weapon controller: the common life of
// WeaponCont with one power (SwordDash, fired by a release) and a cooldown bar along the blade.
// The sword has no handling force: the hand carries it.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace platform {
class Sprite;
}

namespace weapons {

class SwordDash;

class SwordCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)
  SwordDash* dash = nullptr;                   // the same power, whose trail is readied on equipping (template)

  static constexpr platform::Color kCooldownTint{0.8f, 0.8f, 0.8f, 1.0f};  // the bar while cooling

  SwordCont() { cooldownTint = kCooldownTint; }

  // Shows `fill` (0 empty .. 1 full) on the sword's bar; the controller fills it while cooling, the
  // dash empties it.
  static void setBarFill(platform::Sprite& bar, float fill);

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void showCooldown() override;  // the bar fills as the cooldown runs out
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
