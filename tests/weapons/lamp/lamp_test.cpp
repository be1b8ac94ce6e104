// The lamp on the real fighter: the draw of the next power from the two others (never a repeat,
// even chances), its colour and the black while cooling; the fire ball and the laser launched from
// the flame along the aim, a shot still in flight taken back and launched again with its velocity
// kept; the glow shown on the lamp.
#include <gtest/gtest.h>

#include <array>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/lamp/lamp_abilities.hpp"
#include "weapons/lamp/lamp_cont.hpp"
#include "weapons/lamp/lamp_template.hpp"

namespace weapons::testing {
namespace {

// Checks the lamp's draw as a plain function with its own random generator, then the whole lamp on
// a fighter. LampCont chooses the next power, tints the lamp and counts the cooldown;
// LampAbilities holds the two shots and the glow. Tests call activePower directly instead of
// playing a release, so the aim has to be in the hub's dirPower beforehand where it matters. The
// parameterised suites reuse the log setup of this fixture.
class LampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// The chances are indexed by power, so the entry at used is the 0.0 one.
struct DrawCase {
  int used;
  std::array<double, 3> chances;
};

class LampDraws : public LampTest, public ::testing::WithParamInterface<DrawCase> {};

// The fixed seed makes the counts repeatable. Over 6000 draws the tolerance of 0.025 is 150 draws,
// so an even chance must land between 2850 and 3150.
TEST_P(LampDraws, TheNextPowerIsOneOfTheOtherTwoEvenly) {
  const DrawCase c = GetParam();
  platform::Random random(3);
  std::array<int, 3> counts{};
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    const int next = LampCont::nextPower(c.used, random);
    ASSERT_GE(next, 0);
    ASSERT_LT(next, 3);
    ++counts[static_cast<size_t>(next)];
  }
  for (size_t p = 0; p < 3; ++p) EXPECT_NEAR(counts[p] / double(kDraws), c.chances[p], 0.025) << "power " << p;
  platform::Random other(1);
  // A used power outside 0 to 2 has no successor and gives -1.
  EXPECT_EQ(LampCont::nextPower(4, other), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, LampDraws,
                         ::testing::Values(DrawCase{2, {0.5, 0.5, 0.0}}, DrawCase{1, {0.5, 0.0, 0.5}},
                                           DrawCase{0, {0.0, 0.5, 0.5}}));

// The five steps in the constructor let the lamp settle on a first power before a test reads it.
struct Lamp {
  Lamp() : w(lampTemplate()) {
    cont = w.weapon->getComponent<LampCont>();
    power = w.weapon->getComponentInChildren<LampAbilities>(true);
    w.push(5);
  }
  WeaponOnFighter w;
  LampCont* cont = nullptr;
  LampAbilities* power = nullptr;
};

TEST_F(LampTest, TheSamePowerNeverComesTwiceInARowOverManyCooldowns) {
  // Seeded before the lamp is built, because its constructor already runs steps that can draw.
  platform::random().setSeed(5);
  Lamp l;
  EXPECT_EQ(l.cont->sp->color, l.cont->colSch->Colors[static_cast<size_t>(l.cont->AbilityActive)]);
  for (int round = 0; round < 8; ++round) {
    const int used = l.cont->AbilityActive;
    l.cont->activePower(used, 0);
    EXPECT_EQ(l.cont->sp->color, LampCont::kCoolingTint);
    // Runs exactly the cooldown of the power just used; its last step must already bring the new
    // power and colour.
    for (int i = 0; i < l.cont->weapData->cooldown(used); ++i) l.w.step({}, false);
    ASSERT_EQ(l.cont->TimeAbilityActive, 0);
    EXPECT_NE(l.cont->AbilityActive, used) << round;
    EXPECT_EQ(l.cont->sp->color, l.cont->colSch->Colors[static_cast<size_t>(l.cont->AbilityActive)]);
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

// Variant 0 fires bullet 0 and variant 2 fires bullet 1; variant 1 is the glow and has no shot.
struct ShotCase {
  int variant;
  int bullet;  // its entry in bullets
};

class LampShots : public LampTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(LampShots, AShotLeavesTheFlameAlongTheAimAndARefireKeepsItsSpeed) {
  const ShotCase c = GetParam();
  Lamp l;
  l.w.hub->dirPower = {1.0f, 0.0f};
  l.cont->activePower(c.variant, 0);
  platform::RigidBody* shot = l.power->bullets[static_cast<size_t>(c.bullet)].get();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->object().activeSelf());
  // 1 - bullet picks the other shot, which must stay off.
  EXPECT_FALSE(l.power->bullets[static_cast<size_t>(1 - c.bullet)]->object().activeSelf());
  EXPECT_LT(Vec2::distance(shot->position(), l.power->transform().position().xy()), 1e-3f);
  // The aim is {1, 0}, so x alone carries the launch speed.
  const float speed = shot->velocity().x;
  EXPECT_GT(speed, 10.0f);
  l.w.step({}, false);
  l.w.step({}, false);
  // Read right before firing again, since two steps of flight may have changed the speed.
  const Vec2 flying = shot->velocity();
  l.cont->activePower(c.variant, 0);  // again while it flies
  EXPECT_LT(Vec2::distance(shot->position(), l.power->transform().position().xy()), 1e-3f);
  // The new launch adds to the speed the shot still had: a launch of 20 on a shot flying at 19
  // gives about 39.
  EXPECT_NEAR(shot->velocity().x, flying.x + speed, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Variants, LampShots, ::testing::Values(ShotCase{0, 0}, ShotCase{2, 1}));

TEST_F(LampTest, TheGlowLightsOnTheLamp) {
  Lamp l;
  l.cont->activePower(1, 0);
  platform::SceneObject* glow = l.power->obj[0].get();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_FALSE(l.power->bullets[0]->object().activeSelf());
  EXPECT_LT(Vec2::distance(glow->transform().position().xy(), l.power->transform().position().xy()), 1e-3f);
  for (int i = 0; i < 40; ++i) l.w.step({}, false);
  EXPECT_FALSE(glow->activeSelf());  // it goes out by itself
}

}  // namespace
}  // namespace weapons::testing
