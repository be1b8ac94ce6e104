/*
 * Runs a timed dash: activation prepares two reusable punches, onStep counts time down and moves
 * the gloves, and two chosen counts launch the punches through sendPunch. The punches and their
 * bodies are kept as refs, and each use checks the ref first, so a missing one is skipped.
 */
#include "weapons/boxing_gloves/boxing_dash.hpp"

#include <cmath>

#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/boxing_gloves/boxing_cont.hpp"

namespace weapons {

void BoxingDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(dash);
  // FirstTime is set even when there is no template, so creation is tried once. Later dashes reuse
  // the punches with the glove, owner and team given to that first Init.
  if (!FirstTime) {
    FirstTime = true;
    const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(variant) : nullptr;
    for (int i = 0; i < 2 && t; ++i) {
      platform::SceneObject* made = world().instantiate(*t);
      made->transform().setLocalPosition({kPunchAt.x, kPunchAt.y, 0.0f});
      platform::RigidBody* glove = BoxGlove ? BoxGlove->rbgloves[static_cast<size_t>(i)] : nullptr;
      if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(glove, owner, team);
      PropulsePunch[i] = made->ref();
    }
  }
  for (int i = 0; i < 2; ++i)
    if (platform::SceneObject* punch = PropulsePunch[i].get()) {
      punch->setActive(false);
      auto* body = punch->getComponentInChildren<platform::RigidBody>(true);
      RbPropulsePunch[i] = body ? body->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
    }
}

void BoxingDash::onStep() {
  const int before = time;
  time -= 1;
  // Reaching 0 ends the dash; the second test covers a start at 0 or below, where before is never
  // 1.
  if (before == 1 || time < 0) setEnabled(false);
  const float dt = world().fixedStep();
  if (time > kRushAbove && BoxGlove) {
    if (platform::RigidBody* g1 = BoxGlove->rbgloves[1]) g1->movePosition(g1->position() + PowerHit * (speedDash * dt));
    // 17 m/s divided by 1.2 is about 14.2 m/s, so glove 0 falls behind glove 1 during the rush.
    if (platform::RigidBody* g0 = BoxGlove->rbgloves[0])
      g0->movePosition(g0->position() + PowerHit * (speedDash / kGlove0Share * dt));
  }
  if (time == kSecondPunchAt) sendPunch(1);
  if (static_cast<float>(time) == TotalTime - static_cast<float>(kFirstPunchAfter)) sendPunch(0);
}

void BoxingDash::sendPunch(int glove) {
  platform::SceneObject* punch = PropulsePunch[glove].get();
  platform::RigidBody* from = BoxGlove ? BoxGlove->rbgloves[static_cast<size_t>(glove)] : nullptr;
  if (!punch || !from) return;
  punch->transform().setPosition({from->position().x, from->position().y, 0.0f});
  punch->setActive(true);
  // An aim of (1, 0) gives 0 + 90 = 90 degrees, which turns the punch's local -y axis to the aim.
  punch->transform().setRotation(std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + 90.0f);
  if (platform::RigidBody* body = RbPropulsePunch[glove].get()) {
    // A reused punch may still be moving; clearing its velocity first gives each launch the same
    // speed, 25 / 1.5 kg or about 16.7 m/s.
    body->setVelocity({});
    body->addImpulse(PowerHit * kPunchImpulse);
  }
}

}  // namespace weapons
