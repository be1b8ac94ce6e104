#pragma once
// The paintbrush's controller: a brush on a hinge, pushed about by the stick with a handling force.
// Its one power (PaintbrushInk) fires a drop of ink along the last aim; a glow and an indicator
// show when it is ready.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class CollisionWeapon;
}  // namespace core

namespace platform {
class ParticleSystem;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class PaintbrushCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* InkAttack = nullptr;        // the power (template)
  platform::ParticleSystem* glow = nullptr;        // the ready glow; its object is on while ready (template)
  platform::Sprite* spIndic = nullptr;             // ready indicator (template)
  core::CollisionWeapon* colWeaps[2] = {nullptr, nullptr};  // the handle's and the bristles' hit components (template)
  platform::RigidBody* rbManche = nullptr;         // the handle's body (template)
  platform::SceneObject* parts[2] = {nullptr, nullptr};  // the objects of the two hit colliders, on the brush's layer

  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};

  PaintbrushCont() {
    jointUnderFighter = true;
    cooldownTint = kCooldownTint;
  }

  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return InkAttack; }
  platform::Sprite* indicator() const override { return spIndic; }
  void onReady() override;  // the ready look
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
