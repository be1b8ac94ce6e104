/*
 * On each entry, gathers the active colliders and bodies under the entering collider's parent,
 * then switches the colliders off and freezes the bodies' rotation. colliders_ and bodies_ are
 * scratch lists refilled per entry; switchedOff_ and frozen_ accumulate over entries, possibly
 * from several fighters, until onDisabled restores them.
 */
#include "weapons/shared/electricity.hpp"

#include "core/fighter/pied.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void electricity::onCreated() {
  colliders_.reserve(kKeptCapacity);
  bodies_.reserve(kKeptCapacity);
  switchedOff_.reserve(kKeptCapacity);
  frozen_.reserve(kKeptCapacity);
}

// Appends to both lists without clearing them, since it calls itself for each active child; the
// caller empties them first.
void electricity::collect(platform::SceneObject& o) {
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    if (auto* collider = dynamic_cast<platform::Collider*>(c.get())) colliders_.push_back(collider);
    if (auto* body = dynamic_cast<platform::RigidBody*>(c.get())) bodies_.push_back(body);
  }
  for (platform::Transform* child : o.transform().children())
    if (child->object().activeInHierarchy()) collect(child->object());
}

void electricity::onTriggerBegin(platform::Collider& other) {
  platform::Transform* parent = other.transform().parent();
  if (!parent) return;
  platform::SceneObject& fighter = parent->object();
  ParentStick = fighter.ref();
  colliders_.clear();
  bodies_.clear();
  collect(fighter);

  // The marker is looked for on the entering collider's object (its presence, on or off).
  const bool freeFlying = other.object().getComponent<core::teleportable>() != nullptr;
  // A teleportable on the entering object spares all the colliders gathered, whereas the body loop
  // tests each body for its own marker.
  if (!freeFlying)
    for (platform::Collider* c : colliders_) {
      platform::log::info("electricity: collider switched off");
      // Only colliders found on are recorded, so restore does not enable one that was already off,
      // and a repeated entry adds no duplicates.
      if (c->enabled()) {
        c->setEnabled(false);
        switchedOff_.push_back(c->ref<platform::Collider>());
      }
    }
  for (platform::RigidBody* body : bodies_) {
    if (body->object().getComponent<core::teleportable>()) continue;
    if (auto* foot = body->object().getComponent<core::Pied>()) foot->haut = false;
    // The same rule for rotation: a body already frozen by something else is not recorded and
    // stays frozen after restore.
    if (!any(body->constraints() & platform::Constraints::FreezeRotation)) {
      body->addConstraints(platform::Constraints::FreezeRotation);
      frozen_.push_back(body->ref<platform::RigidBody>());
    }
    // Inside the loop, so the clip plays once for each body without the marker.
    if (source && PowerAbility1) source->playOneShot(PowerAbility1);
  }
}

void electricity::onDisabled() { restore(); }

void electricity::restore() {
  // Recorded objects may be gone by now, hence the check on each reference.
  for (auto& c : switchedOff_)
    if (c) c->setEnabled(true);
  for (auto& body : frozen_)
    if (body) body->removeConstraints(platform::Constraints::FreezeRotation);
  // Emptied so that the next disabling undoes only what was changed after this one.
  switchedOff_.clear();
  frozen_.clear();
}

}  // namespace weapons
