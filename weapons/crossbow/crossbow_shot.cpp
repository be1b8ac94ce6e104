#include "weapons/crossbow/crossbow_shot.hpp"

#include "core/fighter/equilibre.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/crossbow/crossbow_cont.hpp"

namespace weapons {

namespace {

using platform::Vec2;

constexpr Vec2 kArmLift{0.0f, 0.2f};
constexpr Vec2 kHandLift{0.0f, 0.4f};
constexpr float kArmRecoil = 100.0f;
constexpr float kHandRecoil = 100.0f / 3.0f;
constexpr float kHoldRecoil = 25.0f;
constexpr float kLiftSideways = -0.6f;

void setBalance(core::PlayerDirection& owner, bool on) {
  for (size_t k = 0; k < 2 && k < owner.corps.size(); ++k)
    if (owner.corps[k]) owner.corps[k]->setEnabled(on);
}

}  // namespace

void CrossBowShot::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) {
    bullets.fill(world(), ListPrefabEffect, numAb, arme, rb, owner, TeamAbi);
    FirstTime = true;
  }
}

void CrossBowShot::onStep() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner || !crossbow) {
    countDown();
    return;
  }
  const Vec2 aim = owner->dirPower;
  const float level = crossbow->drawLevel();
  if (level > kRecoilFrom && level <= kRecoilTo && (aim.sqrLength() > 0.2f || crossbow->multishot))
    recoil(*owner, aim);
  if (time == kLiftStep && aim.y < 0.0f) moveOwner(*owner, aim * (-crossbow->dash * world().fixedStep()));
  setBalance(*owner, false);
  if (aim != Vec2{} || crossbow->multishot) crossbow->CoolDownShoot += 1;
  if (countDown()) {
    setBalance(*owner, true);
    crossbow->multishot = false;
    crossbow->reduce = 1.0f;
    crossbow->knockback = CrossBowCont::kAfterPowerKnockback;
  }
  if ((owner->direction != Vec2{} || crossbow->multishot) && crossbow->drawLevel() >= CrossBowCont::kBoltDraw)
    loose(*owner, aim);
}

void CrossBowShot::recoil(core::PlayerDirection& owner, Vec2 aim) {
  if (!(steerDivided_ && owner.direction.x == steerLeft_)) {
    owner.direction.x /= kSteerDivisor;
    steerLeft_ = owner.direction.x;
    steerDivided_ = true;
  }
  const float k = crossbow->knockback;
  if (platform::RigidBody* arm = crossbow->AvantBras.get()) arm->addForce((kArmLift - aim) * (kArmRecoil * k));
  if (platform::RigidBody* hand = crossbow->Bras.get()) hand->addForce((aim + kHandLift) * (kHandRecoil * k));
  if (platform::RigidBody* hold = crossbow->AvantBras2.get()) hold->addForce((aim + kHandLift) * (kHoldRecoil * k));
}

void CrossBowShot::moveOwner(core::PlayerDirection& owner, Vec2 offset) {
  for (platform::RigidBody* b : {rb, owner.tete, owner.RelativeCorpsPoint, owner.corpsR})
    if (b) b->movePosition(b->position() + offset);
}

void CrossBowShot::loose(core::PlayerDirection& owner, Vec2 aim) {
  crossbow->CoolDownShoot = 0;
  playOnce(shot);
  if (platform::RigidBody* bolt = bullets.firstFree()) {
    platform::SceneObject& o = bolt->object();
    const platform::Transform& here = transform();
    o.transform().setPose(here.position(), here.rotation());
    o.transform().translate({0.0f, kBoltAhead, 0.0f});
    o.setActive(true);
    bolt->addImpulse(aim * -SpeedBullet);
  }
  if (crossbow->multishot && aim.y < 0.0f)
    moveOwner(owner, Vec2{kLiftSideways * aim.x, -aim.y} * (crossbow->dash * world().fixedStep()));
}

void CrossBowShot::onLateFrame() {
  if (crossbow) crossbow->drawString(transform().position().xy());
}

}  // namespace weapons
