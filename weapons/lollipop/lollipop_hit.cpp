/*
 * Passes the lollipop's velocity to weapons and bodies entering the trigger, and separately runs a
 * timed carry in its step; the two share no changing state.
 */
#include "weapons/lollipop/lollipop_hit.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void LollipopHit::onStart() {
  if (!rb) rb = object().getComponentInParent<platform::RigidBody>(true);
  if (suc) suc->setEnabled(false);
}

void LollipopHit::onTriggerBegin(platform::Collider& other) {
  const platform::Vec2 v = rb ? rb->velocity() : platform::Vec2{};
  platform::SceneObject& o = other.object();
  if (o.tag == core::settings::kTagWeaponPart) {
    if (auto* body = o.getComponentInParent<platform::RigidBody>(true)) {
      const float m = body->mass();
      // The weapon's own velocity is replaced. With powerArme 0.6, a 2 kg weapon leaves at 0.3 v
      // and a 0.5 kg one at 0.6 v.
      body->setVelocity(m > 1.0f ? v * (powerArme / m) : v * (powerArme * 2.0f * m));
    }
    touch = true;
  }
  if ((o.layer() == core::layers::kBody[0] || o.layer() == core::layers::kBody[1]) && corps)
    corps->setVelocity(v * kBodyThrowBack);
}

void LollipopHit::onStep() {
  time += 1;
  if (time <= kCarrySteps) {
    if (contactRb) contactRb->movePosition(transform().position().xy());
    return;
  }
  // Reached on the 15th step: the fighter keeps a fifth of his speed and time returns to 0, so the
  // cycle starts over if the component stays on.
  if (core::CharHP* hp = corpAutre.get())
    if (hp->corps) hp->corps->setVelocity(hp->corps->velocity() * (1.0f / kCarriedSlowdown));
  if (suc) suc->setEnabled(false);
  time = 0;
}

void LollipopHit::onDisabled() {
  if (suc) suc->setEnabled(false);
  time = 0;
}

}  // namespace weapons
