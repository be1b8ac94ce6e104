/*
 * Pushes dynamic bodies that overlap this object's triggers. While enabled, the effector is
 * registered with the physics world, whose call to applyForces looks up what touches each trigger
 * in the contact tracker and adds the force that the subclass computes.
 */
#include "platform/physics/effector.hpp"

#include "platform/physics/collider.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

void Effector::onCreated() {
  physics_ = world().system<PhysicsWorld>();
  if (!physics_) log::error(physics_settings::kLogNoPhysicsWorld);
}

void Effector::onEnabled() {
  if (physics_) physics_->addEffector(this);
}

void Effector::onDisabled() {
  if (physics_) physics_->removeEffector(this);
}

void Effector::onDestroyed() { onDisabled(); }

// Uses physics_ unchecked: onEnabled registers the effector only when it is set.
void Effector::applyForces() {
  const auto& comps = object().components();
  for (size_t i = 0; i < comps.size(); ++i) {
    auto* area = dynamic_cast<Collider*>(comps[i].get());
    if (!area || area->destroyed() || !area->isTrigger() || !area->inSimulation()) continue;
    // Runs per touching pair, so a body with two colliders in one trigger gets a 10 N force twice,
    // 20 N in all.
    physics_->contacts().forEachTouching(*area, [this](Collider& other) {
      if (!inLayerMask(other.object().layer(), colliderMask_)) return;
      RigidBody* body = other.attachedBody();
      if (!body || body->bodyType() != BodyType::Dynamic) return;
      // Acting at the centre of mass, the force adds no spin.
      Vec2 centre = body->worldCenterOfMass();
      body->addForceAtPosition(forceAt(centre), centre);
    });
  }
}

}  // namespace platform
