/*
 * Waits briefly after creation, then, if the store has bulletColWall set, passes the object's
 * layer through poweredLayerOfWeaponLayer. The option is read at that one moment, so a later
 * change does not reach projectiles already past it; without a store the layer stays as it is.
 */
#include "core/weapon_base/adapt_collision.hpp"

#include <string>

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/hit_rules.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogAdaptLayer = "wall collision on, projectile layer ";
}  // namespace

namespace {
constexpr float kAdaptDelay = 0.02f;  // seconds after creation
}

void AdaptCollision::onCreated() {
  invoke(settings::kInvokeAdaptLayer, kAdaptDelay, &AdaptCollision::AdaptLayer);
}

void AdaptCollision::AdaptLayer() {
  GameManager* store = findGameManager(world());
  if (!store || !store->bulletColWall) return;
  platform::log::info(kLogAdaptLayer, object().layer());
  object().setLayer(poweredLayerOfWeaponLayer(object().layer()));
}

}  // namespace core
