/*
 * Runs the bow's draw one physics step at a time: aim and draw level decide the arm forces, the
 * controller's counter goes up, and the step may end the run and loose an arrow. Order matters,
 * because ending a run resets controller values that the release test then reads.
 */
#include "weapons/bow/bow_shot.hpp"

#include "core/fighter/equilibre.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/bow/bow_cont.hpp"

namespace weapons {

namespace {

using platform::Vec2;

// The draw pull's forces, newtons before the gain: the drawing arm back against the aim and up,
// the drawing hand and the holding arm out along it.
constexpr Vec2 kArmLift{0.0f, 0.2f};
constexpr Vec2 kHandLift{0.0f, 0.4f};
constexpr float kArmPull = 100.0f;
constexpr float kHandPull = 100.0f / 3.0f;
constexpr float kHoldPull = 25.0f;
constexpr float kLiftSideways = -0.6f;

void setBalance(core::PlayerDirection& owner, bool on) {
  for (size_t k = 0; k < 2 && k < owner.corps.size(); ++k)
    if (owner.corps[k]) owner.corps[k]->setEnabled(on);
}

}  // namespace

void BowShot::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  // Filled on the first run only, with that run's variant, owner and team; later runs reuse the
  // arrows.
  if (!FirstTime) {
    FirstTime = true;
    bullets.fill(world(), ListPrefabEffect, numAb, arme, rb, owner, TeamAbi);
  }
}

void BowShot::onStep() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner || !bow) {
    countDown();
    return;
  }
  const Vec2 aim = owner->dirPower;
  const bool multishot = bow->multishot;
  // Read before this step's count. At reduce 0.3 the pull begins at count 10 (level 33.3), since 9
  // gives just under 30.
  const float level = bow->drawLevel();
  if (level > kPullFrom && level <= kPullTo && (aim.sqrLength() > 0.2f || multishot)) pull(*owner, aim);
  if (time == kHopStep && aim.y < 0.0f) moveArcher(*owner, aim * (-bow->dash * world().fixedStep()));
  // Must come before endRun, which switches the balance on again; in the other order the run would
  // leave it off.
  setBalance(*owner, false);
  if (aim != Vec2{} || multishot) bow->CoolDownShoot += 1;
  if (countDown()) endRun();
  // After endRun the divisor is 1 again, so count 16 is level 16 here, not 53.3.
  if ((owner->direction != Vec2{} || bow->multishot) && bow->drawLevel() >= BowCont::kDrawTop) release(*owner, aim);
}

void BowShot::pull(core::PlayerDirection& owner, Vec2 aim) {
  // Divide the input's value once; a value this pull left there is not the input's.
  if (!(steerDivided_ && owner.direction.x == steerLeft_)) {
    // A steering of 1 becomes 0.2; the next step finds that same 0.2 and leaves it alone.
    owner.direction.x /= kSteerDivisor;
    steerLeft_ = owner.direction.x;
    steerDivided_ = true;
  }
  const float gain = bow->knockback;
  if (platform::RigidBody* arm = bow->AvantBras.get()) arm->addForce((kArmLift - aim) * (kArmPull * gain));
  if (platform::RigidBody* hand = bow->Bras.get()) hand->addForce((aim + kHandLift) * (kHandPull * gain));
  if (platform::RigidBody* hold = bow->AvantBras2.get()) hold->addForce((aim + kHandLift) * (kHoldPull * gain));
}

void BowShot::moveArcher(core::PlayerDirection& owner, Vec2 offset) {
  for (platform::RigidBody* b : {rb, owner.tete, owner.RelativeCorpsPoint, owner.corpsR})
    if (b) b->movePosition(b->position() + offset);
}

void BowShot::endRun() {
  if (core::PlayerDirection* owner = playDir.get()) setBalance(*owner, true);
  bow->multishot = false;
  bow->reduce = 1.0f;
  bow->knockback = BowCont::kAfterRunKnockback;
  bow->setAttack(true);
}

void BowShot::release(core::PlayerDirection& owner, Vec2 aim) {
  // Reset before the pool is asked, so with no free arrow the shot is dropped and the draw starts
  // over.
  bow->CoolDownShoot = 0;
  platform::RigidBody* arrow = bullets.firstFree();
  if (!arrow) return;
  playOnce(shot);
  platform::SceneObject& o = arrow->object();
  o.setActive(false);
  const platform::Transform& here = transform();
  o.transform().setPose(here.position(), here.rotation());
  o.transform().translate({0.0f, kArrowAhead, 0.0f});
  o.setActive(true);
  arrow->addImpulse(aim * -SpeedBullet);
  // The lift goes the arrow's way: aim (0.6, -0.8) with dash 30 and a 0.02 s step moves the archer
  // (-0.216, 0.48) m.
  if (bow->multishot && aim.y < 0.0f)
    moveArcher(owner, Vec2{kLiftSideways * aim.x, -aim.y} * (bow->dash * world().fixedStep()));
}

void BowShot::onLateFrame() {
  if (bow) bow->drawString(bow->drawLevel() > kStringDrawnAbove);
}

}  // namespace weapons
