/*
 * Mirrors a held shooter to the side its owner aims at and times its automatic shots. Equipping
 * records the right-facing x offsets, and each turn multiplies those records by 1 or -1, so
 * repeated turns never drift. Equipping must therefore come before the first turn.
 */
#include "weapons/shared/mirrored_shooter_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {

void setLocalX(platform::Sprite* s, float x) {
  if (!s) return;
  const platform::Vec3 p = s->transform().localPosition();
  if (p.x != x) s->transform().setLocalPosition({x, p.y, p.z});
}

}  // namespace

void MirroredShooterCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  if (hj) posXHj = hj->anchor().x;
  if (sp) posSp = sp->transform().localPosition().x;
  if (spIndic) posspIndic = spIndic->transform().localPosition().x;
  onReady();  // spIndic takes the ready colour of AbilityActive
}

void MirroredShooterCont::onStep() {
  countDown();
  TimeShoot += 1;
  if (core::PlayerDirection* owner = playDir.get()) {
    if (owner->direction.x > 0.0f) face(false);
    else if (owner->direction.x < 0.0f) face(true);
  }
  showIndicator();
  // A false result ends the step without any shot, though TimeShoot has already advanced and the
  // facing is already set.
  if (!steer()) return;
  fireOnRelease();
  autoFire();
}

// Only a change of facing writes the anchor: moving a hinge's anchor re-makes the physics joint.
void MirroredShooterCont::face(bool left) {
  const float sign = left ? -1.0f : 1.0f;
  // With posXHj 0.5, turning left writes -0.5; the next left-facing step finds it equal and writes
  // nothing.
  if (hj && hj->anchor().x != posXHj * sign) hj->setAnchor({posXHj * sign, hj->anchor().y});
  setLocalX(sp, posSp * sign);
  setLocalX(spIndic, posspIndic * sign);
  if (sp) sp->flipY = left;
  if (spIndic) (indicatorFlipsX_ ? spIndic->flipX : spIndic->flipY) = left;
  facingLeft_ = left;
}

bool MirroredShooterCont::autoFireDue() const {
  // With TimeRepeatShoot 20, the 20th step after a shot is the first that qualifies. TimeShoot
  // keeps counting while the stick rests, so a later push can fire at once.
  return TimeShoot >= TimeRepeatShoot && direction != platform::Vec2{} && StartGame <= 0;
}

void MirroredShooterCont::fireConstantShot() {
  if (ConstantShot_) ConstantShot_->activated(kShotDuration, playDir.get(), TypeWeapon, numTeam);
  TimeShoot = 0;
}

void MirroredShooterCont::autoFire() {
  if (autoFireDue()) fireConstantShot();
}

}  // namespace weapons
