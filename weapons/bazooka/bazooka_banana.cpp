/*
 * Fires one pooled shot per activation and spreads the owner's kick over the following steps.
 * onActivated leaves maxTime, PowerHit and PowerRecul behind, and onStep reads them to tell how
 * long and which way to kick.
 */
#include "weapons/bazooka/bazooka_banana.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void BazookaBanana::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, shot, 1.0f);
  maxTime = duration;
  if (!FirstTime) {
    if (platform::SceneObject* blast = makeEffect(ListPrefabEffect, 1, arme, kBlastAt, rb, TeamAbi)) {
      blast->transform().setRotation(transform().rotation());
      blast->setActive(false);
      Flow = blast->ref();
    }
    makePool(numAb, arme);
  }
  if (platform::SceneObject* blast = Flow.get()) blast->setActive(true);

  if (platform::RigidBody* next = bullets.at(bananeNum)) {
    platform::SceneObject& o = next->object();
    o.setActive(false);
    o.transform().setPose(spawn().position(), 0.0f);
    o.transform().translate({defaultpos.x, defaultpos.y, 0.0f}, platform::Space::Self);
    o.setActive(true);
    next->addImpulse(PowerHit * -SpeedBullet);
  }
  // An aim of (0.6, -0.8) picks the rocket jump; a y of exactly -0.7 still picks the push.
  PowerRecul = PowerHit.y < kSteepDown ? kRocketJump : kPush;
  recoilAlong(PowerHit, Recoil);
  if (rb) rb->addConstraints(platform::Constraints::FreezeRotation);
  // The size check avoids a modulo by zero on an empty pool.
  if (bullets.size() > 0) bananeNum = (bananeNum + 1) % bullets.size();
}

void BazookaBanana::onStep() {
  countDown();
  const int t = time;
  // Clears every constraint, not just the rotation freeze from onActivated; with maxTime 30 this
  // runs at t = 29 down to 21.
  if (t > maxTime - kJumpSteps && rb) rb->setConstraints(platform::Constraints::None);
  core::PlayerDirection* owner = playDir.get();
  platform::RigidBody* body = owner ? owner->AvanceCorps : nullptr;
  if (!body) return;
  if (PowerRecul == kPush) {
    if (t > maxTime - kPushSteps) body->addImpulse(PowerHit * -static_cast<float>(kPush));
  } else if (PowerRecul == kRocketJump) {
    const float rise = body->velocity().y;
    // The impulse shrinks as the body nears kJumpSpeed: rising at 5 gives 80, falling at 5 gives
    // 160.
    if (t > maxTime - kJumpSteps && rise < kJumpSpeed) body->addImpulse({0.0f, (kJumpSpeed - rise) * kJumpGain});
  }
}

}  // namespace weapons
