/*
 * Keeps one reusable effect per gem, in two lists: bodies that are shot and objects that are
 * placed. Each activation stores the team, makes the effects if that has not happened yet, then
 * uses the one picked by the variant and applies the recoil. The team has to be stored before the
 * effects are made, because makeEffect receives it.
 */
#include "weapons/gauntlet/gauntlet_power.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void GauntletPower::makeEffects() {
  for (int i = 0; i < kEffects; ++i) {
    // The field rides on the gauntlet; the shots and the placed gems stand free of it.
    platform::SceneObject* parent = i == kFieldGem ? arme : nullptr;
    platform::SceneObject* made = makeEffect(ListPrefabEffect, i, parent, {}, rb, TeamAbi);
    // An effect that was not made leaves its reference empty, and activating that gem then shows
    // nothing.
    if (!made) continue;
    if (i == kBulletGem || i == kRayGem) {
      if (auto* body = made->getComponent<platform::RigidBody>()) bullets[static_cast<size_t>(i)] = body->ref<platform::RigidBody>();
    } else {
      Champ[static_cast<size_t>(i)] = made->ref();
    }
    made->setActive(false);
  }
  FirstTime = true;
}

void GauntletPower::placeAtSpawn(platform::SceneObject& effect) {
  const platform::Transform& at = SpawnPoint ? *SpawnPoint : transform();
  const platform::Vec3 p = at.position();
  // Only x and y follow the spawn point; the effect keeps its own z.
  effect.transform().setPosition({p.x, p.y, effect.transform().position().z});
  effect.setActive(true);
}

void GauntletPower::shoot(int gem, float impulse) {
  platform::RigidBody* shot = bullets[static_cast<size_t>(gem)].get();
  if (!shot) return;
  placeAtSpawn(shot->object());
  // PowerHit (-1, 0) gives aim (1, 0), an angle of 0 degrees. A zero aim leaves the rotation as it
  // was.
  const platform::Vec2 aim = -PowerHit;
  if (aim.sqrLength() > 0.0f) shot->setRotation(std::atan2(aim.y, aim.x) * platform::kRadToDeg);
  shot->addImpulse(aim * impulse);
}

void GauntletPower::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(ability, kVolume);
  if (!FirstTime) makeEffects();
  switch (variant) {
    case kFieldGem:
      if (platform::SceneObject* field = Champ[kFieldGem].get()) {
        field->transform().setLocalPosition({kFieldLocalPosition.x, kFieldLocalPosition.y, 0.0f});
        field->setActive(true);
      }
      break;
    case kBulletGem: shoot(kBulletGem, SpeedBullet); break;
    case kRayGem: shoot(kRayGem, SpeedRay); break;
    case 2:
    case 3:
      if (platform::SceneObject* placed = Champ[static_cast<size_t>(variant)].get()) placeAtSpawn(*placed);
      break;
    default: break;
  }
  // Every gem recoils, along PowerHit and so opposite to a shot.
  if (Recoil && rb) rb->movePosition(rb->position() + PowerHit * (recoilForce * world().fixedStep()));
}

void GauntletPower::onStep() { countDown(); }

}  // namespace weapons
