/*
 * Draws the whip's tint when it starts and fits the handle and its chain to a fighter. InitWeapon
 * connects the handle, sets up the hit components, then moves the links out of the handle's
 * transform tree and carries them to the hand by the handle's own displacement.
 */
#include "weapons/whip/whip_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void whipCont::onStart() {
  WeaponCont::onStart();
  // The upper bound is exclusive: the draw gives 0, 1 or 2.
  AbilityActive = platform::random().range(0, 3);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
  platform::log::info("whip: tint ", AbilityActive);
}

void whipCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team, int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  connectJoints(limb, owner);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) setUpHitComponent(*hit, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  platform::Transform* fighter = object().transform().parent();
  for (platform::RigidBody* link : rbs) {
    if (!link || &link->object() == &object()) continue;
    // Copies the handle's layer, so this must follow takeTeamLayer.
    link->object().setLayer(object().layer());
    link->transform().setParent(fighter);
  }
  // The links left the weapon's tree: they travel with the handle to the hand, so that the chain
  // starts hanging from it instead of flying in from where it was made.
  const platform::Vec3 before = object().transform().position();
  placeOnLimb(limb);
  const platform::Vec3 shift = object().transform().position() - before;
  // If the handle moves by (2, 1), a link at (0, -1.12) lands at (2, -0.12), so the chain keeps
  // its shape. The handle itself is skipped, since placeOnLimb has already moved it and it would
  // shift twice.
  for (platform::RigidBody* link : rbs)
    if (link && &link->object() != &object())
      link->transform().setPosition(link->transform().position() + shift);
  object().setActive(true);
}

}  // namespace weapons
