/*
 * Throws the magnet by opening its hinge and giving the body one impulse along the aim. The
 * hinge's state doubles as the record of being away from the hand, and Contact latches the first
 * touch until the next firing. One field object serves every throw: hidden at launch, shown on
 * contact, and watched each step to decide when comeBack may run.
 */
#include "weapons/magnet/launch_magnet.hpp"

#include "core/fight/layers.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/magnet/magnet_cont.hpp"

namespace weapons {

namespace {

// The same team's layer in `to` for an object on a layer of `from`; other layers are kept.
void swapTeamLayer(platform::SceneObject& o, const std::array<int, core::layers::kTeams>& from,
                   const std::array<int, core::layers::kTeams>& to) {
  for (size_t t = 0; t < from.size(); ++t)
    if (o.layer() == from[t]) {
      o.setLayer(to[t]);
      return;
    }
}

}  // namespace

// False also when the controller or hinge is missing, so contacts are then ignored.
bool LaunchMagnet::thrown() const { return magn && magn->hj && !magn->hj->enabled(); }

void LaunchMagnet::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(launch);
  if (!FirstTime) {
    FirstTime = true;
    platform::SceneObject* magnet = rbMagn ? &rbMagn->object() : &object();
    // If no field is made, Flow stays empty and the return depends on the countdown alone.
    if (platform::SceneObject* field = makeEffect(ListPrefabEffect, variant, magnet, {}, rbMagn, team))
      Flow = field->ref();
  }
  if (platform::SceneObject* field = Flow.get()) field->setActive(false);
  if (magn && magn->hj) magn->hj->setEnabled(false);
  if (platform::RigidBody* body = magn ? magn->Rb : nullptr) {
    // Motion left over from the hand is cleared first, so the impulse alone sets the launch speed.
    body->setVelocity({});
    body->setAngularVelocity(0.0f);
    body->addImpulse(PowerHit * LaunchSpeed);
  }
  if (telep) telep->setEnabled(true);
  Contact = false;
  swapTeamLayer(object(), core::layers::kWeapon, core::layers::kPowered);
}

void LaunchMagnet::onContactBegin(const platform::Contact& /*contact*/) {
  if (!thrown() || Contact || !rbMagn) return;
  Contact = true;
  rbMagn->addConstraints(platform::Constraints::FreezeRotation);
  rbMagn->setLinearDrag(kStuckDrag);
  if (platform::SceneObject* field = Flow.get()) field->setActive(true);
}

void LaunchMagnet::onStep() {
  if (magn)
    if (platform::RigidBody* limb = magn->rbAttached.get())
      dist = (limb->position() - transform().position().xy()).sqrLength();
  // The countdown may pass below zero while the field shows: a touch at step 140 of 150 opens a
  // field lasting 75 steps, so the return comes near step 215.
  time -= 1;
  const platform::SceneObject* field = Flow.get();
  if (time <= 0 && !(field && field->activeSelf())) comeBack();
}

void LaunchMagnet::comeBack() {
  if (rbMagn) {
    rbMagn->setLinearDrag(0.0f);
    rbMagn->setConstraints(platform::Constraints::None);
  }
  setEnabled(false);
  platform::RigidBody* limb = magn ? magn->rbAttached.get() : nullptr;
  if (rbMagn && limb) {
    // The body is put on the limb before the hinge closes, so the joint need not pull it across
    // the gap.
    rbMagn->setPosition(limb->position());
    rbMagn->setRotation(limb->rotation());
    rbMagn->setVelocity({});
  }
  if (magn && magn->hj) magn->hj->setEnabled(true);
  if (telep) telep->setEnabled(false);
  swapTeamLayer(object(), core::layers::kPowered, core::layers::kWeapon);
}

}  // namespace weapons
