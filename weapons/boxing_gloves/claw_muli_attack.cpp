/*
 * Pushes the gloves and hands in opposite directions, with signed forces that tell whose turn it
 * is. onStep applies them, counts timeProg and calls swapGloves, which flips the signs and
 * exchanges the hinges. Signs and hinge states must change together, or the pinned glove would be
 * the one pushed forward.
 */
#include "weapons/boxing_gloves/claw_muli_attack.hpp"

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/boxing_gloves/boxing_cont.hpp"

namespace weapons {

namespace {

platform::RigidBody* hand(const core::PlayerDirection& owner, size_t i) {
  return i < owner.mainsR.size() ? owner.mainsR[i] : nullptr;
}

void setOn(platform::HingeJoint* j, bool on) {
  if (j) j->setEnabled(on);
}

void show(platform::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void clawMuliAttack::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  timeProg = 0;
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
  if (clawC) {
    setOn(clawC->hjs[0], false);
    setOn(clawC->hjs[1], true);
    for (platform::SceneObject* f : clawC->Flux) show(f, true);
    clawC->tintGloves(kFlurryTint);
  }
  // Reloaded because swaps flip the signs: after a flurry with an odd number of swaps, the next
  // would otherwise push glove 1 forward while glove 0 is the free one.
  speedDash = DefaultSpeedDash;
  speedBras = DefaultSpeedBras;
  timeReverse = DefaulttimeReverse;
  playOnce(punch1, 0.4f);
}

void clawMuliAttack::onStep() {
  time -= 1;
  core::PlayerDirection* owner = playDir.get();
  if (!owner || !clawC) return;
  owner->stunBras = kArmStun;
  const float angle = std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg + 90.0f;
  platform::RigidBody* glove0 = clawC->rbgloves[0];
  platform::RigidBody* glove1 = clawC->rbgloves[1];
  platform::RigidBody* hand1 = hand(*owner, 0);
  platform::RigidBody* hand2 = hand(*owner, 1);
  for (platform::RigidBody* b : {glove0, glove1, hand1})
    if (b) b->moveRotation(angle);
  // With speedDash at 30, glove 0 gets +30 N and glove 1 -30 N along the aim; after a swap it is
  // -30 and the roles reverse.
  if (glove0) glove0->addForce(PowerHit * speedDash);
  if (hand1) hand1->addForce(PowerHit * speedBras);
  if (hand2) hand2->moveRotation(angle);
  if (glove1) glove1->addForce(PowerHit * -speedDash);
  if (hand2) hand2->addForce(PowerHit * -speedBras);
  for (platform::RigidBody* h : {hand1, hand2})
    if (h) h->addForce({0.0f, upF});
  if (owner->corpsR) owner->corpsR->addForce(owner->dirPower * speedAdv);

  timeProg += 1;
  if (timeProg == timeReverse) swapGloves(*owner);

  // Comes after the swap, which can fall on the last step (80 = 10 x 8), so both hinges end up on
  // and both trails off.
  if (time <= 0) {
    setEnabled(false);
    setOn(clawC->hjs[0], true);
    setOn(clawC->hjs[1], true);
    for (platform::SceneObject* f : clawC->Flux) show(f, false);
    clawC->tintGloves(BoxingCont::kSpentTint);
  }
  if (autoKnock) {
    autoKnock = false;
    if (owner->AvanceCorps) owner->AvanceCorps->setVelocity(owner->AvanceCorps->velocity() - PowerHit * autoKnockBack);
    platform::log::info("boxing gloves: flurry hit, the owner recoils");
  }
}

void clawMuliAttack::swapGloves(core::PlayerDirection& owner) {
  timeProg = 0;
  // Read before the sign flips: 30 means glove 0 was punching, so p = 0 and q = 1.
  const bool glove0WasPunching = speedDash > 0.0f;
  speedDash = -speedDash;
  speedBras = -speedBras;
  const size_t p = glove0WasPunching ? 0 : 1, q = 1 - p;
  platform::RigidBody* punching = clawC->rbgloves[p];
  platform::RigidBody* other = clawC->rbgloves[q];
  // The glove returns to its hand before its hinge is switched on, so the joint does not start
  // stretched.
  if (platform::RigidBody* home = hand(owner, p); punching && home) {
    punching->movePosition(home->position());
    punching->setPosition(home->position());
  }
  for (platform::RigidBody* g : {punching, other})
    if (g) g->setVelocity({});
  setOn(clawC->hjs[p], true);
  show(clawC->Flux[p], true);
  setOn(clawC->hjs[q], false);
  // Has to follow the zeroing above, or the released glove would lose the speed it takes over from
  // the moving fighter.
  if (other && owner.RelativeCorpsPoint) other->setVelocity(owner.RelativeCorpsPoint->velocity());
  show(clawC->Flux[q], false);
  playOnce(speedDash > 0.0f ? punch1 : punch2, 0.4f);
}

}  // namespace weapons
