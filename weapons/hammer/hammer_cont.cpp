/*
 * Steers the hammer towards the stick and, while the spin runs, drags along the fighter the head
 * strikes. onContactBegin only notes the struck fighter and the kind of contact; the next onStep
 * that has an owner acts on the note and clears it. The swing assist rests during the spin. The
 * line from handle to head gives the hammer's direction, which both the assist and the drag use.
 */
#include "weapons/hammer/hammer_cont.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {

constexpr float kBarFullScaleY = 1.13649f;
constexpr float kBarTop = 1.0231f;
constexpr float kBarDepth = -4.165527f;
constexpr float kTinyProduct = 1e-15f;
constexpr float kTinyLength = 1e-5f;

platform::Vec2 unitOrZero(platform::Vec2 v) {
  const float len = v.length();
  return len > kTinyLength ? v * (1.0f / len) : platform::Vec2{};
}

}  // namespace

// Scale and position change together: at fill 0.5 the y scale is 0.568 and the y position 0.51,
// while at fill 1 the position reaches 0, so the bar lengthens as it slides down.
void HammerCont::setBarFill(platform::Sprite& bar, float fill) {
  platform::Transform& t = bar.transform();
  const platform::Vec3 scale = t.localScale();
  t.setLocalScale({scale.x, fill * kBarFullScaleY, scale.z});
  t.setLocalPosition({0.0f, kBarTop - fill * kBarTop, kBarDepth});
}

void HammerCont::showCooldown() {
  if (!sp) return;
  // With no cooldown length set the bar shows full, which also avoids dividing by zero;
  // TimeAbilityActive at 30 of 120 gives 0.75.
  const float fill = TimeAbilityActiveMax > 0 ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) /
                                                    static_cast<float>(TimeAbilityActiveMax)
                                              : 1.0f;
  setBarFill(*sp, fill);
}

bool HammerCont::spinning() const {
  // The cast yields null for an unset power too, so a hammer without one never counts as spinning.
  const auto* spin = dynamic_cast<const platform::Component*>(RotationAttack);
  return spin && spin->enabled();
}

void HammerCont::onStep() {
  countDown();
  showIndicator();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  if (!spinning()) swingAssist();
  fireOnRelease();
  // Returning from this branch keeps veloce at its earlier value, so strikes in successive steps
  // reuse the heading from before the first.
  if (frappe) {
    drag();
    frappe = false;
    return;
  }
  if (Rb) veloce = Rb->velocity();
}

void HammerCont::swingAssist() {
  if (!Rb) return;
  const platform::Vec2 v = object().transform().position().xy() -
                           (rbManche ? rbManche->object().transform().position().xy() : platform::Vec2{});
  const float product = v.length() * direction.length();
  compense = 0.0f;
  // A centred stick, or a head and handle at the same point, has no angle, so compense stays 0;
  // the clamp keeps rounding from taking acos out of its range.
  if (product >= kTinyProduct) {
    const float c = std::clamp(platform::Vec2::dot(v, direction) / product, -1.0f, 1.0f);
    compense = std::acos(c) * platform::kRadToDeg;
  }
  Rb->addForce(direction * ((compense * kAngleGain + maniement) * world().fixedStep()));
}

platform::Vec2 HammerCont::dragTarget(bool bodyPart, platform::Vec2 p, platform::Vec2 b, platform::Vec2 h,
                                      platform::Vec2 m) {
  // With p at the origin, b and m (1, 0) and h (0, 1), a body part goes to (1.8, 0.9) and a
  // carried weapon to (5, 0.5), so the heading dominates the second case.
  return bodyPart ? p + (b + h + m) * 0.9f : p + b * 0.5f + h * 0.5f + m * 4.5f;
}

void HammerCont::drag() {
  // The struck fighter may be gone, or have no main body, by the step after the contact.
  core::CharHP* struck = corpAutre.get();
  core::PlayerDirection* owner = playDir.get();
  if (!struck || !struck->corps || !owner) return;
  platform::RigidBody* body = struck->corps;
  const platform::Vec2 p = body->position();
  // Without an AvanceCorps, b becomes zero and only the hammer and its heading shift the fighter.
  const platform::Vec2 from = owner->AvanceCorps ? owner->AvanceCorps->position() : p;
  const platform::Vec2 h = object().transform().position().xy() -
                           (rbManche ? rbManche->object().transform().position().xy() : platform::Vec2{});
  body->movePosition(dragTarget(type, p, unitOrZero(p - from), h, unitOrZero(veloce)));
}

void HammerCont::onContactBegin(const platform::Contact& contact) {
  if (!spinning()) return;
  platform::SceneObject& other = contact.otherObject();
  if (core::layers::isBodyLayer(other.layer())) {
    frappe = true;
    core::CharHP* hp = other.getComponentInParent<core::CharHP>(true);
    // A body part without a CharHP above it stores an empty reference, and drag then does nothing.
    corpAutre = hp ? hp->ref<core::CharHP>() : platform::Ref<core::CharHP>();
    type = true;
  }
  if (other.tag == core::settings::kTagWeaponPart) {
    core::CharHP* hp = other.getComponentInParent<core::CharHP>(true);
    const auto* flying = other.getComponent<core::teleportable>();
    if (hp && !(flying && flying->enabled())) {
      frappe = true;
      corpAutre = hp->ref<core::CharHP>();
      type = false;
    }
  }
}

void HammerCont::onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeapHandle) setUpHitComponent(*colWeapHandle, owner, numTeam);
  if (colWeap && colWeap->impact) {
    colWeap->impact->setForceMagnitude(kBlastForce);
    if (auto* circle = colWeap->impact->object().getComponent<platform::CircleCollider>())
      circle->setRadius(kBlastRadius);
  }
  if (rbManche && core::layers::validTeam(numTeam))
    rbManche->object().setLayer(core::layers::kWeapon[static_cast<size_t>(numTeam)]);
  // The handle now hangs under the fighter: put its grip in the hand and the head where the handle
  // holds it, so the joints start at rest.
  if (limb && rbManche) {
    const platform::Vec2 hand = limb->position();
    const platform::Vec2 headAt = object().transform().position().xy();
    // Measured before anything moves: with the head at (5, 3), its grip at (5, 1) and the hand at
    // (2, 2), the offset (0, 2) puts the head at (2, 4).
    const platform::Vec2 headFromGrip = headAt - object().transform().transformPoint(gripFromHead);
    const float z = rbManche->object().transform().position().z;
    rbManche->object().transform().setPosition({hand.x, hand.y, z});
    const platform::Vec2 head = hand + headFromGrip;
    object().transform().setPosition({head.x, head.y, object().transform().position().z});
  }
  // The constraints are lifted only now, after both bodies have been put in place.
  if (rbManche) rbManche->setConstraints(platform::Constraints::None);
  if (Rb) Rb->setConstraints(platform::Constraints::None);
}

}  // namespace weapons
