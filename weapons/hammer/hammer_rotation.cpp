/*
 * Runs one spin as a start, a repeated step and an end that can be reached twice. Activation
 * starts the timer, takes the rotation lock and may launch the owner; each step then feeds forces
 * to body, head and handle until the countdown runs out. The countdown and the disable hook both
 * go through freeBody, where locked_ lets only the first of them release the owner's constraints.
 */
#include "weapons/hammer/hammer_rotation.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/hammer/hammer_cont.hpp"

namespace weapons {

void HammerRotation::onActivated(int duration, core::PlayerDirection* owner, int variant, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  if (owner) {
    if (owner->rb2) owner->rb2->addConstraints(platform::Constraints::FreezeRotation);
    if (owner->AvanceCorps) owner->AvanceCorps->addConstraints(platform::Constraints::FreezeRotation);
    locked_ = true;
  }
  playOnce(rotSound);
  // FirstTime turns true once the effect exists, so later spins reuse it; a null template leaves
  // it false and the next spin tries again.
  if (!FirstTime && rbhammer && ListPrefabEffect) {
    // The spin effect has no team: it is made without an effect link.
    if (const platform::Template* t = ListPrefabEffect->at(variant)) {
      Flow = world().instantiateUnder(*t, &rbhammer->object(), {kFlowLocalPosition.x, kFlowLocalPosition.y, 0.0f})->ref();
      FirstTime = true;
    }
  }
  if (Flow) Flow->setActive(true);
  if (!owner || !owner->AvanceCorps) return;
  platform::RigidBody* body = owner->AvanceCorps;
  if (owner->DirectionHaut == 1.0f) {
    body->addImpulse(PowerHit * kLaunch);
  } else if (body->velocity().y < 0.0f) {
    // Falling at 4 m/s gives an upward impulse of 5 x 4 = 20 before the launch. With DirectionHaut
    // not 1, a level or rising body gets no launch.
    body->addImpulse({0.0f, -kFallCancel * body->velocity().y});
    body->addImpulse(PowerHit * kLaunch);
  }
}

void HammerRotation::onStep() {
  core::PlayerDirection* owner = playDir.get();
  if (owner) {
    owner->stunBras = kArmStun;
    if (owner->AvanceCorps) {
      const platform::Vec2 carry = owner->AvanceCorps->velocity();
      // The velocity is used directly as a force: a body moving at 3 m/s pushes head and handle
      // with 3 N each.
      if (rbhammer) rbhammer->addForce(carry);
      if (rbmanche) rbmanche->addForce(carry);
    }
    const int slot = hammer ? hammer->PartEquipped : -1;
    if ((slot == 0 || slot == 1) && static_cast<size_t>(slot) < owner->mainsR.size() && owner->mainsR[slot]) {
      const float handTurn = owner->mainsR[static_cast<size_t>(slot)]->rotation();
      if (rbmanche) rbmanche->moveRotation(handTurn);
      if (static_cast<size_t>(slot) < owner->BrasR.size() && owner->BrasR[static_cast<size_t>(slot)])
        owner->BrasR[static_cast<size_t>(slot)]->moveRotation(handTurn);
    }
    if (owner->DirectionHaut == 0.0f && owner->AvanceCorps && owner->AvanceCorps->velocity().y < 0.0f)
      owner->AvanceCorps->addForce({0.0f, -kFallBrake * owner->AvanceCorps->velocity().y});
  }
  if (rbhammer) {
    const float dt = world().fixedStep();
    if (PowerHit.x > 0.0f) rbhammer->addForce({0.0f, RotationSpeed * dt}, platform::Space::Self);
    else if (PowerHit.x < 0.0f) rbhammer->addForce({0.0f, -RotationSpeed * dt}, platform::Space::Self);
  }
  if (countDown()) freeBody();
}

void HammerRotation::onDisabled() { freeBody(); }

void HammerRotation::freeBody() {
  // The effect goes off before the lock test, because a spin without an owner shows it but takes
  // no lock.
  if (Flow) Flow->setActive(false);
  if (!locked_) return;
  locked_ = false;
  if (core::PlayerDirection* owner = playDir.get()) {
    if (owner->rb2) owner->rb2->removeConstraints(platform::Constraints::FreezeRotation);
    if (owner->AvanceCorps) owner->AvanceCorps->removeConstraints(platform::Constraints::FreezeRotation);
  }
}

}  // namespace weapons
