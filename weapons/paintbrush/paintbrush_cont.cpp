/*
 * Links the brush's ready look to its cooldown. Firing turns the glow off, tints the indicator and
 * starts the ink power; onReady restores both in the colour of the active ability, and equipping
 * ends with it so that a new brush shows as ready.
 */
#include "weapons/paintbrush/paintbrush_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void PaintbrushCont::onReady() {
  // Without weapon data the indicator keeps its own colour, or white is used if there is no
  // indicator.
  const platform::Color fallback = spIndic ? spIndic->color : platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
  const platform::Color ready = weapData ? weapData->readyColour(AbilityActive, fallback) : fallback;
  if (glow) {
    glow->startColor = platform::MinMaxColor(ready);
    glow->object().setActive(true);
  }
  if (spIndic) spIndic->color = ready;
}

void PaintbrushCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  if (glow) glow->object().setActive(false);
  tintIndicator(cooldownTint);
  startAbility(InkAttack, power, TypeWeapon);
}

void PaintbrushCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  // Skipped when both names point to one component, so it is not set up here a second time.
  if (colWeaps[1] && colWeaps[1] != colWeap) setUpHitComponent(*colWeaps[1], owner, numTeam);
  // The team indexes kWeapon, so it is checked first.
  if (core::layers::validTeam(numTeam)) {
    const int layer = core::layers::kWeapon[static_cast<size_t>(numTeam)];
    if (rbManche) rbManche->object().setLayer(layer);
    for (platform::SceneObject* part : parts)
      if (part) part->setLayer(layer);
  }
  onReady();
}

}  // namespace weapons
