/*
 * Fires by reusing two objects, held through bullets and effectShot and made on the first
 * activation. Each activation places the flash, then turns and offsets the bolt before giving it
 * an impulse, and last shifts the cannon if Recoil is set. A null template leaves its reference
 * empty, and that part of the shot is skipped.
 */
#include "weapons/arm_cannon/arm_cannon_green.hpp"

#include <cmath>

#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void ArmCannonGreen::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(shot, 0.4f);
  if (!FirstTime) {
    FirstTime = true;
    if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(0) : nullptr) {
      platform::SceneObject* made = arme ? world().instantiateUnder(*t, arme) : world().instantiate(*t);
      if (auto* body = made->getComponentInChildren<platform::RigidBody>(true)) bullets = body->ref<platform::RigidBody>();
      if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rb, owner, TeamAbi);
      made->setActive(false);
    }
    if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(1) : nullptr) {
      platform::SceneObject* made = world().instantiate(*t);
      if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rb, owner, TeamAbi);
      effectShot = made->ref();
    }
  }
  const platform::Transform& from = SpawnPoint ? *SpawnPoint : transform();
  if (platform::SceneObject* flash = effectShot.get()) {
    flash->transform().setPose(from.position(), from.rotation());
    flash->setActive(true);
  }
  if (platform::RigidBody* bolt = bullets.get()) {
    platform::Transform& t = bolt->transform();
    // With PowerHit (1, 0) and defaultRot 90 the angle is 90 degrees, which turns the bolt's own
    // +y to -x, the way the impulse below sends it.
    const float rotation = DirArme ? from.rotation() + defaultRot
                                   : std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + defaultRot;
    t.setPose(from.position(), rotation);
    // Moved along its own axes after the turn, so defaultpos follows the bolt's heading.
    t.translate({defaultpos.x, defaultpos.y, 0.0f}, platform::Space::Self);
    bolt->object().setActive(true);
    if (DirArme)
      bolt->addImpulse({SpeedBullet * xRatioRel, SpeedBullet * yRatioRel}, platform::Space::Self);
    else
      bolt->addImpulse(PowerHit * -SpeedBullet);
  }
  // recoilForce acts as a speed here: 15 with a step of 0.02 s moves the cannon 0.3 along a
  // PowerHit of length 1.
  if (Recoil && rb) rb->movePosition(rb->position() + PowerHit * (recoilForce * world().fixedStep()));
}

}  // namespace weapons
