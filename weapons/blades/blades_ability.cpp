/*
 * Starts the throw's countdown and leaves the controller to pick the blade and launch it along
 * PowerHit.
 */
#include "weapons/blades/blades_ability.hpp"

#include "platform/physics/hinge_joint.hpp"
#include "weapons/blades/blades_cont.hpp"

namespace weapons {

void BladesAbility::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
  // Tested before throwBlade switches the hinge off; the sound is for blade 1 only.
  if (blades && blades->hjs[0] && blades->hjs[0]->enabled()) {
    blades->throwBlade(PowerHit, LaunchSpeed);
    playOnce(lance);
  } else if (blades) {
    blades->throwBlade(PowerHit, LaunchSpeed);
  }
}

}  // namespace weapons
