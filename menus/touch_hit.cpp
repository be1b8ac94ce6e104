/*
 * Finds the 2D collider at a screen position: the camera turns the pixels into a world point, and
 * the physics world is asked what overlaps it.
 */
#include "menus/touch_hit.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

platform::Collider* colliderUnderTouch(platform::World& world, platform::Vec2 screen) {
  auto* physics = world.system<platform::PhysicsWorld>();
  platform::SceneObject* cameraObject = world.find(core::settings::kCameraObject);
  auto* camera = cameraObject ? cameraObject->getComponent<platform::Camera>() : nullptr;
  // Both are looked up on each call, so no pointer is kept between calls.
  if (!physics || !camera) return nullptr;
  return physics->overlapPoint(camera->screenToWorldPoint(screen));
}

}  // namespace menus
