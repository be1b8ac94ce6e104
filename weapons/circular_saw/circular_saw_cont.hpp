#pragma once
// The circular saw's controller: a blade on a handle. The handle hangs on a hinge at the hand; the
// blade turns on a motor hinge (hjRot) whose sense follows the stick; the handling force pushes
// the hand, the handle and the blade along the stick. Its one power (DashAttack, a
// CircularSawGrow on the blade) grows the blade and lets it ride along the ground it touches.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1; direction = the owner's;
//   2. at TimeAbilityActive exactly 0: the blade white, the handle cyan;
//   3. the handling force on the hand, the handle and the blade;
//   4. arming and firing (power 0): the handle dark blue, the blade cyan;
//   5. motor: direction.x > 0.1 turns it at +1000 degrees/s with the blade mirrored, < -0.1 at
//      -1000 unmirrored; in between it keeps its sense.
// When equipped the weapon sits with the handle's grip on the hand, and the handle's object moves
// under the fighter so that the blade's growth does not scale it.
#include <vector>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class BoxCollider;
class HingeJoint;
class Sprite;
}  // namespace platform

namespace weapons {

class CircularSawCont : public WeaponCont {
 public:
  platform::HingeJoint* hjRot = nullptr;        // the blade's motor hinge (template)
  core::ABILITY_CLASS* DashAttack = nullptr;    // the power (template)
  platform::Sprite* spManche = nullptr;         // the handle's sprite (template); sp is the blade's
  core::CollisionWeapon* colWeap2 = nullptr;    // the handle's hit component (template); colWeap is the blade's
  platform::RigidBody* rbManche = nullptr;      // the handle (template); Rb is the blade
  std::vector<platform::BoxCollider*> scie;     // the blade's teeth, scaled with it (template)
  platform::Vec2 gripOffset{};                  // the handle's grip in the weapon's frame (template)
  int secondControl = 0;                        // steps of riding left
  int unable = 0;                               // set on a clash during the power

  static constexpr platform::Color kReadyBlade{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color kReadyHandle{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr platform::Color kCoolingHandle{0.031f, 0.211f, 0.443f, 1.0f};
  static constexpr platform::Color kPoweredBlade{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kMotorSpeed = 1000.0f;  // degrees per second
  static constexpr float kMotorDeadZone = 0.1f;

  void onStart() override;
  void onStep() override;
  void activePower(int power, int team) override;
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;
};

}  // namespace weapons
