/*
 * Keeps the fighter's per-step state: arm stun, extra gravity, posture, ground timer and the
 * steered hand, in that order. The gravity test reads DirectionHaut as the previous step left it,
 * because the timer is handled later. Other components write the steering vectors and ColTime;
 * setStanding applies a change of posture to joints, feet and legs together.
 */
#include "core/fighter/player_direction.hpp"

#include "core/fighter/equilibre.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void PlayerDirection::onCreated() { SkinChoose = findGameManager(world()); }

void PlayerDirection::onStart() {
  PauseCherche = 1.0f;
  ability = 1.0f;
  if (!source) source = findSharedSoundSource(world());
  if (AiMaster) AI = true;
}

void PlayerDirection::onStep() {
  const float dt = world().deltaTime();
  const bool gravityOn = SkinChoose && SkinChoose->Gravity;

  // Decays before the test below: a stun of 10 falls to about 0.95 on the seventh step, which
  // already steers the hand again.
  stunBras = stunBras / 1.4f;

  // Extra gravity while the ground timer is out: it grows by 0.3 each step in the air.
  if (DirectionHaut == 0.0f && gravityOn && AvanceCorps) {
    // The first airborne pull is 9.81 + 0.3 = 10.11, the tenth 12.81.
    GravityForce += 0.3f;
    AvanceCorps->addForce({0.0f, -GravityForce});
  }

  // With the energy shield rule, pulling down charges the shield instead of going limp.
  if (SkinChoose && !SkinChoose->EnergyShield) {
    if (directionJoy.y < kLimpStickY) {
      // Going limp needs a ground contact within roughly the last 20 steps; standing up again has
      // no such condition.
      if (GoUp && ColTime > 80) setStanding(false);
    } else if (GoDown) {
      setStanding(true);
    }
  }

  if (ColTime <= 0) {
    DirectionHaut = 0.0f;
  } else {
    DirectionHaut = 1.0f;
    if (gravityOn) GravityForce = 9.81f;
    --ColTime;
  }

  if (stunBras <= 1.0f && !(direction.x == 0.0f && direction.y == 0.0f) && rb) {
    rb->movePosition(rb->position() + direction * (speed * PauseCherche * dt));
    if (AvanceCorps) rb->addForce(AvanceCorps->velocity());
    ability = 1.0f;
  }
}

void PlayerDirection::setStanding(bool up) {
  if (!corps.empty() && corps[0]) corps[0]->setEnabled(up);
  GoDown = !up;
  GoUp = up;
  if (!up)
    for (Pied* p : pieds)
      if (p) p->haut = false;
  // corps sets the number of rounds, so a foot or leg whose index is not below corps.size() is not
  // switched.
  for (size_t i = 0; i < corps.size(); ++i) {
    if (i < pieds.size() && pieds[i]) pieds[i]->setEnabled(up);
    if (i < jambes.size() && jambes[i]) jambes[i]->setEnabled(up);
  }
  if (corp) corp->setLimits(up ? -25.0f : -90.0f, up ? 25.0f : 90.0f);
  for (platform::HingeJoint* hip : {jambesJ1, jambesJ2})
    if (hip) hip->setLimits(up ? -50.0f : -90.0f, up ? 50.0f : 90.0f);
  if (!up && !GoDownTime && ColTime > 80) {
    if (tete) tete->addImpulse(direction * kDiveHeadImpulse);
    if (corpsR) corpsR->addImpulse(direction * kDiveTorsoImpulse);
    GoDownTime = true;
    invoke(settings::kInvokeTimeRetriveGoDown, 2.0f, &PlayerDirection::TimeRetriveGoDown);
  }
}

}  // namespace core
