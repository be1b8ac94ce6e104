/*
 * Moves the dash through its phases with three flags: Dash, Attack for the grab spin, and recul
 * for the recoil. Firing sets Dash; the first fitting contact swaps it for one of the other two,
 * and onStep() runs the step of the phase that is on. Damage, intake factor and rotation
 * constraints are changed by a phase and must be given back both at its normal end and in
 * onDisabled(), which handles an early one.
 */
#include "weapons/lollipop/lollipop_grab.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/lollipop/lollipop_cont.hpp"

namespace weapons {

namespace {

platform::RigidBody* item(const std::vector<platform::RigidBody*>& list, size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void LollipopGrab::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(dashAbility, 0.4f);
  if (!owner) return;
  // The effects and body references must exist before the lines below show or hide them, so the
  // one-time set-up comes first.
  if (!FirstTime) firstSetUp(*owner, team);
  // Read at each firing, before a grab can overwrite DAMAGE; giveBackSpin() writes this value
  // back.
  baseDam = weapData ? weapData->DAMAGE : 0.0f;
  if (platform::SceneObject* punch = effectPunch.get()) {
    punch->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    punch->setActive(true);
  }
  if (platform::SceneObject* aim = effectShot.get()) {
    aim->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    aim->setActive(false);
  }
  grab = false;
  Dash = true;
  Attack = false;
  RotateTime = 0;
  PowerAb = 0;
  if (core::CharHP* hp = CharData.get())
    for (platform::RigidBody* b : hp->allRb)
      if (b) b->setVelocity(b->velocity() + PowerHit * kLaunchGain);
}

// Runs once per power object; later firings reuse the effects and references made here. The blast
// is made now but kept inactive until a recoil fires it.
void LollipopGrab::firstSetUp(core::PlayerDirection& owner, int team) {
  FirstTime = true;
  platform::SceneObject* lollipop = rbLollip ? &rbLollip->object() : &object();
  if (platform::SceneObject* punch = makeEffect(ListPrefabEffect, 0, lollipop, {}, rbLollip, team)) {
    punch->setActive(true);
    effectPunch = punch->ref();
  }
  if (platform::SceneObject* aim = makeEffect(ListPrefabEffect, 1, lollipop, {}, rbLollip, team)) {
    aim->setActive(true);
    effectShot = aim->ref();
  }
  if (const platform::Template* t = ListPrefabEffect ? ListPrefabEffect->at(2) : nullptr) {
    platform::SceneObject* made = world().instantiate(*t);
    if (auto* body = made->getComponentInChildren<platform::RigidBody>(true)) blast = body->ref<platform::RigidBody>();
    made->setActive(false);
    if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) link->Init(rbLollip, &owner, team);
  }
  // Slot 0 takes entry 0 of the arm and hand lists, any other slot entry 1; item() gives null when
  // the list is too short.
  const size_t side = Lollip && Lollip->equipPartWeap != 0 ? 1 : 0;
  bras = item(owner.BrasR, side);
  main = item(owner.mainsR, side);
  parts[0] = owner.rb2;
  parts[1] = owner.AvanceCorps;
  if (owner.CharData) CharData = owner.CharData->ref<core::CharHP>();
}

// The step that brings time to 0 runs no phase, and without an owner time still runs down while
// the phases stand still.
void LollipopGrab::onStep() {
  time -= 1;
  if (time <= 0) {
    setEnabled(false);  // onDisabled gives back what a phase cut short took
    return;
  }
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  if (Dash) dashStep(*owner);
  if (Attack) spinStep(*owner);
  if (recul) recoilStep(*owner);
}

// Turns the head and both parts half a turn from the lollipop: with the lollipop at 30 degrees
// they go to 210.
void LollipopGrab::faceAway(core::PlayerDirection& owner) {
  const float turn = (rbLollip ? rbLollip->rotation() : 0.0f) + 180.0f;
  if (owner.tete) owner.tete->moveRotation(turn);
  for (platform::RigidBody* p : parts)
    if (p) p->moveRotation(turn);
}

// Called when the dash runs out, when a grab starts and when the recoil fires; lists shorter than
// two are accepted.
void LollipopGrab::standUp(core::PlayerDirection& owner) {
  for (size_t i = 0; i < 2; ++i) {
    if (i < owner.pieds.size() && owner.pieds[i]) owner.pieds[i]->setEnabled(true);
    if (i < owner.corps.size() && owner.corps[i]) owner.corps[i]->setEnabled(true);
  }
}

void LollipopGrab::dashStep(core::PlayerDirection& owner) {
  PowerAb += 1;
  owner.stunBras = kDashStun;
  if (PowerAb <= TimeDash && rbLollip) rbLollip->addForce(PowerHit * kDriveForce);
  faceAway(owner);
  // PowerAb was raised above, so the drive covers steps 1 to 5 and the dash ends on step 40. The
  // test is for equality: a TimeEndDash lowered below PowerAb in mid-dash would be passed over.
  if (PowerAb != TimeEndDash) return;
  Dash = false;
  standUp(owner);
  if (core::CharHP* hp = CharData.get())
    for (platform::RigidBody* b : hp->allRb)
      if (b) b->setVelocity(b->velocity() * (1.0f / kDashEndSlowdown));
  if (platform::SceneObject* punch = effectPunch.get()) punch->setActive(false);
}

void LollipopGrab::spinStep(core::PlayerDirection& owner) {
  Dash = false;
  const platform::Vec2 spin{PowerHit.x > 0.0f ? kSpinForce : -kSpinForce, 0.0f};
  for (platform::RigidBody* b : {main, bras, rbLollip})
    if (b) b->addForce(spin, platform::Space::Self);
  // Tested before the countdown, so it holds for the ten steps from 90 to 81. With a 0.02 s step
  // and aim (1, 0), each moves the body by (-0.1, 0.3) m.
  if (RotateTime > kLiftAbove && owner.AvanceCorps)
    owner.AvanceCorps->movePosition(owner.AvanceCorps->position() +
                                    (PowerHit * kLiftBack + platform::Vec2{0.0f, kLiftUp}) * world().fixedStep());
  RotateTime -= 1;
  core::CharHP* held = grab ? grabStick.get() : nullptr;
  // Tested after the countdown, so the carry covers 89 down to 30, 60 steps.
  if (RotateTime >= kCarryFrom && held && rbLollip) {
    const platform::Vec2 v = rbLollip->velocity();
    // Speeds up to 20 m/s are raised and higher ones cut, which keeps the lollipop moving around
    // that speed: 18 goes to 27, and 27 back to 18.
    rbLollip->setVelocity(v.sqrLength() <= kCarrySpeedSq ? v * kCarryGain : v * (1.0f / kCarryGain));
    if (held->corps) held->corps->movePosition(rbLollip->position());
  }
  if (RotateTime > 0) return;
  Attack = false;
  if (held && held->corps) held->corps->setVelocity({});
  giveBackSpin();
}

// Uses the same floor as startGrab(), so a factor such as 0.05 is untouched at both ends; one
// above the floor is set to 1.
void LollipopGrab::giveBackSpin() {
  if (weapData) weapData->DAMAGE = baseDam;
  if (core::CharHP* hp = CharData.get())
    if (hp->damRedu > kIntakeFloor) hp->damRedu = 1.0f;
}

void LollipopGrab::recoilStep(core::PlayerDirection& owner) {
  DashReculBras -= 1.0f;
  faceAway(owner);
  if (rbLollip) rbLollip->addConstraints(platform::Constraints::FreezeRotation);
  for (platform::RigidBody* p : parts)
    if (p) p->addForce(PowerHit * kRecoilPush);
  // DashReculBras starts at 40 and drops by one a step, so the blast leaves on the 40th.
  if (DashReculBras > 0.0f) return;
  if (platform::RigidBody* b = blast.get()) {
    // The same blast object serves each recoil, so its old motion is cleared and it is put on the
    // lollipop before it is shown and pushed.
    b->setVelocity({});
    b->setAngularVelocity(0.0f);
    if (rbLollip) b->setPosition(rbLollip->position());
    b->object().setActive(true);
    b->addImpulse(owner.dirPower * kBlastImpulse);
  }
  RotateTime = 0;
  recul = false;
  standUp(owner);
  // None clears all of the body's constraints, not just the rotation freeze added above.
  if (rbLollip) rbLollip->setConstraints(platform::Constraints::None);
  if (platform::SceneObject* aim = effectShot.get()) aim->setActive(false);
  playOnce(Shot);
}

// A phase that ended by itself has already cleared its flag, so nothing is given back twice.
// Clearing Dash also makes later contacts do nothing.
void LollipopGrab::onDisabled() {
  if (Attack) {
    Attack = false;
    giveBackSpin();
  }
  if (recul) {
    recul = false;
    RotateTime = 0;
    if (rbLollip) rbLollip->setConstraints(platform::Constraints::None);
    if (platform::SceneObject* aim = effectShot.get()) aim->setActive(false);
  }
  Dash = false;
}

// Only the first fitting contact of a dash counts, since both start functions clear Dash. The
// layer is tested before the tag, so an object matching both is grabbed.
void LollipopGrab::onContactBegin(const platform::Contact& contact) {
  if (!Dash || RotateTime > 0) return;
  platform::SceneObject& other = contact.otherObject();
  if (core::layers::isBodyLayer(other.layer())) {
    startGrab(other);
    return;
  }
  if (other.tag == core::settings::kTagWeaponPart) startRecoil();
}

void LollipopGrab::startGrab(platform::SceneObject& part) {
  Dash = false;
  Attack = true;
  RotateTime = kSpinSteps;
  core::CharHP* enemy = part.getComponentInParent<core::CharHP>(true);
  grabStick = enemy ? enemy->ref<core::CharHP>() : platform::Ref<core::CharHP>();
  grab = enemy != nullptr;  // a body part without a fighter: the spin runs, nobody is carried
  if (weapData) weapData->DAMAGE = kGrabDamage;
  if (core::CharHP* hp = CharData.get())
    if (hp->damRedu > kIntakeFloor) hp->damRedu = kGrabIntake;
  platform::log::info("lollipop: grab, spin ", RotateTime);
  if (platform::SceneObject* punch = effectPunch.get()) punch->setActive(false);
  if (core::PlayerDirection* owner = playDir.get()) standUp(*owner);
}

void LollipopGrab::startRecoil() {
  // recoilStep() does not count this down; it stays at 40 until the blast leaves, while
  // DashReculBras does the timing.
  RotateTime = kRecoilSteps;
  recul = true;
  Dash = false;
  Attack = false;
  grab = false;
  DashReculBras = static_cast<float>(kRecoilSteps);
  for (platform::RigidBody* p : parts)
    if (p) p->setVelocity(PowerHit * kRecoilKick);
  if (platform::SceneObject* punch = effectPunch.get()) punch->setActive(false);
  if (platform::SceneObject* aim = effectShot.get()) aim->setActive(true);
  playOnce(prepShot);
}

}  // namespace weapons
