/*
 * Each step sets the owner's arm stun to its full value before counting down, so the power's last
 * step still renews it.
 */
#include "weapons/claws/claw_ability.hpp"

#include "core/fighter/player_direction.hpp"

namespace weapons {

void clawAbility::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
}

void clawAbility::onStep() {
  if (core::PlayerDirection* owner = playDir.get()) owner->stunBras = kArmStun;
  countDown();
}

}  // namespace weapons
