/*
 * Keeps the second sprite's colour in step with the controller by recolouring it after the base
 * class's own work.
 */
#include "weapons/lollipop/lollipop_cont.hpp"

#include "platform/render/sprite.hpp"

namespace weapons {

void LollipopCont::onReady() {
  WeaponCont::onReady();
  if (sp2) sp2->color = kReadySecond;
}

void LollipopCont::activePower(int power, int team) {
  WeaponCont::activePower(power, team);  // the first sprite takes cooldownTint
  if (sp2) sp2->color = kCoolingSecond;
}

}  // namespace weapons
