/*
 * Stretches the staff along its x scale while raising the hit values, then shrinks it and puts the
 * saved state back. onStep drives this by the steps since firing, and contacts steer it through
 * two flags: touch() sets impact or impactsol, and the next growth step reads them to decide
 * whether to grow. abilityElarg gates both paths from activation until finish().
 */
#include "weapons/staff/staff_ability.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/powered_layer.hpp"
#include "weapons/staff/staff_cont.hpp"
#include "weapons/staff/staff_settings.hpp"

namespace weapons {

namespace {

// The index order is the layout of weap: onCreated saves through it and finish() writes back
// through it, so a changed case must suit both.
float& value(core::CollisionWeapon& hit, int i) {
  switch (i) {
    case 0: return hit.DAMAGE;
    case 1: return hit.chocpowerMember;
    case 2: return hit.chocpowerSmallMember;
    case 3: return hit.chocpowerTete;
    default: return hit.chocpowerWeapon;
  }
}

bool hasTag(const platform::SceneObject& o, std::string_view tag) { return o.tag == tag; }

}  // namespace

// Saved once at creation, before grow() has raised anything, so repeated powers do not build on
// each other's gains.
void StaffAbility::onCreated() {
  WeaponPower::onCreated();
  if (staff && staff->colWeap)
    for (int i = 0; i < static_cast<int>(weap.size()); ++i) weap[static_cast<size_t>(i)] = value(*staff->colWeap, i);
}

void StaffAbility::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
  playOnce(PowerAbility);
  if (rbStaff) rbStaff->addConstraints(platform::Constraints::FreezeRotation);
  elarge = 0.0f;
  defautSize = transform().localScale().x;
  abilityElarg = true;
  swapPoweredLayer(object(), true);
  impact = false;
  impactsol = false;
  jointMain1 = staff ? staff->hj1 : nullptr;
}

void StaffAbility::onStep() {
  time -= 1;
  if (!abilityElarg) return;
  const int step = static_cast<int>(TotalTime) - time;  // steps since firing
  platform::Transform& t = transform();
  if (step <= kGrowSteps) {
    // A paused step is lost, not made up later, because step keeps counting. A ground touch clears
    // its own flag here and so costs one step, unless a continuing contact sets it again; impact
    // stays until its delayed call.
    if (!impact && !impactsol) {
      grow();
    } else if (impactsol) {
      impactsol = false;
      if (soundReady && !Contact.empty()) {
        soundReady = false;
        playOnce(Contact[static_cast<size_t>(platform::random().range(0, static_cast<int>(Contact.size())))],
                 kContactVolume);
        invoke(staff_settings::kInvokeSoundEmit, kSoundPause, [this] { soundReady = true; });
      }
    }
  } else {
    // Closes a fifth of the remaining gap each step: after the 11 steps from 70 to 80 about 8.6%
    // is left (0.8 to the power 11), which finish() removes by setting the scale outright.
    const platform::Vec3 s = t.localScale();
    t.setLocalScale({s.x + (defautSize - s.x) / 5.0f, s.y, s.z});
  }
  if (step == kEndStep) finish();
}

void StaffAbility::grow() {
  platform::Transform& t = transform();
  const platform::Vec3 s = t.localScale();
  t.setLocalScale({s.x + kGrowth, s.y, s.z});
  // The shift uses elarge before it is raised, so the slide starts at 0 and speeds up: 69 growth
  // steps add up to 0.1 * 2346 / 700, about 0.34 back along the staff's own x.
  if (jointMain1) jointMain1->setAnchor({jointMain1->anchor().x - elarge / kAnchorDivisor, 0.0f});
  elarge += expens;
  if (core::CollisionWeapon* hit = staff ? staff->colWeap : nullptr) {
    hit->DAMAGE += kDamageStep;
    hit->chocpowerWeapon += kChocStep;
    hit->chocpowerTete += kChocHeadStep;
    hit->chocpowerMember += kChocStep;
    hit->chocpowerSmallMember += kChocStep;
  }
}

void StaffAbility::finish() {
  setEnabled(false);
  abilityElarg = false;
  if (jointMain1) jointMain1->setAnchor({0.0f, 0.0f});
  if (rbStaff) rbStaff->removeConstraints(platform::Constraints::FreezeRotation);
  platform::Transform& t = transform();
  const platform::Vec3 s = t.localScale();
  t.setLocalScale({1.0f, s.y, s.z});
  swapPoweredLayer(object(), false);
  if (core::CollisionWeapon* hit = staff ? staff->colWeap : nullptr)
    for (int i = 0; i < static_cast<int>(weap.size()); ++i) value(*hit, i) = weap[static_cast<size_t>(i)];
}

void StaffAbility::touch(const platform::Contact& contact) {
  if (!abilityElarg || !enabled() || !contact.other) return;
  const platform::SceneObject& other = contact.otherObject();
  namespace s = core::settings;
  if (hasTag(other, s::kTagGround) || hasTag(other, s::kTagGround2) || hasTag(other, s::kTagSolid2)) {
    platform::Vec2 u = transform().position().xy() - contact.point;
    const float len = u.length();
    // A touch right at the staff's position has no direction; the zero vector then leaves the
    // owner in place instead of dividing by almost nothing.
    u = len < 0.00001f ? platform::Vec2{} : u * (1.0f / len);
    if (core::PlayerDirection* owner = playDir.get()) {
      const platform::Vec2 move = u * (pushForce * world().fixedStep());
      // Subtracting a move made with a negative pushForce carries the owner along u: for ground
      // straight below, u is (0, 1), move is (0, -0.24) at 0.02 s a step, and the three bodies
      // rise 0.24 m.
      for (platform::RigidBody* b : {owner->rb2, owner->AvanceCorps, owner->tete})
        if (b) b->movePosition(b->position() - move);
    }
    impactsol = true;
  } else if (hasTag(other, s::kTagSmallMember) || hasTag(other, s::kTagMember) || hasTag(other, s::kTagHead) ||
             hasTag(other, s::kTagWeaponPart)) {
    impact = true;
    // One delayed call at a time: further touches during the pause do not prolong it, but a
    // contact still held afterwards starts a new one.
    if (!setIMpact) {
      setIMpact = true;
      invoke(staff_settings::kInvokeSetEl, kHitPause, [this] {
        impact = false;
        setIMpact = false;
      });
    }
  }
}

}  // namespace weapons
