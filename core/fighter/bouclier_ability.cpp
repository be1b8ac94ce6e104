/*
 * Keeps the shield's size in one number, which steps raise, weapon hits lower and applySize copies
 * to all three axes.
 */
#include "core/fighter/bouclier_ability.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void BouclierAbility::onStart() { startScale = transform().localScale().x; }

void BouclierAbility::onEnabled() {
  size = startScale;
  applySize();
  attackedShield = false;
  reachMaxSize = false;
}

void BouclierAbility::onStep() {
  // The test precedes the growth, so the last step may pass `sizeMax` by less than one
  // `growFactor`.
  if (sizeMax > size && !attackedShield) {
    size += growFactor;
    applySize();
  }
  // With `sizeMax` 6, hits count above size 5.
  if (size > sizeMax / kHittableFraction) reachMaxSize = true;
}

void BouclierAbility::onContactBegin(const platform::Contact& contact) {
  if (contact.otherObject().tag != settings::kTagWeaponPart || !reachMaxSize) return;
  attackedShield = true;
  if (size > 0.0f) {
    size -= kShrinkPerHit;
    applySize();
  }
}

void BouclierAbility::applySize() { transform().setLocalScale({size, size, size}); }

}  // namespace core
