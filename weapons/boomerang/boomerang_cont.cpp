/*
 * Holds the boomerang on its hinge and pulls it to the hand. Each step measures the squared
 * distance before applying the pull, and the throw reads that same distance to judge a catch.
 * Equipping must come before the first throw, because it records the layer that the throw goes
 * back to.
 */
#include "weapons/boomerang/boomerang_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void BoomerangCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  InitialLayer = object().layer();
  platform::Transform& t = object().transform();
  const platform::Vec3 at = t.position();
  t.setPosition({at.x, at.y - kDropOnEquip, at.z});
  if (Rb) Rb->setConstraints(platform::Constraints::None);
}

void BoomerangCont::onStart() {
  WeaponCont::onStart();
  SpeedReturnFactor = 1.0f;
}

void BoomerangCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  object().setLayer(InitialLayer);
  startAbility(LaunchGrappin, power, TypeWeapon);
}

platform::Vec2 BoomerangCont::toHand() const {
  const platform::RigidBody* hand = rbAttached.get();
  return hand ? hand->position() - transform().position().xy() : platform::Vec2{};
}

// Equal lower and upper limits lock the hinge at one angle. A stick at -0.5 gives anchor (-0.804,
// -0.32) and limit -30; within 0.1 of centre the last pose stays.
void BoomerangCont::holdingPose(float x) {
  if (!hj || (x <= kSideDeadZone && x >= -kSideDeadZone)) return;
  const bool right = x > kSideDeadZone;
  const platform::Vec2 anchor{right ? kHoldRight.x : -kHoldRight.x, kHoldRight.y};
  const float limit = right ? kLimitRight : kLimitLeft;
  if (hj->anchor() != anchor) hj->setAnchor(anchor);
  if (hj->lowerLimit() != limit || hj->upperLimit() != limit) hj->setLimits(limit, limit);
}

void BoomerangCont::onStep() {
  countDown();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  const platform::RigidBody* hand = rbAttached.get();
  if (hand) {
    const platform::Vec3 here = transform().position();
    const platform::Vec2 h = hand->position();
    const float dx = h.x - here.x, dy = h.y - here.y, dz = here.z;  // the hand's depth is 0
    Distance = dx * dx + dy * dy + dz * dz;
  }
  if (LaunchGrappin && !LaunchGrappin->enabled()) holdingPose(direction.x);
  // toHand() carries the distance once more, so the pull grows with its cube: at depth 0, 3 m
  // gives 3 x 9 / 60 = 0.45 times the gain and 6 m gives 3.6 times.
  if (Rb && hand) Rb->addForce(toHand() * (SpeedReturnFactor * retrunspeed * Distance / kPullDivisor));
  fireOnRelease();
}

}  // namespace weapons
