/*
 * Runs a timed shot of the ball: push, blast, freeze and release. onActivated turns the duration
 * into marks, and onStep compares the falling time with them. The blast objects are kept in refs
 * and replayed by later shots.
 */
#include "weapons/flail/flail_explosion.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/flail/flail_cont.hpp"

namespace weapons {

void FlailExplosion::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  // A duration of 60 gives marks 10 and 55. It must be at least 50, or the power switches off
  // before the release and the ball stays frozen.
  timeToStop = duration - kReleaseAfter;
  timeToActive = duration - kExplodeAfter;
}

void FlailExplosion::explode() {
  platform::RigidBody* ball = flail ? flail->Rb : nullptr;
  if (!FirstTime && ball) {
    platform::SceneObject* parent = &ball->object();
    // Each variant owns two neighbouring entries: variant 0 uses 0 and 1, variant 1 uses 2 and 3.
    if (platform::SceneObject* a = makeEffect(ListPrefabEffect, 2 * numAb, parent, {}, rb, TeamAbi)) explose1 = a->ref();
    if (platform::SceneObject* b = makeEffect(ListPrefabEffect, 2 * numAb + 1, parent, {}, rb, TeamAbi))
      explose2 = b->ref();
    FirstTime = true;
  }
  for (platform::SceneObject* blast : {explose1.get(), explose2.get()}) {
    if (!blast) continue;
    blast->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    blast->setActive(false);  // a blast still showing starts again
    blast->setActive(true);
  }
  playOnce(explose);
  if (ball) ball->setConstraints(platform::Constraints::FreezeAll);
}

void FlailExplosion::onStep() {
  time -= 1;
  // With duration 60 the push acts at times 59 to 55, and the last push shares its step with the
  // explosion.
  if (time >= timeToActive && rb) rb->addForce(PowerHit * SpeedBeforeExplose);
  if (time == timeToActive) explode();
  if (time == timeToStop && flail && flail->Rb) flail->Rb->setConstraints(platform::Constraints::None);
  if (time <= 0) setEnabled(false);
}

}  // namespace weapons
