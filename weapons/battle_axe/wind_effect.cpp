/*
 * Restarts the effector's force at zero on enabling, then ramps it: 14 steps give -2.
 */
#include "weapons/battle_axe/wind_effect.hpp"

#include "platform/physics/area_effector.hpp"

namespace weapons {

void windEffect::onEnabled() {
  windPower = 0.0f;
  if (ae) ae->setForceMagnitude(0.0f);
}

void windEffect::onStep() {
  windPower += 1.0f;
  if (ae) ae->setForceMagnitude(windPower / kDivisor);
}

}  // namespace weapons
