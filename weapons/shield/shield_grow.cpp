/*
 * Scales the shield up, locks the rotation of the bodies around it and pushes it along PowerHit,
 * then undoes the scale, drag and locks in the step where countDown returns true.
 */
#include "weapons/shield/shield_grow.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shield/shield_cont.hpp"

namespace weapons {

void ShieldGrow::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
  playOnce(grow);
  platform::Transform& t = transform();
  // Only the first growth records the size. With a ratio of 2.2, firing again while grown sets 2.2
  // times the base, not 4.84 times.
  if (!grown_) {
    baseScale_ = t.localScale();
    grown_ = true;
  }
  t.setLocalScale(baseScale_ * ExpandRatio);
  if (rbshield) rbshield->setLinearDrag(kWallDrag);
  platform::RigidBody* limb = shield ? shield->rbAttached.get() : nullptr;
  Bras = platform::Ref<platform::RigidBody>();
  if (owner && owner->BrasR.size() > 1) {
    // The upper arm is picked by comparing the attached limb with the first hand; anything else
    // selects entry 1.
    const bool firstHand = !owner->mainsR.empty() && limb == owner->mainsR[0];
    Bras = owner->BrasR[firstHand ? 0 : 1]->ref<platform::RigidBody>();
  }
  // Comes last because lockTurning reads playDir and Bras, which must already belong to this
  // activation.
  lockTurning(true);
}

void ShieldGrow::lockTurning(bool locked) {
  platform::RigidBody* limb = shield ? shield->rbAttached.get() : nullptr;
  core::PlayerDirection* owner = playDir.get();
  platform::RigidBody* bodies[] = {rbshield, limb, Bras.get(), owner ? owner->AvanceCorps : nullptr};
  for (platform::RigidBody* b : bodies) {
    if (!b) continue;
    if (locked)
      b->addConstraints(platform::Constraints::FreezeRotation);
    else
      b->setConstraints(platform::Constraints::None);
  }
}

void ShieldGrow::onStep() {
  if (countDown()) {
    if (rbshield) rbshield->setLinearDrag(0.0f);
    transform().setLocalScale(baseScale_);
    grown_ = false;
    lockTurning(false);
  }
  // time has already been lowered here. A duration of 50 pushes while time is 49 down to 1; with
  // 15 the bound is -35, so every step pushes, the last included.
  if (rbshield && static_cast<float>(time) > TotalTime - static_cast<float>(kPushSteps))
    rbshield->movePosition(rbshield->position() + PowerHit * (speedDash * world().fixedStep()));
}

}  // namespace weapons
