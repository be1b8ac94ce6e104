/*
 * Carries a shot's owner to the shot by counting steps in onStep and acting at fixed counts.
 * gather refills the two raw pointer lists just before each use, while switchedOff_ holds checked
 * references across steps so that the colliders can be given back later. onEnabled and onDisabled
 * both reset the count, which lets one object be used again; the owner found in the first life is
 * kept for later ones.
 */
#include "weapons/shared/teleport.hpp"

#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void teleport::onCreated() {
  if (!data) data = object().getComponent<core::Effect>();
  // The burst must not stay a child, or it would vanish when the shot switches itself off at the
  // end step.
  if (exp) exp->transform().setParent(nullptr, true);
  bodies_.reserve(kKeptCapacity);
  colliders_.reserve(kKeptCapacity);
  switchedOff_.reserve(kKeptCapacity);
}

void teleport::onEnabled() {
  time = 0;
  platform::log::info("teleport: shot switched on");
}

void teleport::onDisabled() {
  time = 0;
  giveCollidersBack();
}

// Walks everything below `o` but does not take `o` itself; an inactive child is skipped with its
// whole subtree.
void teleport::gather(platform::SceneObject& o) {
  for (platform::Transform* child : o.transform().children()) {
    platform::SceneObject& c = child->object();
    if (!c.activeInHierarchy()) continue;
    if (!c.getComponent<core::DestroyInTime>()) {
      if (auto* body = c.getComponent<platform::RigidBody>()) bodies_.push_back(body);
      for (platform::Collider* collider : c.getComponents<platform::Collider>()) colliders_.push_back(collider);
    }
    gather(c);
  }
}

void teleport::giveCollidersBack() {
  for (auto& c : switchedOff_)
    if (c) c->setEnabled(true);
  switchedOff_.clear();
}

void teleport::onStep() {
  const int t = time;
  time = t + 1;
  if (t == 0) {
    // Later lives have nothing to look up, but the count has already moved on, so their timeline
    // matches the first one.
    if (FirstTime) return;
    core::PlayerDirection* owner = data ? data->playDir.get() : nullptr;
    if (owner && owner->rb) Corps = owner->rb->object().ref();
    if (owner) PointToChange = owner->object().ref();
    FirstTime = true;
    platform::log::info("teleport: owner taken");
  }
  platform::SceneObject* root = PointToChange.get();
  platform::SceneObject* main = Corps.get();
  if (!root || !main) return;
  if (time == kIntangibleStep) {
    colliders_.clear();
    bodies_.clear();
    gather(*root);
    // Only colliders found enabled are switched off and remembered, so one that was already off
    // stays off when the rest come back.
    for (platform::Collider* c : colliders_)
      if (c->enabled()) {
        c->setEnabled(false);
        switchedOff_.push_back(c->ref<platform::Collider>());
      }
  } else if (time == kJumpStep) {
    const platform::Vec3 shot = transform().position(), from = main->transform().position();
    DistanceToTeleport = {shot.x - from.x, shot.y - from.y, 0.0f};
    // With the main body at x = 2 and the shot at x = 12 the distance is 10, so the landing is x =
    // 13.
    const platform::Vec2 landing = shot.xy() + DistanceToTeleport.xy() / kBeyond;
    bodies_.clear();
    colliders_.clear();
    gather(*root);
    // Set outright rather than moved: a move rides one step's velocity, and the physics caps a
    // step's travel at 2 m, far short of a shot's flight. The bodies end the step at the landing.
    for (platform::RigidBody* body : bodies_) body->setPosition(landing);
  } else if (time >= kEndStep) {
    giveCollidersBack();
    bodies_.clear();
    colliders_.clear();
    gather(*root);
    for (platform::RigidBody* body : bodies_) body->setVelocity({xVeloce / kExitDamping, yVeloce / kExitDamping});
    platform::log::info("teleport: owner landed");
    if (platform::ParticleSystem* burst = exp.get()) {
      burst->startColor = platform::MinMaxColor(platform::Color{1.0f, 0.0f, 1.0f, 1.0f});
      burst->transform().setLocalScale({1.0f, 1.0f, 1.0f});
      burst->transform().setPosition(main->transform().position());
      burst->object().setActive(true);
    }
    object().setActive(false);
  }
}

}  // namespace weapons
