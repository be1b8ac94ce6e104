/*
 * Swings one leg by turning its body at revSpeed in the sense its gait state sets, 1 backward and
 * 2 forward in angle. Each leg reads the other's state and angle and may also write the other's
 * state, so the pair is kept in opposite states. The foot's joint limits follow the steering and
 * the weapon's push, or the gait state at rest.
 */
#include "core/fighter/jambe.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Jambe::onStart() {
  if (jambe2) otherLeg = jambe2->getComponent<Jambe>();
}

void Jambe::onStep() {
  const float x = BrasMove ? BrasMove->direction.x : 0.0f;
  const float w = WeaponMoove.x;
  platform::HingeJoint* footJoint = pied ? pied->getComponent<platform::HingeJoint>() : nullptr;
  platform::HingeJoint* legJoint = object().getComponent<platform::HingeJoint>();
  anglejambe = legJoint ? legJoint->jointAngle() : 0.0f;

  // Uses the direction left by the previous step, since the state code below sets it afterwards: a
  // state this leg picks in step N first turns the body in step N + 2.
  if (rb) rb->moveRotation(rb->rotation() + revSpeed * direction * world().deltaTime());

  if (footJoint) {
    // The positive side is tested first, so x = 0.5 with w = -0.5 gives 0 to 90.
    if (x > 0.1f || w > 0.1f)
      footJoint->setLimits(0.0f, 90.0f);
    else if (x < -0.1f || w < -0.1f)
      footJoint->setLimits(-90.0f, 0.0f);
    // Only an exact zero in both counts as rest; a small push such as 0.05 keeps the limits set
    // before.
    if (x == 0.0f && w == 0.0f) {
      if (state == 1) footJoint->setLimits(-40.0f, 0.0f);
      if (state == 2) footJoint->setLimits(0.0f, 40.0f);
    }
  }

  const float angleNow = legJoint ? legJoint->jointAngle() : 0.0f;
  const bool pushed = std::fabs(x) > 0.4f || std::fabs(w) > 0.4f;
  if (state == 2) {
    direction = 1.0f;
    ++time;
    // Both legs in the same state would swing together, so after three steps one of them is sent
    // to the other state.
    if (time >= 3 && otherLeg && otherLeg->state == 2) {
      if (angleNow < anglejambe) {
        state = 1;
        otherLeg->state = 2;
      } else {
        otherLeg->state = 1;
      }
    }
    // Under a push the stride turns once the legs are spread past 45 degrees on both sides: at -50
    // here and 50 on the other leg, this one goes to state 1. State 1 mirrors this below.
    if (pushed && angleNow < -45.0f && otherLeg && otherLeg->anglejambe > 45.0f) {
      state = 1;
      time = 0;
    }
  } else if (state == 1) {
    direction = -1.0f;
    ++time;
    if (time >= 3 && otherLeg && otherLeg->state == 1) {
      if (angleNow > anglejambe) {
        state = 2;
        otherLeg->state = 1;
      } else {
        otherLeg->state = 2;
      }
    }
    if (pushed && angleNow > 45.0f && otherLeg && otherLeg->anglejambe < -45.0f) {
      state = 2;
      time = 0;
    }
  }
}

}  // namespace core
