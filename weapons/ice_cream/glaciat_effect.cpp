/*
 * Turns a trigger contact into one freeze, then switches the carrying object off.
 */
#include "weapons/ice_cream/glaciat_effect.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void GlaciatEffect::onTriggerBegin(platform::Collider& other) {
  // Contact hooks reach switched-off components too: an effect already spent freezes nobody.
  if (!object().activeInHierarchy()) return;
  platform::SceneObject& part = other.object();
  if (!core::layers::isBodyLayer(part.layer())) return;
  // The health component is looked up on the body part's direct parent, not on the part itself.
  platform::Transform* fighter = part.transform().parent();
  core::CharHP* hp = fighter ? fighter->object().getComponent<core::CharHP>() : nullptr;
  if (hp) hp->congelat(TimeCongel);
  // The effect is spent on a body part even when no CharHP was found.
  object().setActive(false);
}

}  // namespace weapons
