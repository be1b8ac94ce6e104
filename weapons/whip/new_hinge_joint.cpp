/*
 * Steers one link by overwriting its body's velocity and rotation, choosing by squared distance,
 * so no root is taken. onContactBegin feeds timeCol, which onStep reads before counting it down.
 */
#include "weapons/whip/new_hinge_joint.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void newHingeJoint::onStep() {
  if (!posAttach || !prevRb || !rb) return;
  const platform::Vec2 attach = posAttach->position().xy();
  const platform::Vec2 at = rb->position();
  const float angle = std::atan2(at.y - attach.y, at.x - attach.x) * platform::kRadToDeg;

  // Minus the right axis turned a quarter anticlockwise: the previous link's down axis.
  const float r = prevRb->rotation() * platform::kDegToRad;
  dirPrev = {std::sin(r), -std::cos(r)};
  if (b) {
    const platform::Vec2 p = prevRb->position() + dirPrev;
    b->setPosition({p.x, p.y, b->position().z});
  }

  const float d2 = (attach - at).sqrLength();
  if (d2 > minDist) {
    // With minDist 0.1764, speedRat 6000 and a 0.02 s step, a link 0.5 m away (0.25 > 0.1764) gets
    // about 10.6 m/s.
    platform::Vec2 v = (attach - at) * (minDist * speedRat * world().fixedStep());
    if (timeCol <= 0) v = v + dirPrev * force;
    rb->setVelocity(v);
  } else if (d2 < minDist - kFreeBand) {
    rb->setVelocity(prevRb->velocity());
  }
  // A link straight below its point has angle -90, so its rotation becomes 0.
  rb->setRotation(angle + 90.0f);
  if (timeCol > 0) timeCol -= 1;
}

// Contacts add up: two at once give 20 steps.
void newHingeJoint::onContactBegin(const platform::Contact& /*contact*/) { timeCol += kContactSuppress; }

}  // namespace weapons
