#pragma once
// Shared by the map tests and the gallery: a map built in a headless world with what the fight
// scene would put around it (the sky behind, the camera at the fight's base view), and stand-in
// fighters at the spawn points.
#include <memory>
#include <vector>

#include "scenes/maps/map_info.hpp"
#include "tests/support/harness.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace maps_test {

constexpr float kStandInWidth = 1.0f;  // a standing fighter, metres
constexpr float kStandInHeight = 4.5f;

struct BuiltMap {
  std::unique_ptr<test_support::Harness> harness;
  platform::SceneObject* root = nullptr;           // the map template's tree
  std::vector<platform::RigidBody*> standIns;      // one per spawn point, slots 1 to 4
};

// Registers the map templates (once), builds `info`'s map with the sky and camera, and, when
// asked, drops a stand-in fighter (a box on team 0's body layer) at each spawn point, its
// centre where the spawn point puts the main body.
BuiltMap buildMap(const scenes::maps::MapInfo& info, bool offscreen, bool withStandIns);

}  // namespace maps_test
