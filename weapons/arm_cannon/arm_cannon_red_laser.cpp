/*
 * Splits the laser between activation and the steps after it. Activation makes the objects once,
 * puts the glow at the muzzle and hides the flash; onStep then counts time down, holds the cannon
 * and the fighter during the charge, and launches the beam at one exact count. Both limits are
 * measured back from timeMax, so a longer duration does not delay the shot.
 */
#include "weapons/arm_cannon/arm_cannon_red_laser.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void ArmCannonRedLaser::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  timeMax = duration;
  numAb = variant;
  TeamAbi = team;
  playOnce(prep);
  if (!FirstTime) {
    FirstTime = true;
    if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(0) : nullptr) {
      platform::SceneObject* made = arme ? world().instantiateUnder(*t, arme) : world().instantiate(*t);
      if (auto* body = made->getComponentInChildren<platform::RigidBody>(true)) Laser = body->ref<platform::RigidBody>();
      if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rb, owner, TeamAbi);
      made->setActive(false);
    }
    if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(1) : nullptr) {
      platform::SceneObject* made = arme ? world().instantiateUnder(*t, arme) : world().instantiate(*t);
      if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rb, owner, TeamAbi);
      LaserPrep = made->ref();
      if (made->transform().childCount() > 0) {
        platform::SceneObject& flash = made->transform().child(0)->object();
        // Detached so that the flash no longer moves or hides with the glow and can be shown later
        // by itself.
        flash.transform().setParent(nullptr);
        flash.setActive(false);
        LaserEffect = flash.ref();
      }
    }
  }
  const platform::Vec3 at = (SpawnPoint ? *SpawnPoint : transform()).position();
  if (platform::SceneObject* glow = LaserPrep.get()) {
    glow->transform().setPosition(at);
    glow->setActive(true);
  }
  if (platform::SceneObject* flash = LaserEffect.get()) {
    flash->transform().setPosition(at);
    flash->setActive(false);
  }
  platform::log::info(LaserEffect && LaserEffect->activeSelf() ? "arm cannon: laser flash showing"
                                                              : "arm cannon: laser flash hidden");
}

void ArmCannonRedLaser::onStep() {
  time -= 1;
  // The step goes on after disabling: a power of 30 still turns and pushes the cannon in its last
  // step, as 0 is not below 30 - 40.
  if (time <= 0) setEnabled(false);
  // With a duration of 60, counts 59 down to 20 charge, which is 40 steps, and 19 returns here.
  if (time < timeMax - kChargeSteps) return;
  const platform::Transform& from = SpawnPoint ? *SpawnPoint : transform();
  const float turn = std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + defaultRot;
  if (rb) {
    rb->moveRotation(turn);
    rb->addForce(PowerHit * recoilForce);
  }
  if (core::PlayerDirection* owner = playDir.get())
    for (platform::RigidBody* b : {owner->AvanceCorps, owner->rb2, owner->tete})
      if (b) b->setVelocity(b->velocity() * (1.0f / kSteady));
  if (platform::SceneObject* glow = LaserPrep.get()) glow->transform().setPosition(from.position());
  // Equality makes the shot happen once: 60 - 39 = 21 is passed a single time.
  if (time != timeMax - kShotStep) return;
  if (platform::RigidBody* beam = Laser.get()) {
    beam->transform().setPose(transform().position(), turn);
    // Clears what is left of the previous flight so that the impulse alone sets the speed.
    beam->setVelocity({});
    beam->object().setActive(true);
    beam->addImpulse(PowerHit * -SpeedBullet);
  }
  // kKick is negative, so with recoilForce 20 this is 10 against the aim, opposite to the charge's
  // push.
  if (rb) rb->addImpulse(PowerHit * (recoilForce * kKick));
  if (platform::SceneObject* flash = LaserEffect.get()) {
    flash->transform().setPose(from.position(), from.rotation());
    flash->setActive(true);
  }
  playOnce(shot, 0.7f);
}

}  // namespace weapons
