/*
 * Chooses between the weak and the strong thrust by how long the ready spear has waited, and
 * passes that choice to SpearAtt as its variant. onReady resets the choice to weak after a
 * cooldown, onStep raises it to strong, and activePower reads it when firing.
 */
#include "weapons/spear/spear_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void SpearCont::onStart() {
  WeaponCont::onStart();
  weakAttack = true;
}

void SpearCont::onStep() {
  countDown();
  showIndicator();
  // The count runs on below zero after the cooldown; testing for equality makes the switch once,
  // at -150, which is 3 s at 0.02 s a step.
  if (TimeAbilityActive == -kStrongAfter) {
    weakAttack = false;
    showReady(1);
  }
  if (!steer()) return;
  fireOnRelease();
}

void SpearCont::onReady() {
  weakAttack = true;
  showReady(0);
}

void SpearCont::showReady(int entry) {
  if (sp && weapData) sp->color = weapData->readyColour(entry, sp->color);
}

void SpearCont::activePower(int power, int /*team: the thrust gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  // The thrust's variant is its strength: 1 weak, 0 strong.
  startAbility(SpearAtt, power, weakAttack ? 1 : 0);
}

void SpearCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeapPoint) setUpHitComponent(*colWeapPoint, owner, numTeam);
  // numTeam indexes kWeapon, so an invalid team must leave the layers alone.
  if (core::layers::validTeam(numTeam)) {
    const int layer = core::layers::kWeapon[static_cast<size_t>(numTeam)];
    if (rbManche) rbManche->object().setLayer(layer);
    for (platform::SceneObject* part : {partShaft, partPoint})
      if (part) part->setLayer(layer);
  }
  showReady(AbilityActive);
}

}  // namespace weapons
