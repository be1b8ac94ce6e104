// The laser sword on the real fighter: the ready power and its light, a stick that does nothing
// during the cooldown, the two shots (their projectile, direction and re-launch), and the throw:
// no catch in its first 20 steps nor beyond 5 m, the catch back on the hinge, the tear-out of a
// stuck sword, and a throw that ends when its owner goes down.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/laser_sword/laser_sword_template.hpp"
#include "weapons/laser_sword/lasersword_abilities.hpp"
#include "weapons/laser_sword/lasersword_cont.hpp"
#include "weapons/laser_sword/lasersword_launch.hpp"

namespace weapons::testing {
namespace {

// Flies, fires and throws a laser sword in a fighter's hand, one simulation step at a time, and
// checks what its controller, shots and throw leave behind. LaserSword builds the armed fighter
// and fetches the components; its fire() holds the stick out and lets go, and that letting go is
// what fires. From there push() and release() advance the world with the stick out or at rest.
// Tests skip a cooldown by writing TimeAbilityActive, and pick the power by writing AbilityActive
// just before the release. Shots and catch distances run as tables of cases.
class LaserSwordTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct LaserSword {
  LaserSword() : w(laserSwordTemplate()) {
    cont = w.weapon->getComponent<LaserswordCont>();
    launch = w.weapon->getComponent<LaserswordLaunch>();
  }
  // Held out through the start lock, then power `power` made the ready one and let go.
  void fire(int power, Vec2 aim = kPushed) {
    w.push(100, aim);
    // Written after the push, so no draw made during those 100 steps can replace it before the
    // release fires.
    cont->AbilityActive = power;
    w.release();
  }
  int lightsOn() const {
    int n = 0;
    for (platform::SceneObject* i : cont->Indic) n += i->activeSelf() ? 1 : 0;
    return n;
  }
  bool lightOn(int power) const { return cont->Indic[static_cast<size_t>(power)]->activeSelf(); }
  platform::RigidBody* hand() const { return w.hub->mainsR[0]; }
  platform::RigidBody* sword() const { return cont->Rb; }
  WeaponOnFighter w;
  LaserswordCont* cont = nullptr;
  LaserswordLaunch* launch = nullptr;
};

TEST_F(LaserSwordTest, OneLightShowsTheReadyPowerAndAllGoOutWhileCooling) {
  LaserSword g;
  g.w.release();
  ASSERT_GE(g.cont->AbilityActive, 0);
  ASSERT_LT(g.cont->AbilityActive, 3);
  EXPECT_EQ(g.lightsOn(), 1);
  EXPECT_TRUE(g.lightOn(g.cont->AbilityActive));
  g.fire(0);
  EXPECT_EQ(g.lightsOn(), 0);
  EXPECT_EQ(g.cont->sp->color, LaserswordCont::kCooldownTint);
  // Counting from 1 gives one step less than the cooldown: with a cooldown of 100 the lights are
  // still out after 99 steps, and the release below is the hundredth.
  for (int i = 1; i < g.cont->weapData->Cooldown[0]; ++i) g.w.release();
  EXPECT_EQ(g.lightsOn(), 0);
  g.w.release();  // the cooldown reaches 0: a new draw
  EXPECT_EQ(g.lightsOn(), 1);
  EXPECT_TRUE(g.lightOn(g.cont->AbilityActive));
}

TEST_F(LaserSwordTest, DuringTheCooldownTheStickNeitherArmsNorPushesTheSword) {
  LaserSword g;
  g.fire(0);
  g.w.push(30, {0.0f, 1.0f});
  EXPECT_FALSE(g.cont->AbilityEnabled);
  // Height is taken relative to the hand, because the arm moves with the stick too; what remains
  // is how far the blade itself is lifted.
  const float risenCooling = g.sword()->worldCenterOfMass().y - g.hand()->position().y;
  // Only the cooldown is cleared; the same 30 steps of the same push follow, so the extra height
  // comes from the weapon being ready.
  g.cont->TimeAbilityActive = 0;
  g.w.push(30, {0.0f, 1.0f});
  EXPECT_TRUE(g.cont->AbilityEnabled);
  const float risenReady = g.sword()->worldCenterOfMass().y - g.hand()->position().y;
  EXPECT_GT(risenReady, risenCooling + 0.3f) << "ready, the force lifts the blade above the hand";
}

struct ShotCase {
  const char* name;
  int power;
  Vec2 aim;
};

class LaserSwordShot : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(LaserSwordShot, ThePowerFiresItsOwnProjectileAlongTheAimAndRelaunchesItInFlight) {
  const ShotCase& c = GetParam();
  LaserSword g;
  auto* shot = dynamic_cast<LaserswordAbilities*>(g.cont->Abilities[static_cast<size_t>(c.power)]);
  ASSERT_NE(shot, nullptr);
  g.fire(c.power, c.aim);
  ASSERT_EQ(shot->activations(), 1);
  ASSERT_EQ(shot->bullets.size(), 2u) << "one projectile per template entry";
  platform::RigidBody* mine = shot->bullets[static_cast<size_t>(c.power)].get();
  // Only powers 0 and 1 appear in the cases, so 1 - power is the other shot; a power of 2 would
  // index out of range here.
  platform::RigidBody* other = shot->bullets[static_cast<size_t>(1 - c.power)].get();
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->object().activeSelf());
  EXPECT_FALSE(other->object().activeSelf());
  const Vec2 v = mine->velocity();
  // An impulse divided by the mass is the speed gained, and the impulse scales with the stick: the
  // half push of BoltHalfLeft must give 0.5 x speedLaunch / mass.
  const float speed = shot->speedLaunch * c.aim.length() / mine->mass();
  EXPECT_NEAR(v.length(), speed, 0.05f * speed);
  // The dot product is |v| x |aim| x the cosine of the angle between them, so 0.95 allows about 18
  // degrees off the aim.
  EXPECT_GT(v.x * c.aim.x + v.y * c.aim.y, 0.95f * v.length() * c.aim.length()) << "along the stick";
  // Fired again while it still flies: taken back to the tip, the new impulse adds to its speed.
  g.cont->TimeAbilityActive = 0;
  // With the cooldown cleared, two steps of push arm the power again; the long hold in fire() is
  // there for the start lock.
  g.w.push(2, c.aim);
  g.cont->AbilityActive = c.power;
  // Read right before the release, so the difference below holds that single step's impulse and
  // not the speed left from the first shot.
  const Vec2 before = mine->velocity();
  g.w.release();
  EXPECT_EQ(shot->activations(), 2);
  EXPECT_NEAR((mine->velocity() - before).length(), speed, 0.1f * speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaserSwordShot,
                         ::testing::Values(ShotCase{"WaveRight", 0, {1.0f, 0.0f}}, ShotCase{"BoltUp", 1, {0.0f, 1.0f}},
                                           ShotCase{"BoltHalfLeft", 1, {-0.5f, 0.0f}}),
                         [](const ::testing::TestParamInfo<ShotCase>& p) { return std::string(p.param.name); });

TEST_F(LaserSwordTest, AThrowLeavesTheHandAndComesBackOnTheHingeAfterTwentyStepsWithinFiveMetres) {
  LaserSword g;
  g.fire(2, {1.0f, 0.3f});
  ASSERT_EQ(g.launch->activations(), 1);
  EXPECT_TRUE(g.launch->flying());
  EXPECT_TRUE(g.launch->telep->enabled());
  EXPECT_FLOAT_EQ(g.sword()->gravityScale(), 0.0f);
  int caughtAt = -1;
  // The 400 steps are a ceiling: if the sword never returns, caughtAt stays -1 and the assertion
  // after the loop fails instead of the test hanging.
  for (int i = 1; i <= 400 && caughtAt < 0; ++i) {
    g.w.release();
    if (!g.launch->flying()) caughtAt = i;
  }
  ASSERT_GT(caughtAt, 20) << "the pull brought it back";
  EXPECT_LT(g.cont->Distance, LaserswordLaunch::kCatchWithin);
  EXPECT_FALSE(g.launch->enabled());
  EXPECT_FALSE(g.launch->telep->enabled());
  EXPECT_FLOAT_EQ(g.sword()->gravityScale(), LaserswordLaunch::kCaughtGravity);
  EXPECT_LT((g.sword()->position() - g.hand()->position()).length(), 0.5f);
}

struct CatchCase {
  const char* name;
  float heldAt;  // the sword held this far from the hand each step, metres
  int steps;
  bool caught;   // by the end
  int earliest;  // no catch before this step
};

class LaserSwordCatch : public ::testing::TestWithParam<CatchCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(LaserSwordCatch, TheCatchWaitsTwentyStepsAndFiveMetres) {
  const CatchCase& c = GetParam();
  LaserSword g;
  g.fire(2);
  int caughtAt = -1;
  for (int i = 1; i <= c.steps && caughtAt < 0; ++i) {
    // Pinning place and speed before each step cancels the pull of the step before, so the step
    // count and the distance alone decide the catch.
    g.sword()->setPosition(g.hand()->position() + Vec2{c.heldAt, 0.0f});
    g.sword()->setVelocity({});
    g.w.release();
    if (!g.launch->flying()) caughtAt = i;
  }
  EXPECT_EQ(caughtAt >= 0, c.caught) << c.name;
  if (c.caught) {
    EXPECT_EQ(caughtAt, c.earliest) << c.name;
  } else {
    // The pull must gain about 0.01 a step: after 120 steps it has to be above 1.2 - 0.02 = 1.18.
    EXPECT_GT(g.launch->returnSpeed, 0.01f * static_cast<float>(c.steps) - 0.02f) << "the pull keeps rising";
  }
}

// TimeLaunched counts from 1 in the first step after the throw: a catch needs it above 20.
INSTANTIATE_TEST_SUITE_P(Cases, LaserSwordCatch,
                         ::testing::Values(CatchCase{"CloseIsCaughtInStep21", 1.0f, 60, true, 21},
                                           CatchCase{"JustInside", 4.8f, 60, true, 21},
                                           CatchCase{"FiveMetresIsNot", 5.05f, 120, false, 0},
                                           CatchCase{"FarIsNot", 8.0f, 120, false, 0}),
                         [](const ::testing::TestParamInfo<CatchCase>& p) { return std::string(p.param.name); });

TEST_F(LaserSwordTest, ASwordStuckInABodyIsTornOutTowardsTheHand) {
  LaserSword g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(12.0f, 1);
  g.fire(2);
  platform::Collider* part = nullptr;
  // There is no break, so the last matching collider wins; any body part serves, as the test needs
  // just a place to stick.
  for (platform::Collider* col : enemy->object().getComponentsInChildren<platform::Collider>(true))
    if (core::layers::isBodyLayer(col->object().layer())) part = col;
  ASSERT_NE(part, nullptr);
  platform::Contact touch;
  touch.other = part;
  // Handed over with no step between them, so the counter is not run down meanwhile: 11 x 5 = 55.
  for (int i = 0; i < 11; ++i) g.launch->onContactBegin(touch);
  EXPECT_TRUE(g.launch->Contact);
  EXPECT_EQ(g.launch->numCont, 55) << "5 a contact";
  EXPECT_LT((g.sword()->position() - part->object().transform().position().xy()).length(), 0.01f)
      << "stuck where the first contact struck";
  const Vec2 before = g.sword()->velocity();
  g.launch->returnSpeed = 2.0f;
  g.w.release();  // 55 before the decrement: the tear impulse (hand - sword) x 2 x 5
  const Vec2 toHand = g.hand()->position() - g.sword()->position();
  const Vec2 change = g.sword()->velocity() - before;
  EXPECT_GT(change.x * toHand.x + change.y * toHand.y, 0.0f);
  EXPECT_GT(change.length(), 20.0f);
}

TEST_F(LaserSwordTest, AThrowEndsWhenItsOwnerGoesDown) {
  LaserSword g;
  g.fire(2);
  g.w.push(5);
  ASSERT_TRUE(g.launch->enabled());
  g.cont->setEnabled(false);  // what the fighter's death does to its weapon
  g.w.release();
  EXPECT_FALSE(g.launch->enabled()) << "no throw pulls on for ever";
  EXPECT_FALSE(g.launch->telep->enabled());
  EXPECT_FLOAT_EQ(g.sword()->gravityScale(), LaserswordLaunch::kCaughtGravity) << "the sword drops";
  // The pull grows during a live throw, so a value unchanged after 50 more steps shows that the
  // throw no longer runs.
  const float pull = g.launch->returnSpeed;
  g.w.push(50);
  EXPECT_FLOAT_EQ(g.launch->returnSpeed, pull);
}

}  // namespace
}  // namespace weapons::testing
