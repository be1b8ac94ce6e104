#include "weapons/dagger/dagger_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

namespace {
constexpr float kFacingDeadZone = 0.1f;  // |direction.x| under which the indicator keeps its facing
}

void DaggerCont::onStart() {
  WeaponCont::onStart();
  if (sp && weapData) sp->color = weapData->readyColour(AbilityActive, sp->color);
}

void DaggerCont::onReady() {
  if (sp && weapData) sp->color = weapData->readyColour(numberOfUlt, sp->color);
}

void DaggerCont::onStep() {
  countDown();
  showIndicator();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  if (owner->AvanceCorps) owner->AvanceCorps->addForce(owner->AvanceCorps->velocity());
  if (rbDagger) rbDagger->addForce(direction * maniment);
  fireOnRelease();
  if (sp) {
    if (direction.x > kFacingDeadZone) sp->flipX = false;
    else if (direction.x < -kFacingDeadZone) sp->flipX = true;
  }
}

void DaggerCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeap && colWeap->impact) {
    colWeap->impact->setForceMagnitude(kBlastForce);
    if (auto* circle = colWeap->impact->object().getComponent<platform::CircleCollider>())
      circle->setRadius(kBlastRadius);
  }
  rigid.clear();
  if (!owner) return;
  for (platform::RigidBody* body : owner->object().getComponentsInChildren<platform::RigidBody>(true))
    rigid.push_back(body->ref<platform::RigidBody>());
}

}  // namespace weapons
