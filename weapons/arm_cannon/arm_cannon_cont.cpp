/*
 * Draws the ready power into AbilityActive, which later picks both the colour shown and the power
 * fired on release, and runs the cooldown, steering, release and auto-fire in a fixed order each
 * step.
 */
#include "weapons/arm_cannon/arm_cannon_cont.hpp"

#include <string>

#include "core/weapon_base/ability_class.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

void ArmCannonCont::showReady() {
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void ArmCannonCont::draw() {
  AbilityActive = platform::random().range(0, 3);
  platform::log::info("arm cannon: ready power ", AbilityActive);
  showReady();
}

void ArmCannonCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  showReady();
}

void ArmCannonCont::onStart() {
  WeaponCont::onStart();
  draw();
}

void ArmCannonCont::onReady() { draw(); }

void ArmCannonCont::onStep() {
  countDown();
  TimeShoot += 1;
  showIndicator();
  // A false result skips both kinds of firing, but the counters above have already advanced.
  if (!steer()) return;
  fireOnRelease();
  // TimeShoot also grows while the stick rests: with a repeat of 15, a push after 40 such steps
  // can fire at once.
  if (TimeShoot >= TimeRepeatShoot && direction != platform::Vec2{} && StartGame <= 0 && ConstantShot_) {
    ConstantShot_->activated(kShotDuration, playDir.get(), TypeWeapon, numTeam);
    TimeShoot = 0;
  }
}

void ArmCannonCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  startAbility(abilityFor(power), power, TypeWeapon);
}

}  // namespace weapons
