/*
 * Runs one dash from firing until the owner has his footing back. onActivated arms both boots and
 * readies the jets and the blast, onStep pushes while enough time is left, and bootStruck uses up
 * one boot's flag and stands the owner up. A set GoOn flag means that this boot has struck nothing
 * yet in the current dash.
 */
#include "weapons/boots/boots_dash.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/boots/boots_cont.hpp"

namespace weapons {

void BootsDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  GoOn1 = GoOn2 = true;
  TotalTime = static_cast<float>(duration);
  playOnce(dash);
  // Jets and blast are made once and reused, so the variant of the first dash picks them: variant
  // 0 takes entry 0 for the jets and entry 1 for the blast.
  if (!FirstTime && Boots) {
    for (size_t i = 0; i < 2; ++i) {
      platform::RigidBody* boot = Boots->rbBoots[i];
      if (!boot) continue;
      if (platform::SceneObject* jet = makeEffect(ListPrefabEffect, variant, &boot->object(), kJetLocalPosition, boot, team))
        PropulsePunch[i] = jet->ref();
    }
    if (platform::SceneObject* blast = makeEffect(ListPrefabEffect, variant + 1, nullptr, {}, Boots->rbBoots[1], team))
      ExplosionBoots = blast->ref();
    FirstTime = true;
  }
  for (size_t i = 0; i < 2; ++i) {
    if (platform::SceneObject* jet = PropulsePunch[i].get()) {
      jet->setActive(true);
      auto* body = jet->getComponent<platform::RigidBody>();
      RbPropulsePunch[i] = body ? body->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
    }
  }
  // A blast still showing from the last dash would make bootStruck skip the new one.
  if (ExplosionBoots) ExplosionBoots->setActive(false);
}

void BootsDash::onStep() {
  if (countDown()) {
    // Neither boot struck anything: the owner stands again all the same.
    if (GoOn1 && GoOn2 && Boots) Boots->setAttack(true);
    GoOn1 = GoOn2 = false;
  }
  // The push depends on time alone, so a strike does not cut it short.
  if (time <= kPushAbove || !Boots) return;
  core::PlayerDirection* owner = playDir.get();
  for (platform::RigidBody* boot : Boots->rbBoots) {
    if (!boot) continue;
    boot->addForce(PowerHit * speedDash);
    // With speedDash 400 and an aim of length 1, the boots get 400 N each and the head 2 x 200 N
    // backwards, a net 400 N along the aim.
    if (owner && owner->tete) owner->tete->addForce(PowerHit * (-0.5f * speedDash));
  }
}

void BootsDash::bootStruck(bool first, platform::SceneObject& boot) {
  bool& armed = first ? GoOn1 : GoOn2;
  if (!armed) return;
  armed = false;
  if (platform::SceneObject* blast = ExplosionBoots.get(); blast && !blast->activeSelf()) {
    platform::Transform& bt = blast->transform();
    const platform::Transform& at = boot.transform();
    bt.setPosition({at.position().x, at.position().y, bt.position().z});
    bt.setRotation(at.rotation());
    blast->setActive(true);
    playOnce(explose);
  }
  if (Boots) Boots->setAttack(true);
}

}  // namespace weapons
