/*
 * Turns a two-handed lance by pushing its owner's hands and fires one of two randomly drawn
 * powers. drawPower picks the power and lights its indicators, at the start and whenever the lance
 * is ready again; activePower clears them and starts the cooldown and the ability. AbilityActive
 * links the two, as the power used on release.
 */
#include "weapons/lance/lance_cont.hpp"

#include <cstdio>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

core::ABILITY_CLASS* LanceCont::abilityFor(int power) {
  return power >= 0 && power < kPowers ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void LanceCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hj1, hj2, owner->mainsR);
}

void LanceCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  // Hand 2 turns freely about its arm, so the lance can swing through between the hands.
  if (owner && owner->mainsR.size() > 1)
    if (auto* elbow = owner->mainsR[1]->object().getComponent<platform::HingeJoint>()) elbow->setUseLimits(false);
}

void LanceCont::onStart() {
  WeaponCont::onStart();
  drawPower();
  char line[40];
  std::snprintf(line, sizeof line, "LanceCont: first power %d", AbilityActive);
  platform::log::info(line);
}

void LanceCont::blackSprites() {
  for (platform::Sprite* s : sprites)
    if (s) s->color = kIdle;
}

// The draw gives 0 or 1 with no regard to the last power, so the same one can come twice running.
// All sprites are blackened first, so just the drawn one is lit.
void LanceCont::drawPower() {
  AbilityActive = platform::random().range(0, kPowers);
  blackSprites();
  if (platform::Sprite* s = sprites[static_cast<size_t>(AbilityActive)]) s->color = kReady;
  if (AbilityActive == kSpin && ElectricIndic) ElectricIndic->setActive(true);
}

void LanceCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  blackSprites();
  if (ElectricIndic) ElectricIndic->setActive(false);
  char line[40];
  std::snprintf(line, sizeof line, "LanceCont: power %d", power);
  platform::log::info(line);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void LanceCont::onStep() {
  // Runs before the early returns, so the cooldown goes on even when steer() returns false.
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
  core::ABILITY_CLASS* spin = Abilities[kSpin];
  // While the spin is enabled the hands are not pushed, though release has already been handled
  // above.
  if (spin && spin->enabled()) return;
  core::PlayerDirection* owner = playDir.get();
  if (!owner || owner->mainsR.size() < 2) return;
  const platform::Vec2 push = direction * (maniment * world().fixedStep());
  owner->mainsR[0]->addForce(push);
  // Equal and opposite to the first push: a push of (3, 0) on one hand meets (-3, 0) on the other,
  // so the pair adds turning but no net force.
  owner->mainsR[1]->addForce(push * -1.0f);
}

}  // namespace weapons
