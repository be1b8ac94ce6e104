/*
 * Each activation starts the shot, readies the pool and relaunches the projectile at numObj,
 * whether or not it is still flying. The index advances before the null test, so a destroyed copy
 * costs one firing and cannot block the rotation.
 */
#include "weapons/shared/instant_re_used.hpp"

#include <cstdio>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void InstantReUsed::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, shot, vol);
  makePool(numAb, arme);
  if (bullets.size() == 0) return;
  char line[48];
  std::snprintf(line, sizeof line, "InstantReUsed: firing projectile %d", numObj);
  platform::log::info(line);
  platform::RigidBody* next = bullets.at(numObj);
  // With 3 projectiles numObj runs 0, 1, 2, 0. The empty-pool return above keeps this modulo from
  // dividing by zero.
  numObj = (numObj + 1) % bullets.size();
  if (!next) return;  // that copy was destroyed by something else: its turn passes

  platform::SceneObject& o = next->object();
  o.setActive(false);
  place(o.transform());
  o.setActive(true);
  next->addImpulse(PowerHit * SpeedBullet);
}

void InstantReUsed::place(platform::Transform& t) const {
  t.setPose(spawn().position(), 0.0f);
  const platform::Vec3 back{-kPlacementShift, 0.0f, 0.0f};
  switch (num) {
    case 0: t.translate(back, platform::Space::Self); break;
    case 1:
      t.setRotation(spawn().rotation());
      t.translate(back, platform::Space::Self);
      // Turning after the shift changes only the heading, not the position.
      t.rotate(180.0f);
      break;
    case 2:
      t.setRotation(transform().rotation());
      t.translate(back, platform::Space::Self);
      // The rotation served only to direct the shift: at 90 degrees the projectile moves by (0,
      // -2), then stands unrotated.
      t.setRotation(0.0f);
      break;
    default: break;
  }
}

}  // namespace weapons
