/*
 * Steers a projectile by its owner's aim: each step fetches the owner from the Effect, pushes the
 * body, then sets drag and heading from its velocity and alpha from the step count. Enabling
 * resets force, count, alpha and hp, so a reused copy starts afresh. Contacts push bodies and use
 * up hp.
 */
#include "weapons/shared/joystick_follow.hpp"

#include <cmath>

#include "core/weapon_base/effect.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void JoystickFollow::onCreated() {
  if (!effData) effData = object().getComponent<core::Effect>();
}

void JoystickFollow::onEnabled() {
  speed = kStartSpeed;
  count = 0.0f;
  Transparency = 1.0f;
  hp = kWeaponContacts;
  if (sprite) sprite->color.a = 1.0f;
}

void JoystickFollow::onStep() {
  if (effData) dirPlayer = effData->playDir;
  if (!rb) return;
  if (dirPlayer) rb->addForce(dirPlayer->dirPower * speed);
  speed += kSpeedGrowth;
  platform::Vec2 v = rb->velocity();
  // At 10 m/s the drag is 100 x 0.01 = 1, at 20 m/s it is 4, which holds back a force that grows
  // every step.
  rb->setLinearDrag(v.sqrLength() * kDragPerSqrSpeed);
  rb->setRotation(std::atan2(v.y, v.x) * platform::kRadToDeg - angleRot);
  count += 1.0f;
  // The count is raised first, so step 131 is the first to fade; alpha then reaches 0 after about
  // 50 steps and is held there.
  if (count > kFadeAfterSteps) {
    Transparency -= kFadePerStep;
    if (Transparency <= 0.0f) Transparency = 0.0f;
    if (sprite) sprite->color.a = Transparency;
  }
  if (sprite && dirPlayer) {
    if (dirPlayer->dirPower.x > kMirrorAimX) sprite->flipY = false;
    else if (dirPlayer->dirPower.x < -kMirrorAimX) sprite->flipY = true;
  }
}

void JoystickFollow::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  const int layer = other.layer();
  // Only the first two teams' bodies are pushed.
  if ((layer == core::layers::kBody[1] || layer == core::layers::kBody[0]) && contact.otherBody && rb)
    contact.otherBody->addForce(rb->velocity());
  // Independent of the layer test above, so one contact can both push a body and cost hp.
  if (other.tag == core::settings::kTagWeaponPart) {
    --hp;
    if (hp <= 0) object().setActive(false);
  }
}

}  // namespace weapons
