/*
 * Supplies the steps a derived power chains in one firing: startShot, then makePool, then a launch
 * from spawn. startShot must come first, because makePool hands the owner and team it stored to
 * the new projectiles.
 */
#include "weapons/shared/pooled_shot_power.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void PooledShotPower::startShot(int duration, core::PlayerDirection* owner, int variant, int team,
                                const platform::AudioClipRef& sound, float volume) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(sound, volume);
}

bool PooledShotPower::makePool(int entry, platform::SceneObject* parent, bool keepOn) {
  if (FirstTime) return false;
  FirstTime = true;
  bullets.fill(world(), ListPrefabEffect, entry, parent, rb, playDir.get(), TeamAbi, keepOn);
  return true;
}

platform::Transform& PooledShotPower::spawn() const { return SpawnPoint ? *SpawnPoint : transform(); }

void PooledShotPower::recoilAlong(platform::Vec2 aim, float gain) {
  // With a gain of -5, a unit aim and a step of 0.02 s, the body shifts 0.1 units against the aim.
  if (rb) rb->movePosition(rb->position() + aim * (gain * world().fixedStep()));
}

}  // namespace weapons
