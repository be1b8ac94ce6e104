/*
 * An activation records the variant and team, makes the four effects if that has not been done
 * yet, then places and switches on what the chosen power starts with. The step does the rest: it
 * turns the glove to the aim, applies the jet's push and relaunches the fireball. It judges
 * whether flame or jet still runs by the effect object's active state, because numAb keeps its
 * value after the power ends. Effects are held as Refs and tested at each use, so a missing one is
 * skipped.
 */
#include "weapons/iron_hand/iron_hand_abilities.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void IronHandAbilities::makeEffects() {
  // True means the effects have been made: onActivated comes here only while it is false.
  FirstTime = true;
  auto body = [](platform::SceneObject* o) {
    platform::RigidBody* b = o ? o->getComponent<platform::RigidBody>() : nullptr;
    return b ? b->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  };
  // Made in the order flame, fireball, jet, laser; each linked to the glove and switched off.
  platform::SceneObject* flame = makeEffect(ListPrefabEffect, 0, arme, {}, rb, TeamAbi);
  platform::SceneObject* fireball = makeEffect(ListPrefabEffect, 1, nullptr, {}, rb, TeamAbi);
  platform::SceneObject* jet = makeEffect(ListPrefabEffect, 2, arme, {}, rb, TeamAbi);
  platform::SceneObject* shot = makeEffect(ListPrefabEffect, 3, nullptr, {}, rb, TeamAbi);
  // The two arrays count differently: item 1 is the laser in bullets but the jet in obj.
  bullets = {body(fireball), body(shot)};
  obj = {flame ? flame->ref() : platform::Ref<platform::SceneObject>(),
         jet ? jet->ref() : platform::Ref<platform::SceneObject>()};
  for (platform::SceneObject* o : {fireball, shot, flame, jet})
    if (o) o->setActive(false);
}

void IronHandAbilities::placeHere(platform::SceneObject& o, float extraTurn) {
  const platform::Transform& here = transform();
  // Position and turn are set before the switch-on, so the effect never shows at its previous
  // place.
  o.transform().setPosition(here.position());
  o.transform().setRotation(here.rotation() + extraTurn);
  o.setActive(true);
}

void IronHandAbilities::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) makeEffects();
  switch (variant) {
    case kLaser:
      if (platform::RigidBody* s = bullets[1].get()) {
        placeHere(s->object(), 0.0f);
        s->addImpulse(PowerHit * laserSpeed);
      }
      playOnce(laser);
      break;
    case kJet:
      if (platform::SceneObject* o = obj[1].get()) placeHere(*o, kEffectTurn);
      playOnce(fire);
      break;
    case kFlame:
      if (platform::SceneObject* o = obj[0].get()) placeHere(*o, kEffectTurn);
      timeSteady = kSteadySteps;
      playOnce(fire);
      break;
    default: break;
  }
}

void IronHandAbilities::onStep() {
  countDown();
  if (timeSteady > 0) {
    timeSteady -= 1;
    // The aim's angle, the nearest way round from where the glove is.
    if (rb) {
      const float aim = std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg;
      // With the glove at 170 degrees and the aim at -170, the difference of -340 wraps to 20, so
      // the target is 190 and the glove turns 20 degrees.
      rb->moveRotation(rb->rotation() + platform::wrapAngle(aim - rb->rotation()));
    }
  }
  if (numAb == kJet) {
    const platform::SceneObject* jet = obj[1].get();
    core::PlayerDirection* owner = playDir.get();
    // Stick fully down (y = -1) gives +405 N upwards; a level stick gives nothing.
    if (jet && jet->activeSelf() && owner && owner->AvanceCorps)
      owner->AvanceCorps->addForce({0.0f, -kJetLift * owner->direction.y});
  }
  if (numAb == kFlame) {
    const platform::SceneObject* flame = obj[0].get();
    platform::RigidBody* ball = bullets[0].get();
    if (!ball) return;
    if (!flame || !flame->activeSelf()) {
      // A fireball still in flight goes out together with the flame.
      ball->object().setActive(false);
    } else if (time % kFlameEvery == 0) {
      ball->object().setActive(false);
      placeHere(ball->object(), 0.0f);
      // The same body is launched again, so its old velocity is cleared; otherwise the new impulse
      // would add to it.
      ball->setVelocity({});
      ball->addImpulse({fireSpeed, 0.0f}, platform::Space::Self);
    }
  }
}

}  // namespace weapons
