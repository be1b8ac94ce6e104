/*
 * Moves an object a fraction of the way to its target each step, so it eases in instead of
 * snapping.
 */
#include "weapons/shared/suiveur.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void suiveur::onStep() {
  if (!Joueur) return;  // no target set yet, or it is gone
  platform::Vec2 target = Joueur->transform().position().xy();
  platform::Vec2 own = transform().position().xy();
  xpos = speed * (target.x - own.x);
  ypos = speed * (delay + target.y - own.y);
  // Speed 5, a gap of 2 and a 0.02 s step give a move of 0.2.
  const float dt = world().deltaTime();
  transform().translate({xpos * dt, ypos * dt, 0.0f}, platform::Space::World);
}

}  // namespace weapons
