/*
 * Turns a glove's contact into a knock on the struck body and a recoil request to the flurry, and
 * ignores contacts while the flurry is off.
 */
#include "weapons/boxing_gloves/multi_hit_col.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/boxing_gloves/claw_muli_attack.hpp"

namespace weapons {

void multiHitCol::onContactBegin(const platform::Contact& contact) {
  if (!clawAttack || !clawAttack->enabled()) return;
  clawAttack->punchKnockBack();
  const platform::Vec2 knock = clawAttack->PowerHit * kKnock;
  if (contact.otherBody) contact.otherBody->setVelocity(knock);
  // Adds to the glove's velocity, whereas the struck body's velocity is replaced above.
  if (contact.other && contact.otherObject().tag == core::settings::kTagWeaponPart)
    if (auto* glove = object().getComponentInParent<platform::RigidBody>(true)) glove->setVelocity(glove->velocity() + knock);
}

}  // namespace weapons
