/*
 * Sorts contacts by the other object's tag: body parts get a blast with KnockForce, weapon parts a
 * blast of zero force followed by recoil. Both go through blastAt, which reuses the one explosion
 * object, so a new contact moves and restarts the previous blast.
 */
#include "weapons/shared/knock_back_weapon.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

namespace {

bool isBodyPart(const platform::SceneObject& o) {
  return o.tag == core::settings::kTagSmallMember || o.tag == core::settings::kTagMember ||
         o.tag == core::settings::kTagHead;
}

}  // namespace

void KnockBackWeapon::blastAt(platform::Vec2 point, float force) {
  if (!explosion) return;
  // Switched off before the move and on after it, so an explosion that is still active is enabled
  // afresh at the new point.
  explosion->setActive(false);
  if (auto* push = explosion->getComponentInChildren<platform::PointEffector>(true)) push->setForceMagnitude(force);
  explosion->transform().setPosition({point.x, point.y, 0.0f});
  explosion->setActive(true);
}

void KnockBackWeapon::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (isBodyPart(other)) blastAt(contact.point, KnockForce);
  if (other.tag != core::settings::kTagWeaponPart) return;
  blastAt(contact.point, 0.0f);
  const platform::Vec3 from = bras ? bras->position() : transform().position();
  const platform::Vec3 d = other.transform().position() - from;
  const float length = d.length();
  // For d = (3, 4, 0) the length is 5, u is (0.6, 0.8) and the own body receives (-18, -24).
  // Almost coincident points give a zero u, hence no recoil instead of a division by zero.
  const platform::Vec2 u = length < 0.00001f ? platform::Vec2{} : platform::Vec2{d.x / length, d.y / length};
  if (auto* own = object().getComponent<platform::RigidBody>()) own->addImpulse(u * -kSelfRecoil);
  if (corps) corps->addImpulse(u * -kCorpsRecoil);
}

}  // namespace weapons
