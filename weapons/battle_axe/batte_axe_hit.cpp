/*
 * Drives the dash strike by the steps left: onActivated readies the hidden flash, and onStep
 * applies the same force to handle and head, so the welded pair moves together.
 */
#include "weapons/battle_axe/batte_axe_hit.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/battle_axe/battle_axed_cont.hpp"

namespace weapons {

void BatteAxeHit::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  maxTime = duration;
  TotalTime = static_cast<float>(duration);
  makeFlow(variant, team);
  placeFlow(false);
}

void BatteAxeHit::onStep() {
  if (countDown() && Flow) Flow->setActive(false);
  const int t = time, m = maxTime;
  platform::RigidBody* handle = Axe ? Axe->rbManche : nullptr;
  platform::RigidBody* head = Axe ? Axe->Rb : nullptr;
  auto push = [&](platform::Vec2 force) {
    if (handle) handle->addForce(force);
    if (head) head->addForce(force);
  };
  // With a duration of 30, t = 29 pulls back, 28 rests, 27 to 9 strike at 2.5 times the force, and
  // 8 shows the flash.
  if (t > m - kWindUpSteps) push(PowerHit * -speedDash);
  if (t > m - kStrikeEnd && t < m - kWindUpSteps) push(PowerHit * (speedDash * kStrikeGain));
  if (t == m - kStrikeEnd) {
    placeFlow(true);
    playOnce(PowerPunch, kFlashVolume);
  }
}

}  // namespace weapons
