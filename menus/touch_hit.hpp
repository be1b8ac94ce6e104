#pragma once
// The menu scene's touch objects are world objects with 2D colliders under the main camera: what
// a finger at a screen position touches is the collider there.
#include "platform/runtime/math.hpp"

namespace platform {
class Collider;
class World;
}  // namespace platform

namespace menus {

// The collider under screen position `screen` (pixels), seen through the menu's main camera;
// null when nothing is there or the world has no physics or camera.
platform::Collider* colliderUnderTouch(platform::World& world, platform::Vec2 screen);

}  // namespace menus
