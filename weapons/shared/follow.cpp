#include "weapons/shared/follow.hpp"

#include <cmath>

#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void Follow::onCreated() {
  if (!eff) eff = object().getComponent<core::Effect>();
}

void Follow::onEnabled() {
  if (ca) ca->setEnabled(true);
  if (cc) cc->setEnabled(true);
  if (ae) ae->setForceMagnitude(0.0f);
  time = 0;
  speedReturn = kStartGain;
}

void Follow::onStep() {
  speedReturn += kGainGrowth;
  // The target is kept from the first life on. Until the Effect is linked there is nothing to
  // return to, so the projectile keeps looking instead of reading a missing body.
  if (!firstTime && eff && eff->rbLink) {
    Cible = eff->rbLink->object().ref();
    firstTime = true;
  }
  if (!Cible || !rb) {
    ++time;
    return;
  }
  dist = Cible->transform().position().xy() - transform().position().xy();
  if (time > kArmedAfterSteps) {
    if (ca) ca->DAMAGE = kArmedDamage;
    if (ae) ae->setForceMagnitude(kArmedPush);
  }
  rb->addForce(dist * speedReturn);
  if (rb->velocity().sqrLength() > kMaxSqrSpeed) rb->setVelocity(rb->velocity() / kSpeedDamping);
  if (dist.sqrLength() < kArrivalSqrDistance && time > kMinLifeSteps) {
    object().setActive(false);
    if (ca) {
      ca->setEnabled(false);
      ca->DAMAGE = 0.0f;
    }
    if (ae) ae->setForceMagnitude(0.0f);
  }
  platform::Vec2 v = rb->velocity();
  rb->moveRotation(std::atan2(v.y, v.x) * platform::kRadToDeg);
  ++time;
}

}  // namespace weapons
