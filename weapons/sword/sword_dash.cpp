/*
 * Activation starts the shared power and finds or makes the trail; each step then redraws the bar,
 * moves the blade along PowerHit and hides the trail when countDown reports true. A trail readied
 * beforehand waits in readied_ until the first dash moves it to Flow, which later dashes reuse.
 */
#include "weapons/sword/sword_dash.hpp"

#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/sword/sword_cont.hpp"

namespace weapons {

void SwordDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(dashSound);
  // FirstTime is set only when a trail was obtained, so a failed attempt is repeated at the next
  // dash.
  if (!FirstTime && rbSword) {
    platform::SceneObject* made = takeReadyFlow(variant, team);
    if (!made) made = makeEffect(ListPrefabEffect, variant, &rbSword->object(), kFlowLocalPosition, rbSword, team);
    if (made) {
      Flow = made->ref();
      FirstTime = true;
    }
  }
  if (Flow) Flow->setActive(true);
}

void SwordDash::readyFlow(int variant) {
  if (FirstTime || readied_ || !rbSword || !ListPrefabEffect) return;
  const platform::Template* effect = ListPrefabEffect->at(variant);
  if (!effect) return;
  platform::World::BuildScope build(world());
  platform::SceneObject* made = world().instantiateUnder(*effect, &rbSword->object(), kFlowLocalPosition);
  made->setActive(false);  // before the build ends: its hooks first run at the first dash, as a fresh copy's would
  readied_ = made->ref();
  readiedVariant_ = variant;
  if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) readiedLink_ = link->ref<core::EFFECT_CLASS>();
}

platform::SceneObject* SwordDash::takeReadyFlow(int variant, int team) {
  platform::SceneObject* made = readied_.get();
  // Cleared before the checks, so one copy is never handed out twice.
  readied_ = {};
  if (!made) return nullptr;
  if (variant != readiedVariant_) {
    world().destroy(made);
    return nullptr;
  }
  // The order of a fresh copy: its hooks wake, then the link.
  made->setActive(true);
  if (core::EFFECT_CLASS* link = readiedLink_.get()) link->Init(rbSword, playDir.get(), team);
  readiedLink_ = {};
  return made;
}

void SwordDash::onStep() {
  // A zero duration shows an empty bar instead of dividing by zero.
  if (sp) SwordCont::setBarFill(*sp, TotalTime > 0.0f ? static_cast<float>(time) / TotalTime : 0.0f);
  if (rbSword) rbSword->movePosition(rbSword->position() + PowerHit * (speedDash * world().fixedStep()));
  // countDown stands first in the condition so that it runs even without a trail.
  if (countDown() && Flow) Flow->setActive(false);
}

}  // namespace weapons
