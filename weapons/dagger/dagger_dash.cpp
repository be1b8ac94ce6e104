#include "weapons/dagger/dagger_dash.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/dagger/dagger_cont.hpp"

namespace weapons {

namespace {
constexpr float kPushGain = 5.0f;
}

void DaggerDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(dash);
  if (!FirstTime && dagger && dagger->rbDagger) {
    platform::RigidBody* body = dagger->rbDagger;
    if (platform::SceneObject* made = makeEffect(ListPrefabEffect, variant, &body->object(), {}, body, team)) {
      Flow = made->ref();
      FirstTime = true;
    }
  }
  if (Flow) Flow->setActive(true);
}

void DaggerDash::scaleOwner(float factor) {
  if (!dagger) return;
  for (const platform::Ref<platform::RigidBody>& body : dagger->rigid)
    if (body) body->setVelocity(body->velocity() * factor);
}

void DaggerDash::onStep() {
  countDown();
  if (!dagger) return;
  if (time == kThrowAt) {
    const platform::Vec2 throwV = PowerHit * (dagger->numberOfUlt == 0 ? kFirstSpeed : kSecondSpeed);
    for (const platform::Ref<platform::RigidBody>& body : dagger->rigid)
      if (body) body->setVelocity(throwV);
  }
  if (time == kBrakeAt) scaleOwner(0.5f);
  if (time == kPairAt) {
    scaleOwner(0.5f);
    const bool second = dagger->numberOfUlt == 1;
    dagger->numberOfUlt += 1;
    if (second) {
      if (sp) sp->color = kSpent;
      dagger->TimeAbilityActive = dagger->TimeAbilityActiveMax = kPairCooldown;
      dagger->numberOfUlt = 0;
    }
  }
  if (time > kPushUntil && dagger->rbDagger) dagger->rbDagger->addForce(PowerHit * (maniment * kPushGain));
}

}  // namespace weapons
