/*
 * Lookups for the parallax layers that answer a missing object with an empty ref, a null pointer
 * or the origin.
 */
#include "core/props/parallax_camera.hpp"

#include "core/game_settings.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core::props {

platform::Ref<platform::SceneObject> findCameraObject(platform::World& world) {
  platform::SceneObject* o = world.find(core::settings::kCameraObject);
  return o ? o->ref() : platform::Ref<platform::SceneObject>();
}

platform::LineRenderer* findSkyLine(platform::World& world) {
  platform::SceneObject* o = world.find(core::settings::kSkyLineObject);
  // Null also when the object exists but has no line renderer, so callers must test the result.
  return o ? o->getComponent<platform::LineRenderer>() : nullptr;
}

// Without a camera, successive readings are equal, so the layers stand still.
platform::Vec2 cameraPosition(const platform::Ref<platform::SceneObject>& camera) {
  return camera ? camera->transform().position().xy() : platform::Vec2{};
}

}  // namespace core::props
