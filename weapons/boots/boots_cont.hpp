#pragma once
// The boots' controller: a pair of boots on the owner's feet (boot 1 the weapon's own object, boot
// 2 a second object that moves beside it), on the team's powered layer so they stand on ground,
// with foot components of their own that lift the owner by the head. No handling force. One power,
// BootsDash, fired by a release: it leaves the owner limp (setAttack off) until a boot strikes.
// The trails take the ready colour when a cooldown runs out, white while cooling.
#include <array>

#include "platform/render/gradient.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class ParticleSystem;
}

namespace core {
class Pied;
}

namespace weapons {

class BootsCont : public WeaponCont {
 public:
  static constexpr float kImpactForce = 1045.0f;  // the hit components' blast effectors
  static constexpr float kImpactRadius = 1.61f;
  static constexpr float kLegSpeed = 2000.0f;     // the owner's legs swing this fast in boots

  std::array<platform::HingeJoint*, 2> hjBoots{};        // boot 1 to foot 1, boot 2 to foot 2 (template)
  core::ABILITY_CLASS* DashAttack = nullptr;             // the power (template)
  std::array<platform::ParticleSystem*, 2> trails{};     // the boots' trails (template)
  std::array<core::CollisionWeapon*, 2> hits{};          // one hit component per boot (template)
  std::array<platform::RigidBody*, 2> rbBoots{};         // boot 1 and boot 2 (template)
  std::array<core::Pied*, 2> bootPied{};                 // the boots' foot components (template)

  BootsCont() { claim = LimbClaim::BothFeet; }

  void activePower(int power, int team) override;
  // The boots' own order: everything placed and joined before they are switched on.
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void onStart() override;
  // Switches the owner's feet, balance and legs on (standing) or off (limp).
  void setAttack(bool on);

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;

 private:
  void tintTrails(const platform::Gradient& g);
  platform::Gradient ready_;  // made once, so a tint allocates nothing
  platform::Gradient white_;
};

}  // namespace weapons
