/*
 * AbilityActive holds the power that the next release will fire: drawPower picks it and colours
 * the indicator, and activePower starts its cooldown and hands it to the single power component.
 * Each step fires and mirrors the glove only when steer() allows it. Mirroring works from the two
 * heights stored at the equip.
 */
#include "weapons/iron_hand/iron_hand_cont.hpp"

#include <string_view>

#include "core/weapon_base/ability_class.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {
// Fixed texts, so that a draw or a firing builds no string mid-fight.
constexpr std::string_view kReadyLines[IronHandCont::kPowers] = {"iron hand: power ready 0", "iron hand: power ready 1",
                                                                  "iron hand: power ready 2"};
constexpr std::string_view kFiredLines[IronHandCont::kPowers] = {"iron hand: power 0", "iron hand: power 1",
                                                                  "iron hand: power 2"};
}  // namespace

void IronHandCont::onStart() {
  WeaponCont::onStart();
  drawPower();
}

void IronHandCont::onReady() { drawPower(); }

void IronHandCont::drawPower() {
  // The result indexes kReadyLines unchecked, so it must stay within 0 to 2. Draws are
  // independent: the same power can come up twice running.
  AbilityActive = platform::random().range(0, kPowers);
  platform::log::info(kReadyLines[AbilityActive]);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void IronHandCont::onStep() {
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
  face();
}

// Sets the sides from the stored heights instead of negating the current ones, so repeated calls
// do not flip back and forth: a stored 0.1 gives -0.1 at every step facing left.
void IronHandCont::face() {
  if (direction.x == kFacingAt) return;
  const bool left = direction.x < kFacingAt;
  if (spSkin) spSkin->flipX = left;
  if (hj) hj->setAnchor({hj->anchor().x, left ? -posYHj : posYHj});
  if (sp) {
    const platform::Vec3 at = sp->transform().localPosition();
    sp->transform().setLocalPosition({at.x, left ? -posIndicY : posIndicY, 0.0f});
  }
}

void IronHandCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  // The power arrives as an argument, not from the draw, so it is checked before it indexes the
  // texts.
  if (power >= 0 && power < kPowers) platform::log::info(kFiredLines[power]);
  startAbility(Abilities[0], power, power);
}

void IronHandCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  if (hj) posYHj = hj->anchor().y;
  if (sp) posIndicY = sp->transform().localPosition().y;
}

}  // namespace weapons
