/*
 * Runs the throw from release to return, with the hinge's enabled state as the mark that the sword
 * is off the hand. Firing opens the hinge and gives one impulse; each step then adds a pull built
 * from the controller's Distance and rbAttached, until catchSword() closes the hinge or drop()
 * gives up. Contacts feed back into the steps through numCont.
 */
#include "weapons/laser_sword/lasersword_launch.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/laser_sword/lasersword_cont.hpp"

namespace weapons {

void LaserswordLaunch::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = duration;
  returnSpeed = 0.0f;
  TimeLaunched = 0.0f;
  playOnce(launch);
  if (!lasersword) return;
  if (lasersword->hj) lasersword->hj->setEnabled(false);
  if (platform::RigidBody* body = lasersword->Rb) {
    // Clearing the swing's velocity first leaves the aim alone to set the impulse: aim (1, 0) with
    // LaunchSpeed 10 gives 13 N s along x.
    body->setVelocity({});
    body->addImpulse(PowerHit * (LaunchSpeed * kLaunchGain));
    body->setGravityScale(0.0f);
  }
  if (telep) telep->setEnabled(true);
  Contact = false;
  numCont = 0;
}

bool LaserswordLaunch::flying() const { return lasersword && lasersword->hj && !lasersword->hj->enabled(); }

// Not normalised, so what is built on it grows with distance: 8 m away after 50 steps (returnSpeed
// 0.5) the pull is 4 N.
platform::Vec2 LaserswordLaunch::towardHand() const {
  platform::RigidBody* hand = lasersword ? lasersword->rbAttached.get() : nullptr;
  return hand ? hand->position() - transform().position().xy() : platform::Vec2{};
}

void LaserswordLaunch::onStep() {
  // Checked before anything else because catchSword() uses the hand without asking whether the
  // controller still has one.
  if (!lasersword || !lasersword->isActiveAndEnabled() || !lasersword->rbAttached) {
    drop();
    return;
  }
  platform::RigidBody* body = lasersword->Rb;
  const float dt = world().fixedStep();
  time -= 1;
  returnSpeed += kReturnGrowth;
  TimeLaunched += 1.0f;
  if (body && lasersword->Distance > kSpinBeyond)
    body->moveRotation(body->rotation() + (PowerHit.x > 0.0f ? RotSpeed : -RotSpeed) * dt);
  if (TimeLaunched > kCatchAfter && lasersword->Distance < kCatchWithin) {
    catchSword();
    return;
  }
  if (!body) return;
  body->addForce(towardHand() * returnSpeed);
  Veloce = body->velocity().sqrLength();
  // The cap is on the squared speed, so it acts above 50 m/s: 60 m/s becomes 40.
  if (Veloce > kSpeedCap) body->setVelocity(body->velocity() * (1.0f / kSpeedCut));
  // The count before the decrement decides: eleven body contacts at once give 55, so the steps at
  // 55, 54, 53 and 52 each add the impulse, while ten contacts give none.
  if (numCont > 0) {
    const int before = numCont;
    numCont -= 1;
    if (before >= kTearAt) body->addImpulse(towardHand() * (returnSpeed * kTearGain));
  }
}

void LaserswordLaunch::catchSword() {
  platform::RigidBody* hand = lasersword->rbAttached.get();
  if (rbLasersword && hand) {
    rbLasersword->setRotation(hand->rotation());
    rbLasersword->moveRotation(hand->rotation());
  }
  if (lasersword->hj) lasersword->hj->setEnabled(true);
  if (rbLasersword && hand) {
    rbLasersword->moveRotation(hand->rotation());
    rbLasersword->setPosition(hand->position());
  }
  if (telep) telep->setEnabled(false);
  setEnabled(false);
  if (lasersword->Rb) lasersword->Rb->setGravityScale(kCaughtGravity);
}

// Unlike catchSword(), this leaves the hinge open, so the sword falls under the restored gravity.
void LaserswordLaunch::drop() {
  if (telep) telep->setEnabled(false);
  if (lasersword && lasersword->Rb) lasersword->Rb->setGravityScale(kCaughtGravity);
  setEnabled(false);
}

void LaserswordLaunch::onContactBegin(const platform::Contact& contact) {
  if (!flying()) return;
  platform::SceneObject& other = contact.otherObject();
  if (core::layers::isBodyLayer(other.layer())) {
    if (!Contact && rbLasersword) {
      Contact = true;
      const platform::Vec2 at = other.transform().position().xy();
      rbLasersword->movePosition(at);
      rbLasersword->setPosition(at);
    }
    numCont += kStickCount;
    return;
  }
  if (other.tag == core::settings::kTagWeaponPart && lasersword && lasersword->Rb)
    lasersword->Rb->addImpulse(towardHand() * (returnSpeed * kWeaponKnock));
}

}  // namespace weapons
