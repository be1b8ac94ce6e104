/*
 * Slides the hinge anchor along the shaft so that the point shoots out of the hand and returns,
 * while forces along PowerHit drive the spear's body. Activation picks the strength and takes the
 * first anchor step; onStep then compares the remaining time t with the full duration T to choose
 * the phase. restored_ joins the two ends: activation clears it once the resting anchor is saved,
 * and restore(), reached from onStep or onDisabled, sets it again.
 */
#include "weapons/spear/spear_attack.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/spear/spear_cont.hpp"

namespace weapons {

namespace {
// With the template's speedDash of 250 and a step of 0.02 s this gives 250 * 20 * 0.02 = 100 times
// PowerHit; kPokeGain gives 25.
constexpr float kOpeningGain = 20.0f;  // the push of the first steps, times speedDash
constexpr float kPokeGain = 5.0f;      // the push of each forward step, times speedDash
}  // namespace

void SpearAttack::stopBody() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  if (owner->rb2) owner->rb2->setVelocity({});
  if (owner->AvanceCorps) owner->AvanceCorps->setVelocity({});
}

float SpearAttack::anchorY() const { return spear && spear->hj ? spear->hj->anchor().y : 0.0f; }

void SpearAttack::setAnchorY(float y) {
  if (spear && spear->hj) spear->hj->setAnchor({0.0f, y});
}

void SpearAttack::onActivated(int duration, core::PlayerDirection* owner, int variant, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(attack);
  if (!FirstTime && owner && spear) {
    const bool firstHand = !owner->mainsR.empty() && spear->rbAttached.get() == owner->mainsR[0];
    const size_t arm = firstHand ? 0 : 1;
    if (arm < owner->BrasR.size() && owner->BrasR[arm]) bras = owner->BrasR[arm]->ref<platform::RigidBody>();
    FirstTime = true;
  }
  avant = true;
  AvantArriere = false;
  stopBody();
  // A thrust that starts before the last one was restored keeps the older DefaultHinge; reading
  // the anchor then would save a slid-out position as the resting one.
  if (restored_) DefaultHinge = spear && spear->hj ? spear->hj->anchor() : platform::Vec2{};
  restored_ = false;
  const float dt = world().fixedStep();
  if (rbSpear) rbSpear->addForce(PowerHit * (speedDash * kOpeningGain * dt));
  setAnchorY(anchorY() + NewAnchorSpeed);  // the step of the previous thrust (0.08 the first time)
  if (rbSpear) rbSpear->addForce(PowerHit * (kPokeGain * speedDash * dt));
  AbilityMelee = variant == 0;
  NewAnchorSpeed = NewAnchorSpeedReturn = AbilityMelee ? kStrongStep : kWeakStep;
  platform::log::info(AbilityMelee ? "spear: strong thrust" : "spear: weak thrust");
  stopBody();
}

void SpearAttack::onStep() {
  const bool ending = countDown();
  const int t = time;
  const int T = static_cast<int>(TotalTime);
  const float dt = world().fixedStep();
  // For T = 72 the opening push runs while t is above 67, the freeze falls at 67, and the pokes
  // last until t reaches 2.
  if (t > T - kPushSteps - 1 && rbSpear) rbSpear->addForce(PowerHit * (speedDash * kOpeningGain * dt));
  if (t == T - kFreezeStep) {
    if (rbSpear) rbSpear->addConstraints(platform::Constraints::FreezeRotation);
    if (bras) bras->addConstraints(platform::Constraints::FreezeRotation);
  }
  if (t > T - kPokeSteps) {
    core::PlayerDirection* owner = playDir.get();
    if (t == T - kHalveStep && !AbilityMelee && owner && owner->rb2) {
      owner->rb2->setVelocity(owner->rb2->velocity() * 0.5f);
      if (owner->AvanceCorps) owner->AvanceCorps->setVelocity(owner->rb2->velocity() * 0.5f);
    }
    if (AvantArriere) {
      setAnchorY(anchorY() - NewAnchorSpeedReturn / 1.5f);
      avant = false;
    } else {
      setAnchorY(anchorY() + NewAnchorSpeed);
      if (rbSpear) rbSpear->addForce(PowerHit * (kPokeGain * speedDash * dt));
      if (!avant) {
        playOnce(attack);
        avant = true;
      }
    }
    // Tested after the move, so the anchor overshoots: a strong poke from 0.08 in steps of 0.8
    // passes 9.89 at 10.48, after 13 steps, then returns by about 0.53 a step.
    if (anchorY() > (AbilityMelee ? kStrongReach : kWeakReach)) {
      AvantArriere = true;
      stopBody();
    }
    if (anchorY() < kBackAt) {
      AvantArriere = false;
      stopBody();
    }
  }
  if (t == T - kPokeSteps) restore();
  // The weak thrust is pushed on the way back too, and twice in a forward step: with the poke
  // above and here.
  if (!AbilityMelee && t > T - kPokeSteps && rbSpear) rbSpear->addForce(PowerHit * (speedDash * kPokeGain * dt));
  // A thrust shorter than the pokes ends before its restore: restore now, so the anchor does not
  // stay out along the shaft and the arm frozen until some later thrust.
  if (ending) restore();
}

// restored_ starts true, so a disable before the first thrust does not write the still unset
// DefaultHinge to the hinge.
void SpearAttack::onDisabled() {
  // Also when the fighter dies or the weapon goes mid-thrust.
  if (!restored_) restore();
}

void SpearAttack::restore() {
  restored_ = true;
  if (spear && spear->hj) spear->hj->setAnchor(DefaultHinge);
  if (rbSpear) rbSpear->setConstraints(platform::Constraints::None);
  if (bras) bras->setConstraints(platform::Constraints::None);
}

}  // namespace weapons
