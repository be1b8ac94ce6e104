/*
 * Runs the guitar through a chain of random powers. The number in AbilityActive links the steps:
 * it is drawn and coloured at the start, fired through activePower, and then fed to nextPower for
 * the following draw.
 */
#include "weapons/guitar/guitare_cont.hpp"

#include <cstdio>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

int GuitareCont::nextPower(int used, platform::Random& random) {
  switch (used) {
    case 2: return random.range(0, 2);
    case 1: {
      const int drawn = random.range(0, 3);
      return drawn == 1 ? 0 : drawn;
    }
    case 0: return random.range(0, 3);
    default: return -1;
  }
}

void GuitareCont::onStart() {
  WeaponCont::onStart();
  AbilityActive = platform::random().range(0, kPowers);
  char line[40];
  std::snprintf(line, sizeof line, "GuitareCont: first power %d", AbilityActive);
  platform::log::info(line);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void GuitareCont::onReady() {
  const int next = nextPower(AbilityActive, platform::random());
  // A power outside the table leaves both the number and the colour unchanged.
  if (next < 0) return;
  AbilityActive = next;
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void GuitareCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(kCoolingTint);
  char line[40];
  std::snprintf(line, sizeof line, "GuitareCont: power %d", power);
  platform::log::info(line);
  // One component serves all three powers, so the number goes along to tell it which to play.
  startAbility(Abilities, power, power);
}

}  // namespace weapons
