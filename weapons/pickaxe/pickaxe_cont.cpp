/*
 * Runs a weapon with three powers, one of them armed at a time. AbilityActive is the shared state:
 * onReady draws it and shows its indicator, powerOnRelease offers it to the base class, and
 * activePower starts that power with its cooldown. A step counts down before it steers and fires.
 * onEquipped poses handle and head under the hand before releasing their constraints.
 */
#include "weapons/pickaxe/pickaxe_cont.hpp"

#include <array>
#include <string_view>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/shared/suiveur.hpp"

namespace weapons {

namespace {

// A diagnostic line "<text><power>" built in place: the draw runs inside a fight's step, which
// allocates nothing.
void logPower(std::string_view text, int power) {
  // The text is cut to 46 characters to leave room for the digit: a 21-character text puts it at
  // index 21 and logs 22 characters. A power outside 0 to 9 prints as 0.
  std::array<char, 48> line{};
  const size_t n = text.copy(line.data(), line.size() - 2);
  line[n] = static_cast<char>('0' + (power >= 0 && power <= 9 ? power : 0));
  platform::log::info(std::string_view(line.data(), n + 1));
}

}  // namespace

void PickaxeCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void PickaxeCont::onReady() {
  // The draw indexes indic unchecked below, so it has to stay within 0 to 2.
  AbilityActive = platform::random().range(0, 3);
  logPower("pickaxe: power ready ", AbilityActive);
  if (sps[0]) sps[0]->color = kReadyWhite;
  if (sps[1]) sps[1]->object().setActive(true);
  // The indicator of the previous power may still be lit, so all go off first.
  for (platform::SceneObject* o : indic)
    if (o) o->setActive(false);
  if (platform::SceneObject* shown = indic[static_cast<size_t>(AbilityActive)]) shown->setActive(true);
}

core::ABILITY_CLASS* PickaxeCont::abilityFor(int power) {
  return power >= 0 && power < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void PickaxeCont::activePower(int power, int /*team*/) {
  AbilityActive = power;
  startCooldown(power);
  logPower("pickaxe: power fired ", power);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void PickaxeCont::onStep() {
  countDown();
  showIndicator();
  if (!steer()) return;
  if (!fireOnRelease()) return;
  // Reached only in a step that fired. Entry 0 supplies the colour whichever power went off.
  if (sps[0] && weapData) sps[0]->color = weapData->readyColour(0, sps[0]->color);
  if (sps[1]) sps[1]->object().setActive(false);
}

void PickaxeCont::onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeap2) setUpHitComponent(*colWeap2, owner, numTeam);
  if (colWeap) {
    if (platform::PointEffector* push = colWeap->impact.get()) {
      push->setForceMagnitude(kImpactForce);
      if (auto* circle = push->object().getComponent<platform::CircleCollider>()) circle->setRadius(kImpactRadius);
    }
  }
  if (rbManche && &rbManche->object() != &object()) {
    rbManche->object().setLayer(object().layer());
    // The handle left the weapon's tree before it was joined: hang it from the hand with the head
    // at its foot, hangBelow under the hand, the pose the weld between them holds.
    if (limb) {
      const platform::Vec2 grip = limb->position();
      // The grip has no depth, so z comes from the weapon. With the hand at (3, 4) and hangBelow
      // 2.5, the head goes to (3, 1.5).
      const float z = object().transform().position().z;
      rbManche->transform().setPosition({grip.x, grip.y, z});
      rbManche->transform().setRotation(0.0f);
      object().transform().setPosition({grip.x, grip.y - hangBelow, z});
      object().transform().setRotation(0.0f);
    }
    rbManche->setConstraints(platform::Constraints::None);
  }
  if (Rb) Rb->setConstraints(platform::Constraints::None);
  if (suiv) {
    suiv->Joueur = owner && owner->tete ? owner->tete->object().ref() : platform::Ref<platform::SceneObject>();
    // Detached, so the indicators do not swing with the head.
    suiv->transform().setParent(nullptr);
  }
}

}  // namespace weapons
