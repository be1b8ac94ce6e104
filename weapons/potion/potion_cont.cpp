/*
 * Draws the potion's next power and, each step, runs the cooldown, mirrors the sprites to the
 * stick, then steers and fires.
 */
#include "weapons/potion/potion_cont.hpp"

#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void PotionCont::drawPower() {
  AbilityActive = platform::random().range(0, kPowers);
  if (spIndic && weapData) spIndic->color = weapData->readyColour(AbilityActive, spIndic->color);
}

void PotionCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  drawPower();
  if (spIndic) posSpIndic = spIndic->transform().localPosition().y;
}

void PotionCont::onStep() {
  countDown();
  // A stick at x 0.05 still counts as left: both sprites flip and the indicator sits at minus its
  // equip height.
  const bool right = direction.x > kFacingAt;  // last step's copy of the stick
  if (spSkin) spSkin->flipY = !right;
  if (spIndic) {
    spIndic->flipY = !right;
    const platform::Vec3 at = spIndic->transform().localPosition();
    spIndic->transform().setLocalPosition({at.x, right ? posSpIndic : -posSpIndic, 0.0f});
  }
  showIndicator();
  // When steer() returns false the step ends here, before the release is looked at.
  if (!steer()) return;
  fireOnRelease();
}

}  // namespace weapons
