/*
 * Launches the pooled projectile whose index equals the variant. The first firing builds the pool;
 * the chosen body is then posed at the spawn point, switched on and pushed along the aim. A
 * variant with no body in the pool launches nothing, yet the power has still started and its sound
 * can play.
 */
#include "weapons/laser_sword/lasersword_abilities.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void LaserswordAbilities::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) makeProjectiles();
  if (numAb >= 0 && numAb < static_cast<int>(bullets.size()))
    if (platform::RigidBody* shot = bullets[static_cast<size_t>(numAb)].get()) {
      const platform::Transform& from = SpawnPoint ? *SpawnPoint : transform();
      shot->transform().setPose(from.position(),
                                std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + defaultRot);
      shot->object().setActive(true);
      // PowerHit is not normalised here, so its length scales the shot: with speedLaunch 3.2, an
      // aim of length 0.5 gives an impulse of 1.6.
      shot->addImpulse(PowerHit * speedLaunch);
    }
  if (numAb == 1) playOnce(electric);
  else if (numAb == 0) playOnce(force);
}

void LaserswordAbilities::makeProjectiles() {
  FirstTime = true;
  const size_t count = ListPrefabEffect ? ListPrefabEffect->PartEclat.size() : 0;
  bullets.assign(count, {});
  for (size_t j = 0; j < count; ++j) {
    const platform::Template* t = ListPrefabEffect->at(static_cast<int>(j));
    // A null entry leaves an empty ref in its slot, so later indices still match their variants.
    if (!t) continue;
    platform::SceneObject* made = world().instantiate(*t);
    if (auto* body = made->getComponentInChildren<platform::RigidBody>(true)) bullets[j] = body->ref<platform::RigidBody>();
    if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rb, playDir.get(), TeamAbi);
    made->setActive(false);
  }
}

}  // namespace weapons
