// The circular saw on the real fighter: the motor's sense by the stick, the colours, the growth and
// its undoing, the balance switched off by a steep downward aim (45 and 135 degrees excluded; the
// aims stay above the stick's own limp switch at y -0.75), and
// the ride along the ground (40 steps, 47 for a second touch, ended by a clash).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/circular_saw/circular_saw_cont.hpp"
#include "weapons/circular_saw/circular_saw_grow.hpp"
#include "weapons/circular_saw/circular_saw_template.hpp"
#include "weapons/sword/sword_template.hpp"

namespace weapons::testing {
namespace {

// Equips a fighter with the saw and checks the state that its controller and its growth power
// leave behind. The tests work through Saw, which steps the fighter with the stick pushed or
// released and hands made-up contacts straight to the power, so a touch needs no real collision.
// The order matters: a push and then a release starts the power, and only then does a ground touch
// start a ride. The steep-aim rule is tested on bare vectors first and, for some aims, again on
// the fighter.
class CircularSawTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Saw {
  Saw() : w(circularSawTemplate()) {
    cont = w.weapon->getComponent<CircularSawCont>();
    grow = w.weapon->getComponent<CircularSawGrow>();
  }
  // Letting go is what starts the power, so the aim held during the push is the one it works with.
  void fire(Vec2 aim = kPushed) {
    w.push(100, aim);
    w.release();
  }
  // A reference has to bind to something, so with no tagged collider the saw's own one is
  // returned, and touching that would not count as touching the ground.
  platform::Collider& ground() {
    for (platform::Collider* c : w.arena.harness.world().findObjectsOfType<platform::Collider>(true))
      if (c->object().tag == core::settings::kTagGround) return *c;
    return *w.weapon->getComponent<platform::Collider>();
  }
  // Calls the power's handler directly. Only the other collider and the normal are filled in; the
  // default normal is that of flat ground.
  void touch(platform::Collider& other, Vec2 normal = {0.0f, 1.0f}) {
    platform::Contact c;
    c.other = &other;
    c.normal = normal;
    grow->onContactBegin(c);
  }
  // Both parts must be enabled, so false means that at least one is off, not that both are.
  bool balanceOn() const { return w.hub->corps[0]->enabled() && w.hub->corps[1]->enabled(); }
  WeaponOnFighter w;
  CircularSawCont* cont = nullptr;
  CircularSawGrow* grow = nullptr;
};

TEST_F(CircularSawTest, TheMotorTurnsWithTheStickAndKeepsItsSenseOnAVerticalStick) {
  Saw g;
  g.w.push(3, {-1.0f, 0.0f});
  EXPECT_FLOAT_EQ(g.cont->hjRot->motorSpeed(), -CircularSawCont::kMotorSpeed);
  EXPECT_FALSE(g.cont->sp->flipX);
  g.w.push(3, {0.1f, 1.0f});
  EXPECT_FLOAT_EQ(g.cont->hjRot->motorSpeed(), -CircularSawCont::kMotorSpeed) << "|x| <= 0.1 keeps it";
  // Just past the edge of the dead band, 0.11 reverses the motor and mirrors the sprite. The push
  // to -0.1 further down tries the same edge from the other side.
  g.w.push(3, {0.11f, 1.0f});
  EXPECT_FLOAT_EQ(g.cont->hjRot->motorSpeed(), CircularSawCont::kMotorSpeed);
  EXPECT_TRUE(g.cont->sp->flipX);
  g.w.push(3, {-0.1f, -1.0f});
  EXPECT_FLOAT_EQ(g.cont->hjRot->motorSpeed(), CircularSawCont::kMotorSpeed);
}

TEST_F(CircularSawTest, ThePowerGrowsTheBladeOnThePoweredLayerAndUndoesItAtTheEnd) {
  Saw g;
  // A release with no push before it starts nothing: the activation count after fire() is still 1.
  // It gives the controller a step in which to show its ready colours.
  g.w.release();
  EXPECT_EQ(g.cont->sp->color, CircularSawCont::kReadyBlade);
  EXPECT_EQ(g.cont->spManche->color, CircularSawCont::kReadyHandle);
  g.fire();
  ASSERT_EQ(g.grow->activations(), 1);
  EXPECT_EQ(g.cont->sp->color, CircularSawCont::kPoweredBlade);
  EXPECT_EQ(g.cont->spManche->color, CircularSawCont::kCoolingHandle);
  EXPECT_EQ(g.w.weapon->layer(), core::layers::kPowered[0]);
  EXPECT_FLOAT_EQ(g.grow->cc->radius(), CircularSawGrow::kGrownRadius);
  EXPECT_FLOAT_EQ(g.cont->Rb->transform().localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(g.cont->scie[0]->transform().localScale().y, 1.2f);
  // The world scale is read here because growth inherited from a parent would not show in the
  // handle's local scale.
  EXPECT_FLOAT_EQ(g.cont->rbManche->transform().lossyScale().x, 1.0f) << "the handle does not grow";
  for (int i = 0; i < g.cont->weapData->ActiveDuration[0]; ++i) g.w.release();
  EXPECT_FALSE(g.grow->enabled());
  EXPECT_EQ(g.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_FLOAT_EQ(g.grow->cc->radius(), CircularSawGrow::kRestRadius);
  EXPECT_NEAR(g.cont->Rb->transform().localScale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(g.cont->scie[0]->transform().localScale().y, 1.0f, 1e-5f);
  EXPECT_EQ(g.cont->sp->color, CircularSawGrow::kSpentBlade);
  EXPECT_TRUE(g.balanceOn());
}

// Angles grow clockwise from +x: straight down is 90 and an aim up to the right is -60. The
// balance goes off strictly between 45 and 135.
struct AimCase {
  const char* name;
  Vec2 aim;
  float degreesBelow;  // the aim's angle below the horizontal, measured from +x
  bool balanceOff;
  bool inScene;        // also fired on the fighter (a downward blade that bites the ground also
                       // switches the balance off, so the boundaries are shown on the rule alone)
};

class CircularSawAim : public ::testing::TestWithParam<AimCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(CircularSawAim, OnlyAnAimWithin45DegreesOfStraightDownSwitchesTheBalanceOff) {
  const AimCase& c = GetParam();
  EXPECT_NEAR(CircularSawGrow::signedAngleToRight(c.aim), c.degreesBelow, 0.01f);
  EXPECT_EQ(CircularSawGrow::steeplyDown(c.aim), c.balanceOff) << c.name;
  if (!c.inScene) return;
  Saw g;
  g.fire(c.aim);
  EXPECT_EQ(!g.balanceOn(), c.balanceOff) << c.name;
}

// The 45/46 and 134/135 pairs pin each limit to within one degree. The 46-degree aim is (cos 46,
// -sin 46) = (0.694658, -0.719340).
INSTANTIATE_TEST_SUITE_P(Cases, CircularSawAim,
                         ::testing::Values(AimCase{"Level", {1.0f, 0.0f}, 0.0f, false, true},
                                           AimCase{"At45", {0.5f, -0.5f}, 45.0f, false, false},
                                           AimCase{"At46", {0.694658f, -0.719340f}, 46.0f, true, false},
                                           AimCase{"StraightDown", {0.0f, -0.7f}, 90.0f, true, true},
                                           AimCase{"At134", {-0.694658f, -0.719340f}, 134.0f, true, false},
                                           AimCase{"At135", {-0.5f, -0.5f}, 135.0f, false, false},
                                           AimCase{"Up", {0.5f, 0.866025f}, -60.0f, false, true}),
                         [](const ::testing::TestParamInfo<AimCase>& p) { return std::string(p.param.name); });

TEST_F(CircularSawTest, ATouchOfTheGroundRidesFortyStepsAndASecondOneStepLaterFortySeven) {
  Saw g;
  g.fire({1.0f, 0.0f});
  g.touch(g.ground(), {0.0f, 1.0f});
  EXPECT_EQ(g.cont->secondControl, 40);
  EXPECT_FALSE(g.balanceOn());
  // Ground normal up: the ride runs along the surface, towards the aim (+x).
  EXPECT_NEAR(g.grow->dirParal.x, 0.8f, 1e-5f);
  EXPECT_NEAR(g.grow->dirParal.y, 0.0f, 1e-5f);
  // The perpendicular points into the surface, opposite to the contact normal (0, 1).
  EXPECT_FLOAT_EQ(g.grow->dirPerp.y, -1.0f);
  // This step takes the ride from 40 to 39 and drives the torso. The set speed is 30 x 0.8 = 24;
  // asking for more than 10 leaves room for what the physics takes off within the step.
  g.w.release();
  EXPECT_EQ(g.cont->secondControl, 39);
  EXPECT_GT(g.w.hub->corpsR->velocity().x, 10.0f) << "the torso is set off at 30 x 0.8 along the ground";
  // Part of the remaining ride carries over: 39 / 5 is 7 in whole numbers, and 7 + 40 = 47.
  g.touch(g.ground(), {0.0f, 1.0f});
  EXPECT_EQ(g.cont->secondControl, 47) << "39 / 5 + 40";
}

TEST_F(CircularSawTest, TheRideFollowsTheSideNearerTheAimAndAClashEndsIt) {
  Saw g;
  g.fire({-1.0f, 0.0f});
  g.touch(g.ground(), {0.0f, 1.0f});
  EXPECT_NEAR(g.grow->dirParal.x, -0.8f, 1e-5f) << "reversed towards the aim";
  // Without a normal there is no direction along the surface. The result must be exactly zero,
  // neither the -0.8 of the touch before nor a NaN.
  g.touch(g.ground(), {0.0f, 0.0f});  // a normal of zero length: no ride direction
  EXPECT_EQ(g.grow->dirParal, Vec2{});
  // A clash needs a weapon that belongs to another fighter, so a sword is set up in the hand of an
  // enemy on team 1. The enemy stands 10 m off, which leaves the contact handed in below as the
  // clash under test.
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(10.0f, 1);
  platform::SceneObject* sword = g.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
  sword->getComponent<core::WEAPON_CLASS>()->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
  g.touch(*sword->getComponent<platform::Collider>());
  EXPECT_EQ(g.cont->secondControl, 0);
  EXPECT_EQ(g.cont->unable, 10);
}

// touch() calls the handler whether or not the power is enabled, so the handler itself has to
// ignore the ground here.
TEST_F(CircularSawTest, TheGroundDoesNothingWhileThePowerIsOff) {
  Saw g;
  g.touch(g.ground());
  EXPECT_EQ(g.cont->secondControl, 0);
  EXPECT_TRUE(g.balanceOn());
}

}  // namespace
}  // namespace weapons::testing
