/*
 * Equips the launcher on a limb, then on each step copies the owner's aim and fires the hook on
 * release. It runs its own step instead of WeaponCont's, so only the countdown, the aim and the
 * release happen here.
 */
#include "weapons/grappling_hook/grappin_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void GrappinCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                             int slot) {
  claimOrRemove(owner, slot);
  numTeam = team;
  if (fj) {
    // A joint on a separate object is moved beside the launcher, under the same parent.
    if (&fj->object() != &object()) fj->transform().setParent(object().transform().parent());
    fj->setConnectedBody(limb);
  }
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) setUpHitComponent(*hit, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  placeOnLimb(limb);
  object().setActive(true);
  platform::Transform& t = object().transform();
  const platform::Vec3 at = t.position();
  // Lowered from where placeOnLimb left it: a y of 5 becomes 1.75.
  t.setPosition({at.x, at.y - kDropOnEquip, at.z});
  if (Rb) Rb->setConstraints(platform::Constraints::None);
}

void GrappinCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  startAbility(LaunchGrappin, power, TypeWeapon);
}

void GrappinCont::onStep() {
  // Counts before the owner check, so the cooldown runs even without an owner.
  countDown();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  fireOnRelease();
}

}  // namespace weapons
