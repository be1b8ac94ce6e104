#include "weapons/harp/harp_cont.hpp"

#include <string>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

void HarpCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void HarpCont::onReady() {
  AbilityActive = platform::random().range(0, 3);
  platform::log::info("harp: power ready " + std::to_string(AbilityActive));
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

core::ABILITY_CLASS* HarpCont::abilityFor(int power) {
  return power >= 0 && power < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void HarpCont::activePower(int power, int team) {
  platform::log::info("harp: power fired " + std::to_string(power));
  WeaponCont::activePower(power, team);
}

void HarpCont::onStep() {
  WeaponCont::onStep();
  if (!sp) return;
  if (direction.x > kFacingDeadBand) sp->flipY = false;
  else if (direction.x < -kFacingDeadBand) sp->flipY = true;
}

}  // namespace weapons
