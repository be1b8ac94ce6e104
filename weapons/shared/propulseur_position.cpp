/*
 * Raises an object out of the ground while a step count lasts: onStep runs the count down, and
 * onTriggerStay lifts only while it is above zero.
 */
#include "weapons/shared/propulseur_position.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void PropulseurPosition::onStart() { time = kLiftSteps; }

void PropulseurPosition::onStep() {
  if (time >= kCountFloor) --time;
}

void PropulseurPosition::onTriggerStay(platform::Collider& other) {
  if (time <= 0) return;
  const std::string& tag = other.object().tag;
  if (tag == core::settings::kTagGround || tag == core::settings::kTagGround2)
    transform().translate({0.0f, kLiftPerStep, 0.0f}, platform::Space::World);
}

}  // namespace weapons
