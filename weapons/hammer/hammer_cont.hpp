#pragma once
// The hammer's controller: a head and a handle held in one hand. The handling force on the head
// grows with the angle between the hammer and the stick (compense), so it swings hard towards the
// aim; the cooldown bar fills along the handle. While the spin runs, a fighter the head touches is
// dragged along with it in the next step.
#include "platform/physics/contact.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class CharHP;
}  // namespace core

namespace weapons {

class HammerCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* RotationAttack = nullptr;   // the spin (template)
  core::CollisionWeapon* colWeapHandle = nullptr;  // the second hit component, on the handle (template)
  platform::RigidBody* rbManche = nullptr;         // the handle's body (template)
  float compense = 0.0f;                           // degrees between the hammer and the stick
  bool frappe = false;                             // a fighter was struck in the spin: drag it next step
  platform::Ref<core::CharHP> corpAutre;           // the struck fighter
  bool type = false;                               // struck on a body part (true) or on a carried weapon
  platform::Vec2 veloce{};                         // the head's velocity of the previous step
  platform::Vec2 gripFromHead{};                   // where the grip sits in the head's frame (template)

  static constexpr float kAngleGain = 20.0f;       // handling force per degree of compense, before the step
  static constexpr float kBlastForce = 1035.0f;
  static constexpr float kBlastRadius = 1.1f;
  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};

  HammerCont() {
    cooldownTint = kCooldownTint;
    jointUnderFighter = true;
  }

  // The spin is running.
  bool spinning() const;
  // Where the drag puts the struck fighter's body this step (p its position, b from the owner to
  // it, h the hammer from handle to head, m the head's last heading).
  static platform::Vec2 dragTarget(bool bodyPart, platform::Vec2 p, platform::Vec2 b, platform::Vec2 h,
                                   platform::Vec2 m);

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  static void setBarFill(platform::Sprite& bar, float fill);

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return RotationAttack; }
  void showCooldown() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void swingAssist();
  void drag();
};

}  // namespace weapons
