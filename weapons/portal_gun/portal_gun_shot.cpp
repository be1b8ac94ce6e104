/*
 * Fires one of two reusable shots per activation. The first activation also links both portals to
 * the gun and takes portals and shots out of its hierarchy; later ones only switch the next shot
 * on at the spawn point and push it.
 */
#include "weapons/portal_gun/portal_gun_shot.hpp"

#include "core/weapon_base/effect.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void PortalGunShot::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) {
    FirstTime = true;
    for (core::Effect* portal : Portals)
      if (portal) {
        portal->Init(rb, owner, TeamAbi);
        portal->object().setActive(false);
      }
    // Portals and shots live in the world from now on, whatever the gun does.
    auto free = [](platform::Transform& t) {
      t.setRotation(0.0f);
      t.setParent(nullptr);
    };
    for (core::Effect* portal : Portals)
      if (portal) free(portal->transform());
    for (platform::RigidBody* b : bullets)
      if (b) free(b->transform());
  }
  // Advances before firing, so from the initial 0 the order is shot 1, shot 0, shot 1; the index
  // stays 0 or 1, valid for both arrays.
  portalNum = (portalNum + 1) % 2;
  if (platform::RigidBody* b = bullets[portalNum]) {
    if (SpawnPoint) b->object().transform().setPosition(SpawnPoint->position());
    b->object().setActive(true);
    b->addImpulse(PowerHit * -SpeedBullet);
  }
  playOnce(shot);
}

void PortalGunShot::onStep() { countDown(); }

}  // namespace weapons
