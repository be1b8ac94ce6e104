#pragma once
// The scythe's controller: carried by the hand alone (no handling force), one power chosen by the
// template (DashAttack), and a picture that faces the stick's horizontal sense: the hinge anchor,
// the blade and the handle move to the other side of the handle's axis and their sprites mirror.
// A purely vertical stick keeps the last facing. The blade sprite shows the ready colour.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class ScytheCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)
  platform::Sprite* spManche = nullptr;       // the handle sprite (template)
  float maniment = 0.0f;                      // not read: the scythe has no handling force
  float posXHj = 0.0f;                        // the hinge anchor's x at equipping
  float posSp = 0.0f;                         // the blade sprite's local x at equipping
  float posspIndic = 0.0f;                    // the handle sprite's local x at equipping

  static constexpr platform::Color kCooldownTint{0.8f, 0.8f, 0.8f, 1.0f};

  ScytheCont() { cooldownTint = kCooldownTint; }

  void onStart() override;  // the start lock, and the blade takes the ready colour
  void onStep() override;

  bool facingLeft() const { return facingLeft_; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void face(bool left);
  bool facingLeft_ = false;
};

}  // namespace weapons
