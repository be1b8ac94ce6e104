/*
 * Scheduling and cancelling share one invoke key, which is how onDisabled reaches the switch-offs
 * that earlier contacts left pending.
 */
#include "weapons/shared/destroy_on_hit.hpp"

#include "platform/runtime/scene_object.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

void DestroyOnHit::onContactBegin(const platform::Contact& /*contact*/) {
  invoke(settings::kInvokeDestroyOnHit, TimeDestroy, &DestroyOnHit::SwitchOff);
}

void DestroyOnHit::onDisabled() { cancelInvoke(settings::kInvokeDestroyOnHit); }

void DestroyOnHit::SwitchOff() { object().setActive(false); }

}  // namespace weapons
