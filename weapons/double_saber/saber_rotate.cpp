/*
 * Runs a timed attack with two sabers as phases chosen by the number of steps gone by. onActivated
 * locks the hinges and switches the owner's balance off, onStep goes through opening, swing and
 * hold, and finish gives back what was locked. The controller supplies sabers, hinges and trails,
 * while the owner is looked up through playDir each time, so a phase skips the owner's part when
 * there is none.
 */
#include "weapons/double_saber/saber_rotate.hpp"

#include <algorithm>
#include <cmath>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/double_saber/saber_cont.hpp"

namespace weapons {

float saberRotate::angleBetween(platform::Vec2 a, platform::Vec2 b) {
  const float lengths = a.length() * b.length();
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can put the quotient just past 1 or -1, where acos yields NaN, hence the clamp. The
  // result has no sign: (1, 0) gives 90 against both (0, 1) and (0, -1).
  const float c = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

void saberRotate::setLimits(float degrees) {
  if (!saberC) return;
  for (platform::HingeJoint* hj : saberC->hjSabers)
    if (hj) hj->setLimits(-degrees, degrees);
}

void saberRotate::setBalance(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (size_t i = 0; i < owner->corps.size() && i < 2; ++i)
    if (owner->corps[i]) owner->corps[i]->setEnabled(on);
}

void saberRotate::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  // The list is built on the first activation that has an owner and reused, so sprites the owner
  // gains later are not in it.
  if (!FirstTime && owner) {
    sp = owner->object().getComponentsInChildren<platform::Sprite>(true);
    FirstTime = true;
  }
  powerRotate1 = PowerHit.rotated(kTurn);
  powerRotate2 = PowerHit.rotated(-kTurn);
  // Equal limits of 0 leave the hinges no play until finish restores kPlay.
  setLimits(0.0f);
  orient = 0.0f;
  setBalance(false);
}

void saberRotate::onStep() {
  time -= 1;
  core::PlayerDirection* owner = playDir.get();
  if (owner) {
    owner->stunBras = kArmStun;
    if (owner->tete) owner->tete->addForce(PowerHit * dashForce);
    // The opening directions follow the owner's current dirPower, while the head above is driven
    // along PowerHit. Without an owner, the directions set at activation stay in use.
    powerRotate1 = owner->dirPower.rotated(kTurn);
    powerRotate2 = owner->dirPower.rotated(-kTurn);
  }
  // time falls while step rises. With a duration of 70 the first call leaves time 69 and step 1;
  // steps 1 to 24 open, 25 to 49 swing, 50 to 70 hold, and step 70 also calls finish.
  const int step = static_cast<int>(TotalTime) - time;
  const float dt = world().fixedStep();
  if (step < kOpenEnd) {
    if (saberC) {
      const platform::Vec2 moves[2] = {powerRotate1, powerRotate2};
      // With reculForce 6 and a step of 0.02 s, a direction of length 1 asks for 0.12 m per step.
      for (size_t i = 0; i < 2; ++i)
        if (platform::RigidBody* s = saberC->rbgloves[i]) s->movePosition(s->position() + moves[i] * (reculForce * dt));
      if (step == kTrailsOn) {
        for (platform::SceneObject* f : saberC->Flux)
          if (f) f->setActive(true);
        platform::log::info("saberRotate: trails on");
      }
    }
  } else if (step < kSwingEnd) {
    swing(step);
  } else if (owner && owner->CharData) {
    // Repeated in each hold step, since forces acting between steps would set the bodies moving
    // again.
    for (platform::RigidBody* b : owner->CharData->allRb)
      if (b) b->setVelocity({});
  }
  if (time <= 0) finish();
}

void saberRotate::swing(int step) {
  core::PlayerDirection* owner = playDir.get();
  if (owner)
    for (platform::RigidBody* b : {owner->tete, owner->AvanceCorps, owner->corpsR})
      if (b) b->addForce(owner->dirPower * propulsForce);
  if (saberC) {
    const platform::Vec2 pulls[2] = {bladePos1, bladePos2};
    for (size_t i = 0; i < 2; ++i) {
      platform::RigidBody* s = saberC->rbgloves[i];
      if (!s) continue;
      // This is the saber's own -y, the line of one blade. For a pull along (1, 0), an unturned
      // saber gives (0, -1), 90 degrees off; turned by 90 degrees it gives (1, 0), and its
      // rotation freezes. The pull goes on after that.
      const platform::Vec2 v = s->transform().right().rotated(-90.0f);
      const float a = angleBetween(v, pulls[i]);
      if (a > -kLockAngle && a < kLockAngle) s->addConstraints(platform::Constraints::FreezeRotation);
      s->addForce(pulls[i] * brasForce);
    }
    if (step == kTrailsOff)
      for (platform::SceneObject* f : saberC->Flux)
        if (f) f->setActive(false);
  }
  if (step == kTrailsOff)
    for (platform::Sprite* s : sp)
      if (s) s->color.a = 1.0f;
}

void saberRotate::finish() {
  setEnabled(false);
  setLimits(SaberCont::kPlay);
  core::PlayerDirection* owner = playDir.get();
  if (saberC)
    for (platform::RigidBody* s : saberC->rbgloves)
      if (s) s->setVelocity({});
  if (owner) {
    for (auto* list : {&owner->mainsR, &owner->BrasR})
      for (platform::RigidBody* b : *list)
        if (b) b->setVelocity({});
    if (owner->corpsR) owner->corpsR->setVelocity({});
    if (owner->AvanceCorps) owner->AvanceCorps->setVelocity({});
  }
  setBalance(true);
  // Clears the rotation freeze set in swing; without this the sabers could not turn within the
  // play they just got back.
  if (saberC)
    for (platform::RigidBody* s : saberC->rbgloves)
      if (s) s->setConstraints(platform::Constraints::None);
}

}  // namespace weapons
