/*
 * Moves an object by writing its transform each step, with one switch on Type to set the starting
 * speed and another to apply it. num carries the motion from step to step, and onEnabled resets
 * it, so a reused object starts afresh. Trigger contacts matter to the falling block alone, where
 * the speed reached also decides the length of the stun.
 */
#include "weapons/shared/move_obj.hpp"

#include <cmath>

#include "core/fighter/char_hp.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void moveObj::onCreated() {
  if (!eff) eff = object().getComponent<core::Effect>();
  // Detached so that the effect stays visible when onTriggerBegin switches the block off.
  if (Type == kFallingBlock && expl) expl->transform().setParent(nullptr, true);
}

bool moveObj::turnedOver() const { return platform::wrapAngle360(transform().rotation()) > 180.0f; }

void moveObj::onEnabled() {
  switch (Type) {
    case kBobbing:
      mode = false;
      // Starting at half the bound shortens the first swing. The bound is tested after the change
      // and strictly: with MAXNUM 4 and acc 1 a rising speed goes 2, 3, 4, 5 and only then turns.
      num = MAXNUM * 0.5f;
      if (turnedOver()) mode = true;
      // The two conditions cancel out: a turned-over object of player2 starts with a falling
      // speed, like an upright one without the flag.
      if (player2) mode = !mode;
      break;
    case kOrbit:
      num = MAXNUM;
      if (turnedOver()) {
        // acc keeps its sign from the previous use, so both branches force it through fabs instead
        // of just negating it.
        acc = -std::fabs(acc);
        num = -std::fabs(num);
      } else {
        acc = std::fabs(acc);
        num = std::fabs(num);
      }
      break;
    case kFallingBlock:
      num = 0.0f;
      break;
    default:
      break;
  }
}

void moveObj::onStep() {
  const float dt = world().deltaTime();
  switch (Type) {
    case kBobbing:
      if (mode) {
        num += acc;
        if (num > MAXNUM) mode = false;
      } else {
        num -= acc;
        if (num < -MAXNUM) mode = true;
      }
      transform().translate({0.0f, num * dt, 0.0f}, platform::Space::Self);
      break;
    case kOrbit:
      // Looked up here and not at switch-on, so an owner linked later is still found; once set,
      // the body is kept.
      if (!rbCentre && eff && eff->playDir && eff->playDir->AvanceCorps)
        rbCentre = eff->playDir->AvanceCorps->ref<platform::RigidBody>();
      if (rb && rbCentre) rb->setVelocity(rbCentre->velocity());
      transform().rotate(MAXNUM);
      transform().translate({num * dt, 0.0f, 0.0f}, platform::Space::Self);
      num = platform::clampf(num + acc, -kOrbitSpeedMax, kOrbitSpeedMax);
      break;
    case kFallingBlock:
      transform().translate({0.0f, num * dt, 0.0f}, platform::Space::Self);
      num -= acc;
      break;
    default:
      break;
  }
}

void moveObj::onTriggerBegin(platform::Collider& other) {
  if (Type != kFallingBlock) return;
  platform::SceneObject& part = other.object();
  if (!core::layers::isBodyLayer(part.layer())) return;  // any team's body part
  // The health component is expected on the part's direct parent. num is negative after a fall,
  // hence fabs: -33 gives 3 s, -11 gives 1 s raised to 1.5, and -66 gives 6 s cut to 5.
  if (platform::Transform* parent = part.transform().parent())
    if (auto* hp = parent->object().getComponent<core::CharHP>())
      hp->stunAct(platform::clampf(std::fabs(num) / kStunSpeedDivisor, kStunMin, kStunMax));
  if (expl) {
    expl->transform().setPosition(transform().position());
    expl->setActive(true);
  }
  object().setActive(false);
}

}  // namespace weapons
