#pragma once
// The parts of the fight scene around the map: the sky line, the cloud layer, the two moons, the
// side barriers and the four map limits, the plain ground that stands in for a user map that
// cannot be built, and the kill zone under every user map.
#include <array>

namespace platform {
class LineRenderer;
class SceneObject;
class World;
struct Template;
}  // namespace platform

namespace scenes::fight {

struct FightScenery {
  platform::LineRenderer* sky = nullptr;
  platform::SceneObject* clouds = nullptr;
  platform::SceneObject* fullMoon = nullptr;   // switched off
  platform::SceneObject* halfMoon = nullptr;   // switched off
  platform::SceneObject* leftBarrier = nullptr;   // switched off; the set-up switches them on
  platform::SceneObject* rightBarrier = nullptr;
  std::array<platform::SceneObject*, 4> limits{};  // right, left, top, bottom, at their default places
};

FightScenery buildFightScenery(platform::World& world);

// Registers (once) and returns the plain-ground template.
const platform::Template& plainMapTemplate();

// Registers (once) and returns the base created under every user map: its kill zone.
const platform::Template& userMapBaseTemplate();

}  // namespace scenes::fight
