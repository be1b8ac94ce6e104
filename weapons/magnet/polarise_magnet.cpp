/*
 * Drives the magnet's field from a firing to its end. Each firing restarts the count, sets the
 * field back to pulling and clears the contact latch; the first contact then schedules the flip to
 * pushing. Until the count runs out, each step turns the magnet and the arm holding it towards the
 * aim. The field is made once and then switched on and off, so later firings reuse the refs taken
 * at the first.
 */
#include "weapons/magnet/polarise_magnet.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/magnet/magnet_cont.hpp"
#include "weapons/magnet/magnet_settings.hpp"

namespace weapons {

namespace {

// An index past the last child gives an empty ref, so a field without a pull or push look still
// works.
platform::Ref<platform::SceneObject> childOf(platform::SceneObject& o, int index) {
  return index < o.transform().childCount() ? o.transform().child(index)->object().ref()
                                            : platform::Ref<platform::SceneObject>();
}

}  // namespace

void polariseMagnet::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(magnAttire, 0.4f);
  // Variant and team count at the first firing only: later ones reuse the field built here.
  if (!FirstTime) {
    FirstTime = true;
    platform::SceneObject* magnet = rbMagn ? &rbMagn->object() : &object();
    if (platform::SceneObject* field = makeEffect(ListPrefabEffect, variant, magnet, kFieldAt, rbMagn, team)) {
      Flow = field->ref();
      if (auto* e = field->getComponentInChildren<platform::AreaEffector>(true)) aef = e->ref<platform::AreaEffector>();
      if (auto* s = field->getComponentInChildren<platform::Sprite>(true)) spChamp = s->ref<platform::Sprite>();
      attract = childOf(*field, 1);
      reject = childOf(*field, 2);
    }
  }
  cancelInvoke(magnet_settings::kInvokeFlip);  // a flip still pending belongs to the last firing
  if (platform::SceneObject* field = Flow.get()) field->setActive(true);
  if (platform::SceneObject* look = attract.get()) look->setActive(true);
  if (platform::SceneObject* look = reject.get()) look->setActive(false);
  if (platform::Sprite* s = spChamp.get()) s->color = colCh[0];
  if (platform::AreaEffector* e = aef.get()) e->setForceMagnitude(-powerMagn);
  contact = false;
}

void polariseMagnet::onContactBegin(const platform::Contact& /*contact*/) {
  // The latch lets one contact per firing through, so further touches neither replay the sound nor
  // restart the flip's delay.
  if (!enabled() || contact) return;
  contact = true;
  playOnce(magnEloigne, 0.4f);
  invoke(magnet_settings::kInvokeFlip, kFlipDelay, &polariseMagnet::flip);
}

void polariseMagnet::flip() {
  if (platform::AreaEffector* e = aef.get()) e->setForceMagnitude(powerMagn);
  if (platform::Sprite* s = spChamp.get()) s->color = colCh[1];
  if (platform::SceneObject* look = attract.get()) look->setActive(false);
  if (platform::SceneObject* look = reject.get()) look->setActive(true);
}

// Looks for the limb the magnet hangs on among the owner's first two mainsR; the same index in
// BrasR is the arm to turn. Null when the magnet is held by anything else.
platform::RigidBody* polariseMagnet::armOnItsSide() const {
  core::PlayerDirection* owner = playDir.get();
  platform::RigidBody* limb = magn ? magn->rbAttached.get() : nullptr;
  if (!owner || !limb) return nullptr;
  for (size_t i = 0; i < 2 && i < owner->mainsR.size(); ++i)
    if (owner->mainsR[i] == limb) return i < owner->BrasR.size() ? owner->BrasR[i] : nullptr;
  return nullptr;
}

void polariseMagnet::onStep() {
  if (countDown()) {
    if (platform::SceneObject* field = Flow.get()) field->setActive(false);
    return;
  }
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  // An aim of (0, 1) gives 90 degrees, plus rotCor.
  const float turn = std::atan2(owner->dirPower.y, owner->dirPower.x) * platform::kRadToDeg + rotCor;
  if (rbMagn) rbMagn->moveRotation(turn);
  if (platform::RigidBody* arm = armOnItsSide()) arm->moveRotation(turn);
  if (platform::RigidBody* pelvis = owner->AvanceCorps) {
    const platform::Vec2 v = pelvis->velocity();
    // Applies to downward speed only, so jumps keep their height; before gravity, -8 becomes -4,
    // then -2 on the next step.
    if (v.y < 0.0f) pelvis->setVelocity({v.x, v.y * kFallBrake});
  }
}

}  // namespace weapons
