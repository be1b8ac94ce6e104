/*
 * Turns each due shot into either a round or a reload, with NumShoot deciding which.
 */
#include "weapons/gun/gun_cont.hpp"

#include "platform/runtime/scene_object.hpp"

namespace weapons {

void gunCont::autoFire() {
  if (!autoFireDue()) return;
  if (NumShoot >= kMagazine) {
    if (Reload) Reload->setActive(true);
    TimeShoot = -kReloadPause;
    NumShoot = 0;
    return;
  }
  fireConstantShot();
  NumShoot += 1;
}

}  // namespace weapons
