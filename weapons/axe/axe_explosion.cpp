/*
 * Runs the leap from a falling step counter: onActivated stores the duration and hides the
 * reusable blast, and onStep picks the push for the pelvis and axe by comparing `time` with
 * TotalTime. AxeCol calls setOff, which shows the blast at most once per leap.
 */
#include "weapons/axe/axe_explosion.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/powered_layer.hpp"

namespace weapons {

void AxeExplosion::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  // FirstTime is set only when an object was really made, so a failed creation is tried again at
  // the next leap.
  if (!FirstTime && rbAxe) {
    if (platform::SceneObject* made =
            makeEffect(ListPrefabEffect, variant, &rbAxe->object(), kBlastLocalPosition, rbAxe, team)) {
      ExplosionAxe = made->ref();
      FirstTime = true;
    }
  }
  if (ExplosionAxe) ExplosionAxe->setActive(false);
  swapPoweredLayer(object(), true);
  if (owner && owner->AvanceCorps) owner->AvanceCorps->addConstraints(platform::Constraints::FreezeRotation);
  Impact = false;
}

void AxeExplosion::onStep() {
  core::PlayerDirection* owner = playDir.get();
  platform::RigidBody* pelvis = owner ? owner->AvanceCorps : nullptr;
  if (countDown()) {
    swapPoweredLayer(object(), false);
    if (pelvis) pelvis->removeConstraints(platform::Constraints::FreezeRotation);
  }
  const float t = static_cast<float>(time);
  const float dt = world().fixedStep();
  const float side = owner ? owner->direction.x * kSideImpulse * dt : 0.0f;
  // With a duration of 70 the leap covers t = 69 to 51, 50 gets no push, and the slam covers 49 to
  // 11.
  if (t > TotalTime - static_cast<float>(kLeapEnd)) {
    if (pelvis) pelvis->addImpulse({side, kLeapImpulse * dt});
  } else if (t > TotalTime - static_cast<float>(kSlamEnd) && t < TotalTime - static_cast<float>(kLeapEnd)) {
    if (pelvis) pelvis->addImpulse({side, -kSlamBodyImpulse * dt});
    if (rbAxe) rbAxe->addImpulse({0.0f, -kSlamAxeImpulse * dt});
  }
}

bool AxeExplosion::setOff(platform::Vec2 where, float rotation) {
  platform::SceneObject* blast = ExplosionAxe.get();
  // With a duration of 70 this refuses until time is 34. Impact is needed besides activeSelf,
  // because the blast can switch itself off again while the same leap is still running.
  if (!blast || blast->activeSelf() || TotalTime - static_cast<float>(kBlastFrom) <= static_cast<float>(time) ||
      Impact)
    return false;
  blast->setActive(false);
  platform::Transform& bt = blast->transform();
  bt.setPosition({where.x, where.y, bt.position().z});
  bt.setRotation(rotation);
  // The last blast grew by scaling, so the reused object starts again from 1.
  bt.setLocalScale({1.0f, 1.0f, 1.0f});
  Impact = true;
  blast->setActive(true);
  playOnce(explosion);
  return true;
}

}  // namespace weapons
