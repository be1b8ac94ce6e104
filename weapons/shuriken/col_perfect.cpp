/*
 * Turns a star's contacts into flings, rebounds and spent hits. onEnabled sets the strength for
 * one flight, onContactBegin only marks a struck body part, and the next onStep flings it and
 * switches the star off.
 */
#include "weapons/shuriken/col_perfect.hpp"

#include <cstdio>

#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/shuriken/shuriken.hpp"

namespace weapons {

namespace {

bool isBodyPart(const platform::SceneObject& o) {
  return o.tag == core::settings::kTagHead || o.tag == core::settings::kTagMember ||
         o.tag == core::settings::kTagSmallMember;
}

}  // namespace

void ColPerfect::onEnabled() {
  // Clears a mark left from an earlier flight, which would otherwise end this one on its first
  // step.
  contact = false;
  const Shuriken* thrower = shuriken.get();
  if (!thrower) return;  // a pool copy being made: its throws read the level
  const int level = thrower->powerLevel;
  knockBack = knockBackFor(level);
  if (colData) colData->DAMAGE = damageFor(level);
  Health = hitsFor(level);
  char line[48];
  std::snprintf(line, sizeof line, "ColPerfect: knock-back %g", static_cast<double>(knockBack));
  platform::log::info(line);
}

void ColPerfect::onContactBegin(const platform::Contact& c) {
  const platform::SceneObject& other = c.otherObject();
  if (isBodyPart(other)) {
    contact = true;
    // If several body parts are struck before the next step, the last one is flung, though each
    // costs a hit.
    collBody = c.otherBody ? c.otherBody->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
    Health -= 1;
  } else if (other.tag == core::settings::kTagWeaponPart && !contact) {
    if (rb) {
      const platform::Vec2 towards = other.transform().position().xy() - transform().position().xy();
      // At level 2 knockBack is 8, so the impulse is 37 times the offset to the struck object.
      rb->addImpulse(towards * (knockBack * kReboundGain + kReboundBase));
    }
    Health -= 1;
    if (Health <= 0) switchOff();
  } else if (other.tag == core::settings::kTagGround) {
    switchOff();
  }
}

void ColPerfect::onStep() {
  if (contact) {
    contact = false;
    if (platform::RigidBody* struck = collBody.get()) {
      const float speed = vel.length();
      // A star that is almost still gives a zero direction, which avoids dividing by zero; the
      // struck body is then stopped.
      const platform::Vec2 along = speed > kStillSpeed ? vel * (1.0f / speed) : platform::Vec2{};
      // The square makes levels count heavily: knockBack 4 gives 36.8 m/s, 8 gives 147.2.
      struck->setVelocity(along * (kFlingGain * knockBack * knockBack));
    }
    switchOff();
  } else if (rb) {
    // Recorded only in steps without a marked body, so the fling uses the flight velocity from
    // before the impact, not the rebound.
    vel = rb->velocity();
  }
  if (Health <= 0) switchOff();
}

void ColPerfect::switchOff() { object().setActive(false); }

}  // namespace weapons
