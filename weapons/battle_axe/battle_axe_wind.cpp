/*
 * Spawns the gust at the axe when the power fires, and afterwards only counts the power's time
 * down.
 */
#include "weapons/battle_axe/battle_axe_wind.hpp"

#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {
constexpr float kRadiansToDegrees = 57.2957795f;
}

void BattleAxeWind::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(wind);
  makeFlow(variant, team);
  if (platform::SceneObject* flow = Flow.get()) {
    const platform::Vec3 at = transform().position();
    // The axe supplies x and y while the flow keeps its own z; an aim of (0, 1) gives 90 degrees
    // plus rotCor.
    flow->transform().setPose({at.x, at.y, flow->transform().position().z},
                              std::atan2(PowerHit.y, PowerHit.x) * kRadiansToDegrees + rotCor);
    flow->setActive(true);
  }
}

void BattleAxeWind::onStep() { countDown(); }

}  // namespace weapons
