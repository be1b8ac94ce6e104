// The double axe as a scene carries it, on the real fighter: the rage strike's timeline read from
// the right on-screen stick, the next-power rule (never the wind twice), the homing throw and its
// catch, the gust's timeline, and an axe whose steering is not read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "core/weapon_base/collision_weapon.hpp"
#include "platform/input/input.hpp"
#include "platform/input/joystick.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/double_axe/double_axe.hpp"
#include "weapons/double_axe/double_axe_rig.hpp"

namespace weapons::testing {
namespace {

using platform::Vec2;

constexpr Vec2 kStickPress{1000.0f, 300.0f};  // on the right half of a 1280 x 720 screen
constexpr float kTravel = 86.4f;              // full knob travel in pixels

class DoubleAxeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::random().setSeed(3);
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Rig {
  explicit Rig(bool computer = false) {
    platform::World& w = arena.harness.world();
    stick = w.createObject("RightStick")->addComponent<platform::Joystick>(platform::JoystickDefinition::right());
    hub = arena.spawnFighter(0.0f, 0);
    hub->AI = computer;
    axe = rigDoubleAxe(*hub, 0, stick);
  }
  void step() { arena.harness.steps(1); }
  // The real right stick pushed right, held for `frames`, then let go (the release frame included).
  void pushAndLetGo(int frames) {
    platform::ScriptedInput& s = arena.harness.input().script();
    s.press(1, kStickPress);
    s.move(1, kStickPress + Vec2{kTravel, 0.0f}, 1);
    s.release(1, kStickPress + Vec2{kTravel, 0.0f}, frames);
    for (int i = 0; i < frames; ++i) step();
  }
  // A computer owner's stick: held out for `frames`, then centred for one step.
  void aiPushAndCentre(int frames) {
    hub->direction = {1.0f, 0.0f};
    for (int i = 0; i < frames; ++i) step();
    hub->direction = {};
    step();
  }
  core::testing::FighterArena arena;
  platform::Joystick* stick = nullptr;
  core::PlayerDirection* hub = nullptr;
  DoubleAxe* axe = nullptr;
};

TEST_F(DoubleAxeTest, TheRageStrikeWindsUpThenStrikesAlongTheRightStickAndFlashes) {
  Rig r;
  r.step();
  r.axe->PowerChoice = 1;
  r.pushAndLetGo(120);  // armed after step 101, let go in the last frame
  // The release may land one frame later than the script's: step until it fires.
  for (int i = 0; i < 3 && !r.axe->rage; ++i) r.step();
  ASSERT_TRUE(r.axe->rage) << "the release fired the rage";
  EXPECT_EQ(r.axe->Cooldown, 150.0f);
  EXPECT_NEAR(r.axe->Powerhit.x, 0.5f, 1e-4f) << "twice the stick's vector (a quarter at full travel)";
  EXPECT_NEAR(r.axe->Powerhit.y, 0.0f, 1e-4f);
  EXPECT_EQ(r.axe->IndicColor->color, (platform::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "white while cooling";

  // From the firing step (Cooldown 150): wind-up at 150 and 149 pulls the head against the aim,
  // 148 rests, 147 to 129 strike along it, 128 flashes and ends.
  const float before = r.axe->rbSword->velocity().x;
  r.step();  // 149
  const float woundUp = r.axe->rbSword->velocity().x;
  EXPECT_LT(woundUp, before - 1.0f);
  r.step();  // 148
  float fastest = woundUp;
  for (int c = 147; c >= 129; --c) {
    r.step();
    ASSERT_TRUE(r.axe->rage) << c;
    ASSERT_FALSE(r.axe->axePunch->activeSelf()) << c;
    fastest = std::max(fastest, r.axe->rbSword->velocity().x);
  }
  EXPECT_GT(fastest, 5.0f) << "the strike drives the head along the aim";
  r.step();  // 128
  EXPECT_EQ(r.axe->Cooldown, 128.0f);
  EXPECT_FALSE(r.axe->rage);
  EXPECT_TRUE(r.axe->axePunch->activeSelf());
  const Vec2 flash = r.axe->axePunch->transform().position().xy();
  EXPECT_NEAR(flash.x, r.axe->transform().position().x, 0.5f);
  for (int i = 0; i < 200; ++i) r.step();
  EXPECT_TRUE(std::isfinite(r.axe->rbSword->position().x));
  EXPECT_EQ(r.axe->IndicColor->color, DoubleAxe::powerColour(r.axe->PowerChoice)) << "ready: the next power's colour";
}

TEST_F(DoubleAxeTest, AfterTheWindTheNextPowerIsNeverTheWind) {
  struct Case {
    int fired;
    std::set<int> possible;
  };
  const Case cases[] = {{0, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fired);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
      platform::random().setSeed(seed);
      Rig r(true);
      r.step();
      r.axe->PowerChoice = c.fired;
      r.aiPushAndCentre(105);
      ASSERT_EQ(r.axe->Cooldown, c.fired == 0 ? 50.0f : c.fired == 1 ? 150.0f : 250.0f);
      seen.insert(r.axe->PowerChoice);
    }
    EXPECT_EQ(seen, c.possible);
  }
}

TEST_F(DoubleAxeTest, TheThrowHitsHarderHomesBackAndIsCaughtWithItsDamageRestored) {
  Rig r(true);
  r.step();
  r.axe->PowerChoice = 0;
  r.aiPushAndCentre(105);
  ASSERT_TRUE(r.axe->Throw);
  EXPECT_FALSE(r.axe->jointArme->enabled()) << "let go of the hand";
  EXPECT_FLOAT_EQ(r.axe->lameChar->DAMAGE, 0.155f);
  EXPECT_FLOAT_EQ(r.axe->Manche->getComponent<core::CollisionWeapon>()->DAMAGE, 0.085f);
  EXPECT_EQ(r.axe->Cooldown, 50.0f);

  int caughtAt = -1, firstHoming = -1;
  float farthest = 0.0f;
  for (int i = 1; i <= 400 && caughtAt < 0; ++i) {
    r.step();
    if (r.axe->Throw) {
      EXPECT_EQ(r.axe->Cooldown, 50.0f) << "held while the axe flies";
      if (r.axe->Return && firstHoming < 0) firstHoming = i;
      const Vec2 gap = r.axe->transform().position().xy() - r.hub->mainsR[0]->position();
      farthest = std::max(farthest, gap.length());
    } else {
      caughtAt = i;
    }
  }
  ASSERT_GT(caughtAt, 0) << "caught";
  EXPECT_NEAR(firstHoming, 25, 1) << "homing from 0.5 s after the throw";
  EXPECT_GT(farthest, 4.0f) << "it flew away first";
  EXPECT_FALSE(r.axe->electricChocWave->enabled()) << "no shock area after the catch";
  for (int i = 0; i < 3; ++i) r.step();  // re-armed 0.02 s after the catch
  EXPECT_TRUE(r.axe->object().activeSelf());
  EXPECT_TRUE(r.axe->Manche->activeSelf());
  EXPECT_TRUE(r.axe->jointArme->enabled());
  EXPECT_FLOAT_EQ(r.axe->lameChar->DAMAGE, 0.04f);
  EXPECT_FLOAT_EQ(r.axe->Manche->getComponent<core::CollisionWeapon>()->DAMAGE, 0.0075f);
  const Vec2 gap = r.axe->transform().position().xy() - r.hub->mainsR[0]->position();
  EXPECT_LT(gap.length(), 4.0f) << "back at the hand";
}

TEST_F(DoubleAxeTest, TheGustBlowsFrom56StepsAfterFiringUntil240) {
  Rig r(true);
  r.step();
  r.axe->PowerChoice = 2;
  r.aiPushAndCentre(105);
  ASSERT_TRUE(r.axe->Wind);
  ASSERT_TRUE(r.axe->Vent->activeSelf());
  int firstBlow = -1, lastBlow = -1;
  float strongest = 0.0f;
  for (int i = 1; i <= 260; ++i) {
    r.step();
    const float m = r.axe->WindParam->forceMagnitude();
    if (m != 0.0f) {
      if (firstBlow < 0) firstBlow = i;
      lastBlow = i;
      strongest = std::min(strongest, m);
    }
  }
  // windPower falls from Cooldown 234 (16 steps after firing) and blows below -40; it ends at 10.
  EXPECT_EQ(firstBlow, 56);
  EXPECT_EQ(lastBlow, 239);
  EXPECT_FALSE(r.axe->Wind);
  EXPECT_NEAR(strongest, -224.0f / 7.0f, 1e-3f);
}

TEST_F(DoubleAxeTest, WithoutItsSteeringReadTheAxeNeverFires) {
  Rig r(true);
  r.axe->PlayerOneOrTwo = false;
  r.step();
  r.aiPushAndCentre(200);
  for (int i = 0; i < 50; ++i) r.step();
  EXPECT_FALSE(r.axe->Throw || r.axe->rage || r.axe->Wind);
  EXPECT_GT(r.axe->Cooldown, -1.0e6f);
  EXPECT_LE(r.axe->Cooldown, 0.0f);
}

}  // namespace
}  // namespace weapons::testing
