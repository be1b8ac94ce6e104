/*
 * Serves three powers from objects that are built together on the first firing and reused
 * afterwards. onActivated starts the power, builds the objects if FirstTime is still false, then
 * places and switches on the one that the variant selects. Objects wait switched off between
 * building and use.
 */
#include "weapons/lamp/lamp_abilities.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

platform::RigidBody* LampAbilities::makeProjectile(int entry) {
  platform::SceneObject* made = makeEffect(ListPrefabEffect, entry, nullptr, {}, rb, TeamAbi);
  if (!made) return nullptr;
  made->setActive(false);
  return made->getComponent<platform::RigidBody>();
}

void LampAbilities::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  // Set before the building below, since makeProjectile passes TeamAbi to makeEffect.
  TeamAbi = team;
  if (!FirstTime) {
    if (platform::RigidBody* fire = makeProjectile(0)) bullets[0] = fire->ref<platform::RigidBody>();
    if (platform::SceneObject* glow = makeEffect(ListPrefabEffect, 1, arme, {}, rb, TeamAbi)) {
      glow->setActive(false);
      obj[0] = glow->ref();
    }
    if (platform::RigidBody* laser = makeProjectile(2)) bullets[1] = laser->ref<platform::RigidBody>();
    FirstTime = true;
  }
  switch (variant) {
    // The laser is list entry 2 but sits in bullets[1], because the glow is kept apart in obj.
    case 2: launch(bullets[1].get(), 0.0f, laserSpeed); break;
    case 1:
      if (platform::SceneObject* glow = obj[0].get()) {
        platform::Transform& t = glow->transform();
        t.setPosition(transform().position());
        t.setRotation(transform().rotation() - 90.0f);
        glow->setActive(true);
      }
      break;
    case 0: launch(bullets[0].get(), -90.0f, fireSpeed); break;
    default: break;
  }
  // Guards the clip index: a variant of 3 starts the power but launches nothing and plays no clip.
  if (numAb >= 0 && numAb < static_cast<int>(abilities.size()))
    playOnce(abilities[static_cast<size_t>(numAb)], kVolume);
}

void LampAbilities::launch(platform::RigidBody* shot, float turn, float speed) {
  if (!shot) return;
  platform::Transform& t = shot->transform();
  // Placed and turned before it is switched on, so it starts at the flame.
  t.setPosition(transform().position());
  t.setRotation(transform().rotation() + turn);
  shot->object().setActive(true);
  shot->addImpulse(PowerHit * speed);
}

}  // namespace weapons
