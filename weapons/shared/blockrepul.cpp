/*
 * Contacts restart the flash and throw ground bodies, while onStep only fades the colour. Bloc may
 * stay null, so the colour writes check it and the repelling works without a sprite.
 */
#include "weapons/shared/blockrepul.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void blockrepul::onStart() {
  if (!otherSprite) Bloc = object().getComponent<platform::Sprite>();
}

void blockrepul::onContactBegin(const platform::Contact& contact) {
  colorIntensity = 1.0f;
  if (Bloc) Bloc->color = {0.0f, 1.0f, 0.0f, 1.0f};
  const platform::SceneObject& other = contact.otherObject();
  if (other.tag != core::settings::kTagGround && other.tag != core::settings::kTagGround2) return;
  platform::RigidBody* body = contact.otherBody;
  if (!body) return;
  // The normal points from the other collider towards this one: minus it throws the other away.
  body->addImpulse(contact.normal * -kRepelImpulse);
  // Sets the speed outright, whatever the other body's mass: a normal of (0, -1) gives it (0, 10).
  body->setVelocity(contact.normal * -kRepelSpeed);
}

void blockrepul::onStep() {
  // At rest the sprite's colour is no longer written.
  if (colorIntensity <= kFadeFloor) return;
  colorIntensity -= kFade;
  if (Bloc) Bloc->color = {0.0f, colorIntensity, 0.0f, 1.0f};
}

}  // namespace weapons
