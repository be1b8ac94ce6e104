/*
 * Draws a power index at random on start and again in onReady, and tints the face to match.
 * AbilityActive carries the draw: powerOnRelease returns it and abilityFor maps such an index to
 * its component.
 */
#include "weapons/shield/shield_cont.hpp"

#include <cstdio>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

void ShieldCont::onStart() {
  WeaponCont::onStart();
  drawPower();
  char line[40];
  std::snprintf(line, sizeof line, "ShieldCont: first power %d", AbilityActive);
  platform::log::info(line);
}

core::ABILITY_CLASS* ShieldCont::abilityFor(int power) {
  // An index outside 0 to 2 gives null instead of reading past the array.
  return power >= 0 && power < kPowers ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void ShieldCont::drawPower() {
  AbilityActive = platform::random().range(0, kPowers);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

}  // namespace weapons
