#include "weapons/scythe/scythe_cont.hpp"

#include "core/fighter/player_direction.hpp"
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

void ScytheCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void ScytheCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int /*slot*/) {
  // The blade carries its own collider on its own object: it hits as the weapon of the team.
  if (sp) sp->object().setLayer(object().layer());
  if (hj) posXHj = hj->anchor().x;
  if (sp) posSp = sp->transform().localPosition().x;
  if (spManche) posspIndic = spManche->transform().localPosition().x;
}

void ScytheCont::onStep() {
  countDown();
  showIndicator();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  if (direction.x > 0.0f) face(false);
  else if (direction.x < 0.0f) face(true);
  fireOnRelease();
}

// Only a change of facing writes the anchor: moving a hinge's anchor re-makes the physics joint.
void ScytheCont::face(bool left) {
  const float sign = left ? -1.0f : 1.0f;
  if (hj && hj->anchor().x != posXHj * sign) hj->setAnchor({posXHj * sign, hj->anchor().y});
  setLocalX(sp, posSp * sign);
  setLocalX(spManche, posspIndic * sign);
  if (sp) sp->flipY = !left;
  if (spManche) spManche->flipX = left;
  facingLeft_ = left;
}

}  // namespace weapons
