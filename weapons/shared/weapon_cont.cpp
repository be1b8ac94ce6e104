/*
 * Drives a weapon from the moment it is hung on a limb through its repeated cycle of cooling,
 * arming and firing. InitWeapon supplies the owner, team and variant that the per-step code relies
 * on, and without an owner a step ends after the indicator. The counters tie the pieces together:
 * activePower sets the cooldown, countDown lowers it, and showIndicator and the release rule both
 * read it. Derived controllers change single stages through the virtual hooks.
 */
#include "weapons/shared/weapon_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/limb_slots.hpp"
#include "weapons/shared/release_rule.hpp"

namespace weapons {

void WeaponCont::onStart() { StartGame = kStartLock; }

void WeaponCont::onStep() {
  // Counting comes first so that the indicator and the release rule see the same value within a
  // step.
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
}

void WeaponCont::countDown() {
  StartGame -= 1;
  TimeAbilityActive -= 1;
}

void WeaponCont::showIndicator() {
  // A cooldown of 3 is seen here as 2, 1 and 0, so showCooldown runs three times and onReady once;
  // below zero the weapon is ready and nothing is redrawn.
  if (TimeAbilityActive < 0) return;
  showCooldown();
  if (TimeAbilityActive == 0) onReady();
}

void WeaponCont::onReady() {
  platform::Sprite* s = indicator();
  if (s && weapData) s->color = weapData->readyColour(AbilityActive, s->color);
}

bool WeaponCont::steer() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return false;
  direction = owner->direction;
  // A unit direction with maniement 5000 and a 0.02 s step gives a force of 100 N.
  if (Rb && maniement != 0.0f) Rb->addForce(direction * (maniement * world().fixedStep()));
  return true;
}

bool WeaponCont::fireOnRelease() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return false;
  if (!releaseStep(direction.sqrLength(), TimeAbilityActive, StartGame, owner->JoystickTouch, AbilityEnabled))
    return false;
  // The release rule has already cleared AbilityEnabled, so one push gives one shot.
  activePower(powerOnRelease(), numTeam);
  return true;
}

void WeaponCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  // The cooldown counts from the firing, not from the end of the power, so the two run side by
  // side.
  startCooldown(power);
  tintIndicator(cooldownTint);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void WeaponCont::startCooldown(int entry) {
  const int cooldown = weapData ? weapData->cooldown(entry) : 0;
  TimeAbilityActive = cooldown;
  TimeAbilityActiveMax = cooldown;
}

void WeaponCont::tintIndicator(platform::Color colour) {
  if (platform::Sprite* s = indicator()) s->color = colour;
}

void WeaponCont::startAbility(core::ABILITY_CLASS* ability, int entry, int variant) {
  if (!ability) return;
  ability->activated(weapData ? weapData->duration(entry) : 0, playDir.get(), variant, numTeam);
}

void WeaponCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                            int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  connectJoints(limb, owner);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeap) setUpHitComponent(*colWeap, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  placeOnLimb(limb);
  object().setActive(true);
  onEquipped(limb, owner, slot);
}

bool WeaponCont::claimOrRemove(core::PlayerDirection* owner, int slot) {
  // Without an owner no limb can be claimed, so the weapon is removed just as when the slot is
  // taken.
  bool claimed = false;
  if (owner) {
    switch (claim) {
      case LimbClaim::BySlot: claimed = claimLimbSlot(*owner, slot); break;
      case LimbClaim::BothHands: claimed = claimBothHands(*owner); break;
      case LimbClaim::BothFeet: claimed = claimBothFeet(*owner); break;
    }
  }
  if (!claimed) {
    platform::log::info("weapon: limb slot taken or unknown, weapon removed: ", slot);
    // InitWeapon goes on writing to this object after the refusal, so it relies on the object
    // staying usable until that call returns.
    world().destroy(&object());
  }
  return claimed;
}

void WeaponCont::connectJoints(platform::RigidBody* limb, core::PlayerDirection* /*owner*/) {
  if (!hj) return;
  // Only a joint on a separate object is moved; it takes the weapon's own parent and so becomes
  // the weapon's sibling.
  if (jointUnderFighter && &hj->object() != &object())
    hj->transform().setParent(object().transform().parent());
  hj->setConnectedBody(limb);
}

void WeaponCont::connectPair(platform::Joint* first, platform::Joint* second,
                             const std::vector<platform::RigidBody*>& limbs) {
  // The sizes are checked one by one: with a single limb the first joint is connected and the
  // second is left as it was.
  if (first && !limbs.empty()) first->setConnectedBody(limbs[0]);
  if (second && limbs.size() > 1) second->setConnectedBody(limbs[1]);
}

void WeaponCont::setUpHitComponent(core::CollisionWeapon& hit, core::PlayerDirection* owner, int team) {
  hit.teamEffect = team;
  hit.ChangeExplosMask(owner);
  hit.PlayerBout2 = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
}

void WeaponCont::takeTeamLayer(int team) {
  // The check must come before the cast, since a team of -1 would turn into a huge index.
  if (core::layers::validTeam(team)) object().setLayer(core::layers::kWeapon[static_cast<size_t>(team)]);
}

void WeaponCont::placeOnLimb(const platform::RigidBody* limb) {
  if (!limb) return;
  const platform::Vec2 at = limb->position();
  object().transform().setPosition({at.x, at.y, object().transform().position().z});
}

}  // namespace weapons
