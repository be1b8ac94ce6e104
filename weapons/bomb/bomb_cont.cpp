#include "weapons/bomb/bomb_cont.hpp"

#include "core/weapon_base/ability_class.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

void BombCont::show(bool normal, bool mega) {
  if (sps[0]) sps[0]->setEnabled(normal);
  if (sps[1]) sps[1]->setEnabled(mega);
}

void BombCont::onStart() {
  WeaponCont::onStart();
  show(true, false);  // the first bomb is a normal one
}

void BombCont::onStep() {
  countDown();
  // Facing by last step's copy of the stick; at rest the bombs keep their flipped pose.
  const bool right = direction.x > kFacingAt;
  if (sps[0]) sps[0]->flipY = !right;
  if (sps[1]) sps[1]->flipY = right;
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
}

void BombCont::onReady() {
  MegaBombChance = platform::random().range(0, kDraws);
  const bool mega = MegaBombChance == kMega;
  show(!mega, mega);
  platform::Sprite* ready = sps[mega ? 1 : 0];
  if (ready && weapData) ready->color = weapData->readyColour(AbilityActive, ready->color);
}

void BombCont::activePower(int power, int /*team*/) {
  AbilityActive = power;
  startCooldown(power);
  show(false, false);  // the bomb has left the hand
  startAbility(abilityFor(power), power, TypeWeapon);
}

}  // namespace weapons
