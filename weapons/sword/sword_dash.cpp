#include "weapons/sword/sword_dash.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/sword/sword_cont.hpp"

namespace weapons {

void SwordDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(dashSound);
  if (!FirstTime && rbSword) {
    if (platform::SceneObject* made =
            makeEffect(ListPrefabEffect, variant, &rbSword->object(), kFlowLocalPosition, rbSword, team)) {
      Flow = made->ref();
      FirstTime = true;
    }
  }
  if (Flow) Flow->setActive(true);
}

void SwordDash::onStep() {
  if (sp) SwordCont::setBarFill(*sp, TotalTime > 0.0f ? static_cast<float>(time) / TotalTime : 0.0f);
  if (rbSword) rbSword->movePosition(rbSword->position() + PowerHit * (speedDash * world().fixedStep()));
  if (countDown() && Flow) Flow->setActive(false);
}

}  // namespace weapons
