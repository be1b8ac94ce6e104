#include "weapons/gauntlet/gauntlet_cont.hpp"

#include "core/weapon_base/ability_class.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

namespace {
constexpr float kFacingDeadZone = 0.1f;
constexpr int kTableGems = 3;  // gems whose colour is first read from colSch
}  // namespace

void GauntletCont::onStart() {
  WeaponCont::onStart();
  drawGem();
}

void GauntletCont::onReady() { drawGem(); }

void GauntletCont::drawGem() {
  AbilityActive = platform::random().range(0, kGems);
  showGem(AbilityActive);
}

void GauntletCont::showGem(int gem) {
  if (!sp || gem < 0 || gem >= kGems) return;
  if (gem < kTableGems && colSch) sp->color = colSch->colour(gem, sp->color);
  sp->color = kGemColours[static_cast<size_t>(gem)];
}

void GauntletCont::onStep() {
  WeaponCont::onStep();
  if (spSkin) {
    if (direction.x > kFacingDeadZone) spSkin->flipX = false;
    else if (direction.x < -kFacingDeadZone) spSkin->flipX = true;
  }
}

void GauntletCont::activePower(int power, int /*team: the gem power gets numTeam*/) {
  startCooldown(0);
  tintIndicator(cooldownTint);
  // Entry 0 of the tuning serves every gem; the variant is the drawn gem.
  startAbility(abilityFor(power), 0, AbilityActive);
}

}  // namespace weapons
