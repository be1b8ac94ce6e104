#include "weapons/shared/arrow_flight.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

namespace {

constexpr float kTurnBelowSpeed2 = 0.25f;  // m^2/s^2: slower than this the arrow keeps its heading
constexpr float kRadiansToDegrees = 57.2957795f;

}  // namespace

void ArrowFlight::onEnabled() {
  left_ = lifeSteps;
  struck_ = false;
}

void ArrowFlight::onStep() {
  if (struck_ || left_ <= 0) {
    object().setActive(false);
    return;
  }
  left_ -= 1;
  if (!body) return;
  // The head leads: the arrow's own +y follows its flight.
  const platform::Vec2 v = body->velocity();
  if (v.sqrLength() > kTurnBelowSpeed2) body->setRotation(std::atan2(v.y, v.x) * kRadiansToDegrees - 90.0f);
}

void ArrowFlight::onContactBegin(const platform::Contact& /*contact*/) { struck_ = true; }

}  // namespace weapons
