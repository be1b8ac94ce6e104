/*
 * Launches at most one projectile per activation, then applies the recoil whether or not a free
 * copy was found. DirArme decides both the rotation and the axes of the impulse, so its two
 * branches belong together.
 */
#include "weapons/shared/instante_projectil.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void InstanteProjectil::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, shot, volume);
  makePool(numAb, parentWeap ? arme : nullptr);
  if (platform::RigidBody* free = bullets.firstFree()) launch(*free);
  if (Recoil) recoilAlong(PowerHit, recoilForce);
}

void InstanteProjectil::launch(platform::RigidBody& projectile) {
  platform::Transform& t = projectile.transform();
  const platform::Transform& from = spawn();
  // Without DirArme, an aim of (0, 1) and defaultRot 90 give 90 + 90 = 180 degrees.
  const float rotation = DirArme ? from.rotation() + defaultRot
                                 : std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + defaultRot;
  t.setPose(from.position(), rotation);
  // Comes after setPose because the offset follows the new rotation: at 180 degrees, (1, 0) moves
  // the copy by -1 in world x.
  t.translate({defaultpos.x, defaultpos.y, 0.0f}, platform::Space::Self);
  // Drops any speed left from an earlier flight, so the impulse below starts from rest.
  projectile.setVelocity({});
  projectile.object().setActive(true);
  if (DirArme)
    projectile.addImpulse({SpeedBullet * xRatioRel, SpeedBullet * yRatioRel}, platform::Space::Self);
  else
    projectile.addImpulse(PowerHit * -SpeedBullet);
}

}  // namespace weapons
