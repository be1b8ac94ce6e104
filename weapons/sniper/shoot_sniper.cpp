/*
 * Fires one pooled bullet opposite to PowerHit and moves the rifle in recoil. The rifle link is
 * handed to the bullets when the pool is made, so later shots reuse it.
 */
#include "weapons/sniper/shoot_sniper.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/sniper/bull_sn.hpp"
#include "weapons/sniper/sniper_cont.hpp"

namespace weapons {

void ShootSniper::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, shot, 1.0f);
  if (makePool(numAb, arme)) {
    for (int i = 0; i < bullets.size(); ++i)
      if (platform::RigidBody* b = bullets.at(i))
        if (auto* bullet = b->object().getComponent<BullSn>())
          bullet->sniperData = sniper ? sniper->ref<SniperCont>() : platform::Ref<SniperCont>();
  }
  if (platform::RigidBody* bullet = bullets.firstFree()) {
    platform::Transform& t = bullet->transform();
    const platform::Transform& from = spawn();
    // Turned along its flight, so the long bullet meets limbs lengthwise; at rest before the push.
    const platform::Vec2 flight = PowerHit * -1.0f;
    // The turn must come before the translate, which works in the bullet's own axes: with PowerHit
    // (0, 1) the bullet is turned to -90 degrees, and a defaultpos of (0.9, 0) starts it 0.9 m
    // below the spawn point.
    t.setPose(from.position(), std::atan2(flight.y, flight.x) * platform::kRadToDeg);
    t.translate({defaultpos.x, defaultpos.y, 0.0f}, platform::Space::Self);
    // A reused bullet may still carry speed from its last flight, and the impulse would add to it.
    bullet->setVelocity({});
    bullet->object().setActive(true);
    bullet->addImpulse(PowerHit * -SpeedBullet);
    if (owner && owner->AvanceCorps) owner->AvanceCorps->addImpulse(PowerHit * -kBodyKick);
    recoilAlong(PowerHit, -SpeedBullet);
  }
  if (Recoil) recoilAlong(PowerHit, recoilForce);
}

}  // namespace weapons
