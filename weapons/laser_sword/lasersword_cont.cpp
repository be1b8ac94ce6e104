/*
 * Takes the sword through a randomly drawn power, its firing and a cooldown. Each step counts
 * down, draws and lights a power if the counter stands at zero, then tests for a release. While
 * TimeAbilityActive is above zero the stick is still read but does not push the sword.
 */
#include "weapons/laser_sword/lasersword_cont.hpp"

#include <string>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void LaserswordCont::onStart() {
  WeaponCont::onStart();
  draw();
  platform::log::info("laser sword: first power ", AbilityActive);
  showIndicators(true);
}

// Earlier draws are not excluded, so the same power can come up twice running.
void LaserswordCont::draw() { AbilityActive = platform::random().range(0, kPowers); }

void LaserswordCont::showIndicators(bool readyOne) {
  for (platform::SceneObject* i : Indic)
    if (i) i->setActive(false);
  if (!readyOne || AbilityActive < 0 || AbilityActive >= kPowers) return;
  if (platform::SceneObject* ready = Indic[static_cast<size_t>(AbilityActive)]) ready->setActive(true);
}

core::ABILITY_CLASS* LaserswordCont::abilityFor(int power) {
  return power >= 0 && power < kPowers ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void LaserswordCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  if (!colWeap) return;
  if (platform::PointEffector* blast = colWeap->impact.get()) {
    blast->setForceMagnitude(kBlastForce);
    if (auto* circle = blast->object().getComponent<platform::CircleCollider>()) circle->setRadius(kBlastRadius);
  }
}

void LaserswordCont::onStep() {
  countDown();
  if (platform::RigidBody* hand = rbAttached.get()) {
    const platform::Vec2 d = hand->position() - transform().position().xy();
    // This is the squared length: a hand 3 m away stores 9, so compare it with squared limits.
    Distance = d.sqrLength();
  }
  if (TimeAbilityActive == 0) {
    draw();
    if (AbilityActive >= 0 && AbilityActive < kPowers)
      if (platform::SceneObject* ready = Indic[static_cast<size_t>(AbilityActive)]) ready->setActive(true);
  }
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;  // no force yet: it comes after the arming, and only while ready
  if (TimeAbilityActive > 0) return;
  if (fireOnRelease()) {
    showIndicators(false);
    // A release that started the cooldown ends the step here, before the push below.
    if (TimeAbilityActive > 0) return;
  }
  // With maniement 1500 and a step of 0.02 s, a stick at half tilt pushes with 15 N.
  if (Rb && maniement != 0.0f) Rb->addForce(direction * (maniement * world().fixedStep()));
}

void LaserswordCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  platform::log::info("laser sword: power ", power);
  // The power number also goes in as the variant, which LaserswordAbilities uses as its projectile
  // index: power 1 launches bullets[1].
  startAbility(abilityFor(power), power, power);
}

}  // namespace weapons
