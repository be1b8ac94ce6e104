/*
 * Turns a solid contact during the outward throw into a shock wave, by moving the throw's Flow
 * object to this body and switching it on.
 */
#include "weapons/battle_axe/battle_axe_col.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/battle_axe/battle_axe_launch.hpp"

namespace weapons {

void BattleAxeCol::onContactBegin(const platform::Contact& /*contact*/) {
  BattleAxeLaunch* launch = LaunchAbility;
  if (!launch || !launch->Throw || launch->Return || launch->electricChocWave) return;
  platform::SceneObject* wave = launch->Flow.get();
  if (!wave || wave->activeSelf()) return;
  // Head and handle share this flag through the launch, so whichever touches first blocks the
  // other.
  launch->electricChocWave = true;
  const platform::Vec3 at = transform().position();
  wave->transform().setPosition({at.x, at.y, wave->transform().position().z});
  wave->setActive(true);
}

}  // namespace weapons
