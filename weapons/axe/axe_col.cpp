/*
 * Filters what enters the axe's striking area by tag or layer and hands the axe's own pose to
 * AxeExplosion::setOff, which decides whether a blast is due.
 */
#include "weapons/axe/axe_col.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/axe/axe_explosion.hpp"

namespace weapons {

void AxeCol::onTriggerBegin(platform::Collider& other) {
  // The template adds the power switched off, so touches before a leap stop here.
  if (!axeAbility || !axeAbility->enabled()) return;
  const platform::SceneObject& o = other.object();
  const bool ground = o.tag == core::settings::kTagGround || o.tag == core::settings::kTagGround2;
  if (!ground && !core::layers::isBodyLayer(o.layer())) return;
  const platform::Transform& t = transform();
  axeAbility->setOff(t.position().xy(), t.rotation());
}

}  // namespace weapons
