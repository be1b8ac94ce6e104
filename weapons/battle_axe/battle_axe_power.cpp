/*
 * Makes a power's effect object once and later moves it to wherever the power is, keeping the
 * effect's own z.
 */
#include "weapons/battle_axe/battle_axe_power.hpp"

#include "core/weapon_base/effect_class.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void BattleAxePower::makeFlow(int variant, int team) {
  if (FirstTime) return;
  // Set before the attempt, so creation is not repeated even if it yields nothing; placeFlow then
  // does nothing.
  FirstTime = true;
  if (platform::SceneObject* made = makeEffect(ListPrefabEffect, variant, nullptr, {}, rbAxe, team)) Flow = made->ref();
}

void BattleAxePower::placeFlow(bool on) {
  platform::SceneObject* flow = Flow.get();
  if (!flow) return;
  const platform::Vec3 at = transform().position();
  flow->transform().setPosition({at.x, at.y, flow->transform().position().z});
  flow->setActive(on);
}

}  // namespace weapons
