/*
 * Carries marked parts and fighters from one portal to its twin while the twin is active. sendPart
 * moves a marked part at once; sendFighter collects a fighter's active tree, switches its
 * colliders off, freezes rotation and moves its bodies to one point. The step countdown then calls
 * endSpell to give back what ColidMem and moved_ recorded. TimeRecup makes a portal ignore
 * arrivals for a while, so they are not sent straight back.
 */
#include "weapons/portal_gun/portal.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/pied.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {

void clearLift(platform::RigidBody& body) {
  if (auto* foot = body.object().getComponent<core::Pied>()) foot->haut = false;
}

}  // namespace

void Portal::onCreated() {
  ColidMem.reserve(kCapacity);
  moved_.reserve(kCapacity);
  bodies_.reserve(kCapacity);
}

void Portal::onEnabled() {
  TimeRecup = 0;
  time = 0;
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
      source = shared->ref<platform::AudioSource>();
}

void Portal::onDisabled() { TimeRecup = 0; }

Portal* Portal::twin() const { return AutrePortal ? AutrePortal->getComponent<Portal>() : nullptr; }

bool Portal::twinOpen() const { return AutrePortal && AutrePortal->activeInHierarchy(); }

void Portal::onStep() {
  const bool open = twinOpen();
  if (PortalFermer) PortalFermer->setActive(!open);
  if (DegatZone) DegatZone->DAMAGE = open ? kDamageOpen : 0.0f;
  if (TimeRecup > 0) TimeRecup -= 1;
  time += 1;
  // The lifetime waits for a running spell, because the countdown below is what returns the
  // colliders and constraints. time keeps rising meanwhile, so the portal closes on the first
  // check that finds the countdown at 0.
  if (time >= timeToDesactive && TimeUndoRotation == 0) {
    time = 0;
    object().setActive(false);
  }
  if (TimeUndoRotation > 0) {
    TimeUndoRotation -= 1;
    // The spell ends at 1, not 0: a count of 3 drops to 2, then to 1 where things are given back,
    // then to 0. Until that last step onTriggerBegin still refuses entrants.
    if (TimeUndoRotation == 1) endSpell();
  }
}

void Portal::endSpell() {
  for (platform::Ref<platform::Collider>& c : ColidMem)
    if (platform::Collider* collider = c.get()) collider->setEnabled(true);
  ColidMem.clear();
  for (Moved& m : moved_)
    if (platform::RigidBody* body = m.body.get()) {
      body->setConstraints(m.constraints);
      clearLift(*body);
    }
  moved_.clear();
}

void Portal::onTriggerBegin(platform::Collider& other) {
  if (TimeRecup != 0 || TimeUndoRotation != 0 || !twinOpen()) return;
  platform::SceneObject& o = other.object();
  if (auto* marker = o.getComponent<core::teleportable>()) {
    // A switched-off marker stops the object here; it is not tried as a fighter part.
    if (!marker->enabled()) return;
    if (auto* body = o.getComponent<platform::RigidBody>()) sendPart(*body);
    return;
  }
  if (!core::layers::isBodyLayer(o.layer())) return;
  // The touched part's parent is taken as the fighter's root; a part without one is ignored.
  platform::Transform* root = o.transform().parent();
  if (root) sendFighter(root->object());
}

void Portal::sendPart(platform::RigidBody& body) {
  const platform::Vec3 here = transform().position();
  const platform::Vec3 there = AutrePortal->transform().position();
  DistanceToTeleport = {there.x - here.x, there.y - here.y, there.z - here.z};
  ContraitePortail = body.constraints();
  body.addConstraints(platform::Constraints::FreezeRotation);
  body.setPosition({here.x + DistanceToTeleport.x, here.y + DistanceToTeleport.y});
  body.setConstraints(ContraitePortail);
  // Only the twin goes deaf, so this portal can still take other parts.
  if (Portal* t = twin()) t->TimeRecup = kWeaponDeaf;
}

void Portal::collect(platform::SceneObject& o) {
  if (!o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    if (auto* body = dynamic_cast<platform::RigidBody*>(c.get())) bodies_.push_back(body);
    // Only colliders that are on are recorded, so endSpell does not switch on one that was already
    // off.
    if (auto* collider = dynamic_cast<platform::Collider*>(c.get()); collider && collider->enabled())
      ColidMem.push_back(collider->ref<platform::Collider>());
  }
  for (platform::Transform* child : o.transform().children()) collect(child->object());
}

void Portal::sendFighter(platform::SceneObject& root) {
  TimeRecup = kFighterDeaf;
  if (Portal* t = twin()) t->TimeRecup = kFighterDeaf;
  const platform::Vec3 here = transform().position();
  const platform::Vec3 there = AutrePortal->transform().position();
  DistanceToTeleport = {there.x - here.x, there.y - here.y, there.z - here.z};
  ParentStick = root.ref();
  // This has to precede the recording below: constraints read while still frozen would be stored
  // as the originals, and rotation would stay locked.
  endSpell();  // a spell still running on this portal gives back what it took first
  bodies_.clear();
  collect(root);
  for (platform::Ref<platform::Collider>& c : ColidMem)
    if (platform::Collider* collider = c.get()) collider->setEnabled(false);
  if (bodies_.empty()) return;
  // One randomly picked body decides for all: if its vertical velocity is below kFallStop, every
  // body moved here loses its velocity.
  const size_t sampled = static_cast<size_t>(platform::random().range(0, static_cast<int>(bodies_.size())));
  const bool stop = bodies_[sampled]->velocity().y < kFallStop;
  const platform::Vec2 target{here.x + DistanceToTeleport.x, here.y + DistanceToTeleport.y};
  for (platform::RigidBody* body : bodies_) {
    if (body->object().getComponent<core::teleportable>()) continue;
    if (stop) body->setVelocity({});
    clearLift(*body);
    // Recorded before the freeze, so endSpell can restore the earlier constraints.
    moved_.push_back({body->ref<platform::RigidBody>(), body->constraints()});
    body->addConstraints(platform::Constraints::FreezeRotation);
    body->setPosition(target);
    if (source && PowerAbility1) source->playOneShot(PowerAbility1, 1.0f);
    TimeUndoRotation = kSpellSteps;
  }
  bodies_.clear();
}

}  // namespace weapons
