#pragma once
// The common life of every weapon controller, written once: the fields every family has, the
// start lock and the cooldown count-down, the indicator's ready colour and cooldown tint, the copy
// of the owner's steering and the handling force, the release that fires a power
// (release_rule.hpp), and InitWeapon's sequence that hangs the weapon on its owner's limb for a
// team. A family controller derives from it and writes only what its own rules change.
//
// Per physics step (onStep), in this order:
//   1. countDown     StartGame -1, TimeAbilityActive -1 (both fall below zero, never clamped)
//   2. showIndicator while cooling (TimeAbilityActive >= 0) showCooldown(); at exactly 0 onReady()
//   3. steer         direction = the owner's direction; the handling force on Rb, whatever the locks
//   4. fireOnRelease the release rule; a release calls activePower(powerOnRelease(), numTeam)
// A family that adds per-step work overrides onStep and calls these pieces in its own order.
//
// InitWeapon, in this order: PartEquipped; claim the limbs (a refusal destroys the weapon, the rest
// still runs on the doomed object); numTeam; connectJoints; rbAttached and playDir; the hit
// component's team, blast mask and owner; TypeWeapon; the team's weapon layer; the limb's position;
// switched on; then onEquipped for the family's additions. Templates start switched off, so a
// family whose equip "switches the weapon off first" needs nothing more.
//
// Life: locked (StartGame > 0, the first kStartLock steps) -> cooling (TimeAbilityActive > 0) ->
// ready -> armed (AbilityEnabled) -> fire (activePower) -> cooling again.
#include <vector>

#include "core/weapon_base/weapon_class.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class HingeJoint;
class Joint;
class RigidBody;
class Sprite;
}  // namespace platform

namespace core {
class ABILITY_CLASS;
class CollisionWeapon;
class PlayerDirection;
}  // namespace core

namespace weapons {

// Which limbs InitWeapon claims on the owner (limb_slots.hpp).
enum class LimbClaim {
  BySlot,     // the slot number given to InitWeapon (0 to 5)
  BothHands,  // the slot number is ignored; refused when either hand is taken
  BothFeet,   // the slot number is ignored; refused when foot 1 is taken
};

class WeaponCont : public core::WEAPON_CLASS {
 public:
  // ---- The fields of every controller (a family leaves unused ones at their defaults).
  int TypeWeapon = 0;                             // variant from InitWeapon, handed to the powers unchanged
  int numTeam = 0;                                // owner's team, 0 to 3
  platform::HingeJoint* hj = nullptr;             // the joint to the limb (template; null: the family joins its own)
  platform::Ref<platform::RigidBody> rbAttached;  // the limb body given to InitWeapon
  platform::Vec2 direction{};                     // this step's copy of the owner's direction (unit or zero, times its ability)
  platform::Ref<core::PlayerDirection> playDir;   // the owner
  const core::WeaponData* weapData = nullptr;     // durations, cooldowns and ready colours by power (template)
  bool AbilityEnabled = false;                    // armed: the stick was pushed out while ready
  int TimeAbilityActive = 0;                      // cooldown counter, physics steps; ready at 0 or less
  int TimeAbilityActiveMax = 0;                   // cooldown of the power last fired, physics steps
  platform::Sprite* sp = nullptr;                 // the indicator sprite (template; may be null)
  int AbilityActive = 0;                          // power last fired, or the ready one in multi-power families
  core::CollisionWeapon* colWeap = nullptr;       // the hit component InitWeapon sets up (template)
  int StartGame = 0;                              // start lock, physics steps; kStartLock when it starts
  int PartEquipped = 0;                           // the limb slot given to InitWeapon, 0 to 5
  platform::RigidBody* Rb = nullptr;              // the body the handling force pushes (template; null: none)
  float maniement = 0.0f;                         // handling gain: force direction x maniement x step length, N

  // ---- Per family: set in the family's constructor.
  LimbClaim claim = LimbClaim::BySlot;            // the limbs InitWeapon claims
  bool jointUnderFighter = false;                 // hj's object moves under the fighter before it is joined
  platform::Color cooldownTint{0.8f, 0.8f, 0.8f, 1.0f};  // the indicator's colour while cooling

  static constexpr int kStartLock = 100;  // physics steps after the start in which nothing arms

  // The WEAPON_CLASS operations: the template's forms.
  void activePower(int power, int team) override;
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;

  void onStart() override;  // StartGame = kStartLock; a family that overrides it calls this first
  void onStep() override;   // the four pieces below, in order

  // Joins `first` to item 0 and `second` to item 1 of `limbs` (the owner's mainsR or PiedsR), for
  // two-piece and two-handed weapons; a missing joint or limb is skipped.
  static void connectPair(platform::Joint* first, platform::Joint* second,
                          const std::vector<platform::RigidBody*>& limbs);

 protected:
  // ---- Hooks. Only abilityFor must be written; the rest have the template's forms.
  // The power that power number `power` starts (null: none).
  virtual core::ABILITY_CLASS* abilityFor(int power) = 0;
  // The power number a release fires: 0 (multi-power families return AbilityActive).
  virtual int powerOnRelease() const { return 0; }
  // The sprite that takes the ready colour and the cooldown tint: sp.
  virtual platform::Sprite* indicator() const { return sp; }
  // While cooling, each step (TimeAbilityActive 0 or more): nothing (the sword fills its bar).
  virtual void showCooldown() {}
  // In the step in which TimeAbilityActive reaches exactly 0: the indicator takes the ready colour
  // of AbilityActive (multi-power families draw their next power here).
  virtual void onReady();
  // Joins the weapon to its limb: hj to `limb` (moved under the fighter first when jointUnderFighter).
  virtual void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner);
  // After InitWeapon's common sequence: the family's additions.
  virtual void onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {}

  // ---- The pieces of the step, for families that reorder it.
  void countDown();
  void showIndicator();
  // Copies the owner's direction and pushes Rb; false (and nothing done) without an owner.
  bool steer();
  // Arms on a push while ready and fires on a release; true when it fired this step.
  bool fireOnRelease();

  // ---- The pieces of activePower and InitWeapon.
  // TimeAbilityActive and TimeAbilityActiveMax = entry `entry` of weapData's Cooldown.
  void startCooldown(int entry);
  // Tints the indicator (if any).
  void tintIndicator(platform::Color colour);
  // Starts `ability` for entry `entry` of weapData's ActiveDuration, with `variant`, the owner and numTeam.
  void startAbility(core::ABILITY_CLASS* ability, int entry, int variant);
  // Claims the limbs by `claim`; on a refusal logs it and destroys the weapon's object.
  bool claimOrRemove(core::PlayerDirection* owner, int slot);
  // A hit component's team, blast mask and owner (every hit component of a weapon gets this).
  static void setUpHitComponent(core::CollisionWeapon& hit, core::PlayerDirection* owner, int team);
  // The weapon layer of `team` (9, 12, 24, 25); another team number leaves the layer.
  void takeTeamLayer(int team);
  // The weapon object's position = the limb's (its depth kept).
  void placeOnLimb(const platform::RigidBody* limb);
};

}  // namespace weapons
