/*
 * Steps the weapon through its firing cycle: activePower fires what AbilityActive selects and
 * moves it on at once, so onReady already reads the next turn when it sets the look. Equipping
 * prepares the star pool and the dash flame ahead of the first firing.
 */
#include "weapons/shuriken/shuriken_cont.hpp"

#include <cstdio>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/pooled_shot_power.hpp"
#include "weapons/shuriken/col_perfect.hpp"
#include "weapons/shuriken/fire_dash.hpp"
#include "weapons/shuriken/shuriken.hpp"

namespace weapons {

void ShurikenCont::onStart() {
  WeaponCont::onStart();
  // An index outside indic, such as -1 or 2, leaves the indicators as they were.
  if (NumAbility >= 0 && NumAbility < static_cast<int>(indic.size())) lightIndicator(NumAbility);
}

core::ABILITY_CLASS* ShurikenCont::abilityFor(int power) {
  return power == kDashTurn ? static_cast<core::ABILITY_CLASS*>(FireDash) : Launch;
}

void ShurikenCont::showCooldown() {
  char line[40];
  std::snprintf(line, sizeof line, "ShurikenCont: cooldown %d", TimeAbilityActive);
  platform::log::info(line);
}

void ShurikenCont::onReady() {
  const bool dashNext = AbilityActive == kDashTurn;
  lightIndicator(dashNext ? 1 : 0);
  if (spBase) spBase->setEnabled(!dashNext);
}

void ShurikenCont::lightIndicator(int which) {
  for (int i = 0; i < static_cast<int>(indic.size()); ++i)
    if (platform::SceneObject* o = indic[static_cast<size_t>(i)]) o->setActive(i == which);
}

// AbilityActive goes 0, 1, 2, 3 and back to 0. The third throw raises it from 2 to 3, so the last
// check hides the star; onReady shows it again once the dash has reset the count.
void ShurikenCont::activePower(int /*power: the cycle decides*/, int /*team: the power gets numTeam*/) {
  lightIndicator(-1);
  if (AbilityActive == kDashTurn) {
    startCooldown(kDashEntry);
    startAbility(abilityFor(kDashTurn), kDashEntry, TypeWeapon);
    AbilityActive = 0;
    return;
  }
  startCooldown(kThrowEntry);
  startAbility(Launch, kThrowEntry, TypeWeapon);
  AbilityActive += 1;
  if (AbilityActive == kDashTurn && spBase) spBase->setEnabled(false);
}

// Without an owner, or with mainsR empty, the given limb is used; if the chosen body is null, the
// joint is left as it is.
void ShurikenCont::connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) {
  platform::RigidBody* hand = owner && !owner->mainsR.empty() ? owner->mainsR[0] : limb;
  if (hj && hand) hj->setConnectedBody(hand);
}

void ShurikenCont::onEquipped(platform::RigidBody*, core::PlayerDirection* owner, int) {
  readyStars(owner);
  if (FireDash) FireDash->readyEffect(TypeWeapon);
}

// Fills the pool once; later calls return early and change nothing. Without firstGeneration each
// star's piece gets an empty handle.
void ShurikenCont::readyStars(core::PlayerDirection* owner) {
  if (!Launch || Launch->FirstTime) return;
  Launch->FirstTime = true;  // the first throw finds its pool made, as it would have made it
  Launch->bullets.fill(world(), Launch->ListPrefabEffect, TypeWeapon, Launch->arme, Launch->rb, owner, numTeam);
  const platform::Ref<Shuriken> level = firstGeneration ? firstGeneration->ref<Shuriken>() : platform::Ref<Shuriken>();
  for (int i = 0; i < Launch->bullets.size(); ++i)
    if (platform::RigidBody* star = Launch->bullets.at(i))
      if (auto* piece = star->object().getComponentInChildren<ColPerfect>(true)) piece->shuriken = level;
}

}  // namespace weapons
