#pragma once
// The sword's controller, the reference form of every weapon controller. It is the template's
// WEAPON_CLASS: InitWeapon hangs the weapon on a limb of its owner for a team; then every physics
// step it counts its start lock and cooldown down, shows the cooldown on its bar, copies the
// owner's steering and fires its one power (SwordDash) when the stick is let go after a push
// (release_rule.hpp). The sword has no handling force: the hand carries it.
//
// Life: locked (StartGame > 0, the first 100 steps) -> cooling (TimeAbilityActive > 0) -> ready ->
// armed (AbilityEnabled) -> fire (activePower) -> cooling again.
#include "core/weapon_base/weapon_class.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class HingeJoint;
class RigidBody;
class Sprite;
}  // namespace platform

namespace core {
class ABILITY_CLASS;
class CollisionWeapon;
class PlayerDirection;
}  // namespace core

namespace weapons {

class SwordCont : public core::WEAPON_CLASS {
 public:
  int TypeWeapon = 0;                             // variant, passed to the power unchanged
  int numTeam = 0;                                // owner's team 0 to 3
  platform::HingeJoint* hj = nullptr;             // the joint to the limb (template)
  platform::Ref<platform::RigidBody> rbAttached;  // the limb given to InitWeapon
  platform::Vec2 direction{};                     // this step's copy of the owner's direction
  platform::Ref<core::PlayerDirection> playDir;   // the owner
  const core::WeaponData* weapData = nullptr;     // cooldown, duration and ready colour (template)
  core::ABILITY_CLASS* DashAttack = nullptr;      // the power (template)
  bool AbilityEnabled = false;                    // armed: pushed while ready
  int TimeAbilityActive = 0;                      // cooldown counter, steps; falls below zero unclamped
  int TimeAbilityActiveMax = 0;                   // cooldown of the power last fired, for the bar
  platform::Sprite* sp = nullptr;                 // the cooldown bar (template)
  int AbilityActive = 0;                          // power last fired
  core::CollisionWeapon* colWeap = nullptr;       // the hit component (template)
  int StartGame = 0;                              // start lock, steps

  static constexpr int kStartLock = 100;                              // steps
  static constexpr platform::Color kCooldownTint{0.8f, 0.8f, 0.8f, 1.0f};  // the bar while cooling

  void activePower(int power, int team) override;
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;

  void onStart() override;
  void onStep() override;

  // Shows `fill` (0 empty .. 1 full) on the sword's bar; the controller fills it while cooling, the
  // dash empties it.
  static void setBarFill(platform::Sprite& bar, float fill);
};

}  // namespace weapons
