#pragma once
// What the three parallax layers share: finding the camera object and the sky line by their
// object names, and reading the camera's position in the plane.
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class LineRenderer;
class SceneObject;
class World;
}  // namespace platform

namespace core::props {

platform::Ref<platform::SceneObject> findCameraObject(platform::World& world);
platform::LineRenderer* findSkyLine(platform::World& world);
// The camera object's world position (x, y); the origin when it is missing.
platform::Vec2 cameraPosition(const platform::Ref<platform::SceneObject>& camera);

}  // namespace core::props
