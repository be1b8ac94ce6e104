/*
 * Binds a built pair of wheels to a fighter and can switch that fighter's own limbs on or off.
 * InitWeapon joins the hinges to the owner's PiedsR, sets up both hit components, moves the wheels
 * to the team's layer and puts them on the limb. setAttack reaches the fighter through the playDir
 * reference that InitWeapon stores, and does nothing while it is empty.
 */
#include "weapons/wheels/wheel_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void wheelCont::setUpImpact(core::CollisionWeapon& hit) {
  platform::PointEffector* push = hit.impact.get();
  if (!push) return;
  push->setForceMagnitude(kImpactForce);
  if (auto* circle = push->object().getComponent<platform::CircleCollider>()) circle->setRadius(kImpactRadius);
}

void wheelCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                           int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  if (owner) connectPair(hj, hj2, owner->PiedsR);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : {colWeap, colWeap2}) {
    if (!hit) continue;
    setUpHitComponent(*hit, owner, team);
    setUpImpact(*hit);
  }
  TypeWeapon = variant;
  // Guards the table index: a team of -1 cast to size_t would become a huge one. An invalid team
  // leaves both layers unchanged.
  if (core::layers::validTeam(team)) {
    const int powered = core::layers::kPowered[static_cast<size_t>(team)];
    object().setLayer(powered);
    if (rbBoots[1]) rbBoots[1]->object().setLayer(powered);
  }
  placeOnLimb(limb);
  object().setActive(true);
  // Wheel 2 was built as a child of wheel 1. Making it a sibling keeps its transform from hanging
  // under a body that spins.
  if (rbBoots[0] && rbBoots[1]) rbBoots[1]->transform().setParent(rbBoots[0]->transform().parent());
  if (owner && !owner->jambes.empty() && owner->jambes[0])
    platform::log::info("wheels: leg swing speed ", owner->jambes[0]->revSpeed);
  for (core::Pied* foot : bootPied) {
    if (!foot || !owner) continue;
    foot->rg = owner->tete;
    foot->DirectionJoueur = owner;
  }
}

void wheelCont::setAttack(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (core::Pied* foot : owner->pieds)
    if (foot) foot->setEnabled(on);
  for (size_t i = 0; i < owner->corps.size(); ++i) {
    // The two lists may differ in length: with 2 corps and 1 jambe, i = 1 switches only the corps.
    if (owner->corps[i]) owner->corps[i]->setEnabled(on);
    if (i < owner->jambes.size() && owner->jambes[i]) owner->jambes[i]->setEnabled(on);
  }
}

}  // namespace weapons
