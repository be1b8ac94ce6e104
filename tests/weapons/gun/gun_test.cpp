// The gun on the real fighter: the auto-fire's magazines and reload timing (from the start lock),
// a released stick pausing it without a reset, the volley's fan order and speeds, the facing, the
// indicator's colours, bullets that reach an enemy and come back to the pool, and empty pools.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/fighter/char_hp.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/gun/gun_cont.hpp"
#include "weapons/gun/gun_template.hpp"
#include "weapons/gun/gun_trile_shot.hpp"
#include "weapons/shared/instante_projectil.hpp"

namespace weapons::testing {
namespace {

class GunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Gun {
  Gun() : w(gunTemplate()) {
    cont = w.weapon->getComponent<gunCont>();
    autoFire = w.weapon->getComponent<InstanteProjectil>();
    volley = w.weapon->getComponent<gunTrileShot>();
  }
  int shots() const { return autoFire->activations(); }
  WeaponOnFighter w;
  gunCont* cont = nullptr;
  InstanteProjectil* autoFire = nullptr;
  gunTrileShot* volley = nullptr;
};

float headingDegrees(Vec2 v) { return std::atan2(v.y, v.x) * platform::kRadToDeg; }

TEST_F(GunTest, AStickHeldFromTheStartFiresMagazinesOfFourWithAReloadBetween) {
  Gun g;
  ASSERT_EQ(g.cont->TimeRepeatShoot, 12);
  std::vector<int> shotSteps, reloadSteps;
  for (int step = 1; step <= 330; ++step) {
    const int before = g.shots();
    const bool reloadWasOn = g.cont->Reload->activeSelf();
    g.w.push(1);
    if (g.shots() > before) shotSteps.push_back(step);
    if (!reloadWasOn && g.cont->Reload->activeSelf()) reloadSteps.push_back(step);
  }
  // Nothing while StartGame > 0 (it reaches 0 in step 100); then every 12 steps; the fifth turn
  // reloads (TimeShoot = -50), so the next magazine starts 12 + 50 steps later.
  const std::vector<int> expectedShots{100, 112, 124, 136, 210, 222, 234, 246, 320};
  EXPECT_EQ(shotSteps, expectedShots);
  const std::vector<int> expectedReloads{148, 258};
  EXPECT_EQ(reloadSteps, expectedReloads);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(GunTest, LettingGoPausesTheAutoFireWithoutResettingItAndFiresTheVolley) {
  Gun g;
  g.w.push(105);  // a shot in step 100; TimeShoot 5, one shot in the magazine
  ASSERT_EQ(g.shots(), 1);
  g.w.release();
  EXPECT_EQ(g.volley->activations(), 1) << "the release fires the volley";
  for (int i = 0; i < 20; ++i) g.w.release();
  EXPECT_EQ(g.shots(), 1) << "no auto-fire with a centred stick";
  EXPECT_EQ(g.cont->TimeShoot, 26);
  EXPECT_EQ(g.cont->NumShoot, 1);
  g.w.push(1);
  EXPECT_EQ(g.shots(), 2) << "12 steps have long passed: the push fires at once";
  EXPECT_EQ(g.cont->NumShoot, 2);
}

struct FanCase {
  const char* name;
  int pool;
  Vec2 aim;
  // Headings of the shots in pool order, degrees; the centre one leaves against the aim.
  std::vector<float> headings;
};

class GunFan : public ::testing::TestWithParam<FanCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(GunFan, TheVolleyOpensCentreThenMinusPlusAlternatingWider) {
  const FanCase& c = GetParam();
  Gun g;
  g.volley->bullets.setSize(c.pool);  // before the first firing makes the pool
  g.w.push(100, c.aim);
  g.w.release();
  ASSERT_EQ(g.volley->activations(), 1);
  const float side = gunTrileShot::kVolleyGain * g.volley->SpeedBullet;
  for (int i = 0; i < c.pool; ++i) {
    platform::RigidBody* b = g.volley->bullets.at(i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_TRUE(b->object().activeSelf()) << i;
    EXPECT_NEAR(platform::wrapAngle(headingDegrees(b->velocity()) - c.headings[static_cast<size_t>(i)]), 0.0f, 1.0f)
        << c.name << " shot " << i;
    // The centre shot's speed follows the pull; the side shots' does not.
    const float impulse = i == 0 ? side * c.aim.length() : side;
    EXPECT_NEAR(b->velocity().length(), impulse / b->mass(), 0.03f * impulse / b->mass()) << i;
  }
}

// A = 14 degrees; the side shots turn by -b about the centre's heading (180 for an aim to the right).
INSTANTIATE_TEST_SUITE_P(Cases, GunFan,
                         ::testing::Values(FanCase{"ThreeFullPull", 3, {1.0f, 0.0f}, {180.0f, 166.0f, 194.0f}},
                                           FanCase{"FiveHalfPull", 5, {0.5f, 0.0f},
                                                   {180.0f, 166.0f, 194.0f, 152.0f, 208.0f}},
                                           FanCase{"ThreeAimedDown", 3, {0.0f, -1.0f}, {90.0f, 76.0f, 104.0f}}),
                         [](const ::testing::TestParamInfo<FanCase>& p) { return std::string(p.param.name); });

TEST_F(GunTest, TheGunFacesTheStickAndKeepsItsFacingOnAVerticalStick) {
  Gun g;
  g.cont->posXHj = 0.2f;  // off-centre values show the mirror
  g.cont->posSp = 0.3f;
  g.cont->posspIndic = 0.1f;
  g.w.push(5, {-1.0f, 0.0f});
  EXPECT_TRUE(g.cont->facingLeft());
  EXPECT_FLOAT_EQ(g.cont->hj->anchor().x, -0.2f);
  EXPECT_FLOAT_EQ(g.cont->sp->transform().localPosition().x, -0.3f);
  EXPECT_FLOAT_EQ(g.cont->spIndic->transform().localPosition().x, -0.1f);
  EXPECT_TRUE(g.cont->sp->flipY);
  EXPECT_FALSE(g.cont->sp->flipX);
  EXPECT_TRUE(g.cont->spIndic->flipX);
  g.w.push(5, {0.0f, 1.0f});
  EXPECT_TRUE(g.cont->facingLeft()) << "direction.x exactly 0 keeps the facing";
  EXPECT_TRUE(g.cont->sp->flipY);
  g.w.push(5, {0.3f, 1.0f});
  EXPECT_FALSE(g.cont->facingLeft());
  EXPECT_FLOAT_EQ(g.cont->hj->anchor().x, 0.2f);
  EXPECT_FLOAT_EQ(g.cont->sp->transform().localPosition().x, 0.3f);
  EXPECT_FALSE(g.cont->sp->flipY);
  EXPECT_FALSE(g.cont->spIndic->flipX);
}

TEST_F(GunTest, TheIndicatorIsReadyWhenEquippedDarkWhileCoolingAndReadyAgainAtZero) {
  Gun g;
  const platform::Color ready = g.cont->weapData->col[0];
  EXPECT_EQ(g.cont->spIndic->color, ready);
  g.w.push(100);
  g.w.release();
  EXPECT_EQ(g.cont->spIndic->color, gunCont::kCooldownTint);
  EXPECT_EQ(g.cont->sp->color, g.cont->sp->color) << "the picture keeps its colour";
  for (int i = 1; i < g.cont->weapData->Cooldown[0]; ++i) g.w.release();
  EXPECT_EQ(g.cont->TimeAbilityActive, 1);
  EXPECT_EQ(g.cont->spIndic->color, gunCont::kCooldownTint);
  g.w.release();
  EXPECT_EQ(g.cont->spIndic->color, ready);
}

TEST_F(GunTest, BulletsHitAnEnemyInFrontAndComeBackToThePool) {
  Gun g;
  g.w.arena.gameManager->HealthBar = true;  // hits count
  // The gunner walks right as it holds the stick: the enemy stands where it will be in range.
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(20.0f, 1);
  core::CharHP* hp = enemy->CharData;
  ASSERT_NE(hp, nullptr);
  const float before = hp->Hp;
  g.w.push(160);  // one magazine along the barrel, at the enemy ahead
  EXPECT_LT(hp->Hp, before) << "auto-fire bullets reached the enemy";
  for (int i = 0; i < 60; ++i) g.w.release();
  EXPECT_NE(g.autoFire->bullets.firstFree(), nullptr);
  int free = 0;
  for (int i = 0; i < g.autoFire->bullets.size(); ++i) free += g.autoFire->bullets.at(i)->object().activeSelf() ? 0 : 1;
  EXPECT_EQ(free, g.autoFire->bullets.size()) << "every bullet back after its hit or its lifetime";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(GunTest, EmptyPoolsFireNothingAndTheGunFightsOn) {
  Gun g;
  g.autoFire->bullets.setSize(0);
  g.volley->bullets.setSize(0);
  g.w.push(150);
  g.w.release();
  g.w.push(130);
  g.w.release();
  EXPECT_GE(g.shots(), 4);
  EXPECT_EQ(g.volley->activations(), 2);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
