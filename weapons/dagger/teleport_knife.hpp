#pragma once
// A dagger effect part that carries a set of bodies through itself: 8 steps after it is switched
// on, every body under PointToChange moves past the knife, away from Corps, by half of Corps'
// distance from it; from the 15th step they leave at (xVeloce, yVeloce) / 1.1 and the knife
// switches its own object off. Switching it on again starts the count afresh.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class teleportKnife : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Corps;          // the reference whose offset sets the move
  platform::Ref<platform::SceneObject> PointToChange;  // the object whose bodies move
  platform::Vec3 DistanceToTeleport{};                 // knife minus Corps, taken at the move
  float xVeloce = 0.0f, yVeloce = 0.0f;                // release velocity before the division by 1.1
  int time = 0;                                        // steps since switched on

  static constexpr int kMoveStep = 8;
  static constexpr int kReleaseAfter = 14;

  void onEnabled() override { time = 0; }
  void onDisabled() override { time = 0; }
  void onStep() override;

 private:
  void collectBodies();
  std::vector<platform::Ref<platform::RigidBody>> bodies_;  // refilled at the move, capacity kept
};

}  // namespace weapons
