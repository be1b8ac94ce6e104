/*
 * Links choice, display and firing through AbilityActive: draw sets it, the indicator shows its
 * colour, and a release fires it through activePower, which starts the cooldown that leads to the
 * next draw.
 */
#include "weapons/magnet/magnet_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

core::ABILITY_CLASS* magnetCont::abilityFor(int power) {
  // A power outside 0 to 2 gives null instead of reading past the array.
  return power >= 0 && power < kPowers ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void magnetCont::draw() {
  AbilityActive = platform::random().range(0, kPowers);
  // Named with its class because onReady here calls draw: a plain virtual call would recurse
  // without end.
  WeaponCont::onReady();  // sp takes the drawn power's ready colour
}

void magnetCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  draw();
  if (spWeap && core::layers::validTeam(numTeam)) spWeap->color = colTeam[static_cast<size_t>(numTeam)];
}

void magnetCont::onReady() { draw(); }

void magnetCont::onStep() {
  countDown();
  showIndicator();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  fireOnRelease();
  // Tested after firing, so a throw that has just opened the hinge gets no handling force on top
  // of its impulse.
  if (Rb && maniement != 0.0f && hj && hj->enabled()) Rb->addForce(direction * (maniement * world().fixedStep()));
  const bool flip = direction.x < 0.0f;
  if (direction.x != 0.0f) {
    if (sp) sp->flipY = flip;
    if (spWeap) spWeap->flipY = flip;
  }
}

void magnetCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  platform::log::info("magnet: power ", power);
  startAbility(abilityFor(power), power, TypeWeapon);
}

}  // namespace weapons
