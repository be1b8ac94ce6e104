/*
 * Makes its effects once, switched off, then reuses them: each activation places and switches on
 * the one that variant selects. onStep keeps the rise at the spawn point and ends the rotation
 * lock of power 0.
 */
#include "weapons/guitar/guitare_abilities.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {

void placeAt(platform::SceneObject& o, const platform::Transform& at) {
  platform::Transform& t = o.transform();
  t.setPosition({at.position().x, at.position().y, t.position().z});
}

}  // namespace

void GuitareAbilities::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) {
    for (size_t j = 0; j < bullets.size(); ++j) {
      // The rise gets no parent; onStep moves it to the spawn point instead.
      platform::SceneObject* parent = j == 1 ? nullptr : arme;
      if (platform::SceneObject* made = makeEffect(ListPrefabEffect, static_cast<int>(j), parent, {}, rb, TeamAbi)) {
        made->setActive(false);
        bullets[j] = made->ref();
      }
    }
    FirstTime = true;
  }
  if (numAb >= 0 && numAb < kEffects) {
    if (platform::SceneObject* effect = bullets[static_cast<size_t>(numAb)].get()) {
      if (SpawnPoint) placeAt(*effect, *SpawnPoint);
      effect->setActive(true);
    }
  }
  switch (variant) {
    case 2: playOnce(PowerAbilitySTAGNE); break;
    case 1: playOnce(PowerAbilityMONTE); break;
    case 0:
      playOnce(PowerAbilityATTACK);
      if (rb) rb->addConstraints(platform::Constraints::FreezeRotation);
      TimeBlock = kRotationLock;
      break;
    default: break;
  }
}

void GuitareAbilities::onStep() {
  countDown();
  if (numAb == 1 && SpawnPoint)
    if (platform::SceneObject* rise = bullets[1].get()) placeAt(*rise, *SpawnPoint);
  if (numAb == 0) {
    TimeBlock -= 1;
    // The lock lasts kRotationLock - 1 steps and is released only while numAb is 0, so power 0
    // must run at least that long. Below 1 the count goes on falling without effect.
    if (TimeBlock == 1 && rb) rb->removeConstraints(platform::Constraints::FreezeRotation);
  }
}

}  // namespace weapons
