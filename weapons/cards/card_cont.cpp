/*
 * Draws a card kind, shows it on the indicator and hands it to the power on release; AbilityActive
 * carries the kind between these steps.
 */
#include "weapons/cards/card_cont.hpp"

#include <cstdio>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

void CardCont::onStart() {
  WeaponCont::onStart();
  drawKind();
  char line[40];
  std::snprintf(line, sizeof line, "CardCont: first card kind %d", AbilityActive);
  platform::log::info(line);
}

void CardCont::onReady() { drawKind(); }

void CardCont::drawKind() {
  AbilityActive = platform::random().range(0, kKinds);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void CardCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(0);
  // The next drawKind overwrites this tint with the new kind's colour, which brings the indicator
  // back.
  tintIndicator(kCoolingTint);
  startAbility(Abilities, 0, AbilityActive);
}

}  // namespace weapons
