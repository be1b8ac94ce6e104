/*
 * Records a part's pose once and writes it back at each switch-off; FirstApp keeps a later start
 * from overwriting that pose and an early switch-off from applying an unrecorded one.
 */
#include "core/modes/instant_i.hpp"

#include "core/fight/layers.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

namespace {
constexpr int kEnemyTeam = 1;
}

void InstantI::onEnabled() {
  object().setLayer(weapon ? layers::kWeapon[kEnemyTeam] : layers::kBody[kEnemyTeam]);
}

void InstantI::onStart() {
  if (FirstApp) return;
  InitPose = transform().localPosition();
  InitRot = transform().rotation();
  FirstApp = true;
}

void InstantI::onDisabled() {
  if (!FirstApp) return;
  transform().setLocalPosition(InitPose);
  transform().setRotation(InitRot);
}

}  // namespace core
