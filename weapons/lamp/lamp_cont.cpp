/*
 * Chooses which power the lamp fires next and shows it through the indicator's colour. onStart
 * draws freely from all three; activePower records the power fired, and onReady reads that record
 * to leave it out of the next draw.
 */
#include "weapons/lamp/lamp_cont.hpp"

#include <cstdio>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

int LampCont::nextPower(int used, platform::Random& random) {
  switch (used) {
    case 2: return random.range(0, 2);
    // A draw of 0 or 1 is mapped to power 0 or 2, skipping 1.
    case 1: return random.range(0, 2) == 1 ? 2 : 0;
    case 0: return random.range(1, 3);
    default: return -1;
  }
}

void LampCont::onStart() {
  WeaponCont::onStart();
  AbilityActive = platform::random().range(0, kPowers);
  char line[40];
  std::snprintf(line, sizeof line, "LampCont: first power %d", AbilityActive);
  platform::log::info(line);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void LampCont::onReady() {
  const int next = nextPower(AbilityActive, platform::random());
  // An unknown power leaves both AbilityActive and the colour unchanged.
  if (next < 0) return;
  AbilityActive = next;
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void LampCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(kCoolingTint);
  char line[40];
  std::snprintf(line, sizeof line, "LampCont: power %d", power);
  platform::log::info(line);
  startAbility(Abilities, power, power);
}

}  // namespace weapons
