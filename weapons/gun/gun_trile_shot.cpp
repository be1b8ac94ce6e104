/*
 * Fires the volley by re-posing the pooled projectiles at one point and pushing them off.
 * startShot and makePool run first; the rotation, the impulses and the recoil then all build on
 * PowerHit, the aim.
 */
#include "weapons/gun/gun_trile_shot.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/gun/gun_cont.hpp"

namespace weapons {

namespace {

// Switched off and on again around the new pose, so the projectile's own scripts start a new life.
void relaunch(platform::RigidBody& shot, platform::Vec3 at, float rotation, float turn) {
  platform::SceneObject& o = shot.object();
  o.setActive(false);
  o.transform().setPose(at, rotation);
  if (turn != 0.0f) o.transform().rotate(turn);
  o.setActive(true);
}

}  // namespace

void gunTrileShot::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, tripleShot, 1.0f);
  makePool(numAb, gun ? &gun->object() : nullptr, /*keepOn=*/true);
  const platform::Vec3 at = sp ? sp->transform().position() : transform().position();
  // The added 90 degrees turn a shot's own +y against the aim: for an aim of (1, 0) the rotation
  // is 90, and +y points to (-1, 0).
  const float centreRotation = std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + 90.0f;

  if (platform::RigidBody* centre = bullets.at(0)) {
    relaunch(*centre, at, centreRotation, 0.0f);
    centre->addImpulse(PowerHit * (-kVolleyGain * SpeedBullet));
  }
  float b = angleDispers;
  for (int i = 1; i < bullets.size(); ++i) {
    platform::RigidBody* side = bullets.at(i);
    if (side) {
      relaunch(*side, at, centreRotation, -b);
      side->addImpulse({0.0f, kVolleyGain * SpeedBullet}, platform::Space::Self);
    }
    // With angleDispers at 14, b runs 14, -14, 28, -28; it advances even for a missing entry, so
    // the other shots keep their angles.
    b = b > 0.0f ? -b : angleDispers - b;
  }
  recoilAlong(PowerHit, recoil);
}

}  // namespace weapons
