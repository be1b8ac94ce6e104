/*
 * Puts a pair of boots on a fighter and switches that fighter between standing and limp.
 * InitWeapon claims the feet, sets up both hit components, places and joins the boots and only
 * then switches them on. activePower starts the cooldown and the dash and takes away the owner's
 * footing; the dash calls setAttack(true) when an armed boot strikes, or when it ends with both
 * still armed. onStart builds the two gradients that onReady and activePower put on the trails.
 */
#include "weapons/boots/boots_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void BootsCont::onStart() {
  WeaponCont::onStart();
  // Without weapon data the ready colour falls back to white, so ready and cooling trails then
  // look alike.
  const platform::Color c = weapData ? weapData->readyColour(0, platform::Color{1, 1, 1, 1}) : platform::Color{1, 1, 1, 1};
  ready_ = platform::Gradient::twoColors(c, c);
  white_ = platform::Gradient::twoColors(platform::Color{1, 1, 1, 1}, platform::Color{1, 1, 1, 1});
}

void BootsCont::tintTrails(const platform::Gradient& g) {
  for (platform::ParticleSystem* t : trails)
    if (t) t->colorOverLifetime = g;
}

void BootsCont::onReady() { tintTrails(ready_); }

void BootsCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                           int slot) {
  PartEquipped = slot;
  // Refused: boot 2 must stay under the doomed root so that it goes with it.
  if (!claimOrRemove(owner, slot)) return;
  numTeam = team;
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : hits) {
    if (!hit) continue;
    setUpHitComponent(*hit, owner, team);
    platform::PointEffector* e = hit->impact.get();
    // A hit component without an effector is still set up for the owner and team; it only misses
    // the blast tuning.
    if (!e) continue;
    e->setForceMagnitude(kImpactForce);
    if (auto* circle = e->object().getComponent<platform::CircleCollider>()) circle->setRadius(kImpactRadius);
  }
  TypeWeapon = variant;
  // Straight to the powered layer, both boots: they stand on ground.
  if (core::layers::validTeam(team)) {
    // The team is an index here, so one that validTeam rejects skips the layer change for both
    // boots.
    const int layer = core::layers::kPowered[static_cast<size_t>(team)];
    object().setLayer(layer);
    if (rbBoots[1]) rbBoots[1]->object().setLayer(layer);
  }
  // Boot 2 beside boot 1 under the fighter; each boot on its shin, turned like it, before the
  // hinges take hold when the boots are switched on.
  if (rbBoots[1]) rbBoots[1]->transform().setParent(object().transform().parent());
  for (size_t i = 0; owner && i < rbBoots.size() && i < owner->PiedsR.size(); ++i) {
    if (!rbBoots[i]) continue;
    platform::Transform& boot = rbBoots[i]->transform();
    const platform::RigidBody* shin = owner->PiedsR[i];
    // Only x and y come from the shin; the boot keeps its own z.
    boot.setPosition({shin->position().x, shin->position().y, boot.position().z});
    boot.setRotation(shin->rotation());
  }
  if (owner) connectPair(hjBoots[0], hjBoots[1], owner->PiedsR);
  object().setActive(true);
  // Without an owner the boots are still switched on, but there are no legs or head to set up.
  if (!owner) return;
  for (core::Jambe* leg : owner->jambes)
    if (leg) leg->revSpeed = kLegSpeed;
  for (core::Pied* foot : bootPied) {
    if (!foot) continue;
    foot->rg = owner->tete;
    foot->DirectionJoueur = owner;
  }
}

void BootsCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintTrails(white_);
  startAbility(DashAttack, power, TypeWeapon);
  setAttack(false);
}

// Goes through the owner's own lists, not bootPied. With the owner gone it does nothing, so the
// dash can call it without checking.
void BootsCont::setAttack(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (core::Pied* foot : owner->pieds)
    if (foot) foot->setEnabled(on);
  for (size_t i = 0; i < owner->corps.size(); ++i) {
    if (owner->corps[i]) owner->corps[i]->setEnabled(on);
    if (i < owner->jambes.size() && owner->jambes[i]) owner->jambes[i]->setEnabled(on);
  }
}

}  // namespace weapons
