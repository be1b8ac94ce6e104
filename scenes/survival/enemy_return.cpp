/*
 * On each physics step, looks for enemies that are off together with their portal, finds ground to
 * one side of the anchor with a downward ray and switches the portal on there. Nothing happens
 * while the anchor is inactive.
 */
#include "scenes/survival/enemy_return.hpp"

#include <optional>

#include "core/fight/layers.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace scenes::survival {

namespace {

// Ground below a point, looked for from high above it.
std::optional<platform::Vec2> groundBelow(const platform::PhysicsWorld& physics, platform::Vec2 at) {
  // Starting 12 m above the point with a reach of 60, the ray finds ground from 12 m above it to
  // 48 m below.
  constexpr float kFromAbove = 12.0f, kReach = 60.0f;
  platform::RaycastHit hit =
      physics.raycast({at.x, at.y + kFromAbove}, {0.0f, -1.0f}, kReach, core::layers::bit(core::layers::kGround));
  // A hit at distance 0 means the ray began inside the ground, so it gives no surface to stand on.
  if (!hit || hit.distance <= 0.0f) return std::nullopt;
  return hit.point;
}

}  // namespace

void EnemyReturn::onStep() {
  platform::SceneObject* follow = anchor.get();
  auto* physics = world().system<platform::PhysicsWorld>();
  if (!follow || !follow->activeInHierarchy() || !physics) return;
  const platform::Vec2 at = follow->transform().position().xy();
  int side = 1;
  for (Entry& e : enemies) {
    // Flipped before the skips, so an enemy's side depends on its place in the list alone. With
    // the anchor at x 50 and `ahead` 14, the first enemy tries 64 then 36, the second 36 then 64.
    side = -side;
    if (!e.enemy || !e.portal || e.enemy->activeSelf() || e.portal->activeSelf()) continue;
    std::optional<platform::Vec2> spot = groundBelow(*physics, {at.x - side * ahead, at.y});
    if (!spot) spot = groundBelow(*physics, {at.x + side * ahead, at.y});
    if (!spot) continue;  // gaps on both sides: next step
    e.portal->transform().setPosition({spot->x, spot->y + height, 0.0f});
    e.portal->setActive(true);
  }
}

}  // namespace scenes::survival
