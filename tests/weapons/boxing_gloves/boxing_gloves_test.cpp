// The boxing gloves on the real fighter: both hands needed, power 0 ready at the cooldown's end and
// power 1 only 150 steps later (with their colours), the dash's rush and its two punches, and the
// flurry: stunned arms, gloves taking turns, hits that knock away and make the owner recoil, both
// hinges back on at the end.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/boxing_gloves/boxing_cont.hpp"
#include "weapons/boxing_gloves/boxing_dash.hpp"
#include "weapons/boxing_gloves/boxing_gloves_template.hpp"
#include "weapons/boxing_gloves/claw_muli_attack.hpp"
#include "weapons/boxing_gloves/multi_hit_col.hpp"

namespace weapons::testing {
namespace {

class BoxingGlovesTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Gloves {
  Gloves() : w(boxingGlovesTemplate()) {
    cont = w.weapon->getComponent<BoxingCont>();
    dash = w.weapon->getComponent<BoxingDash>();
    flurry = w.weapon->getComponent<clawMuliAttack>();
  }
  WeaponOnFighter w;
  BoxingCont* cont = nullptr;
  BoxingDash* dash = nullptr;
  clawMuliAttack* flurry = nullptr;
};

struct ReadyCase {
  const char* name;
  int waitAfterReady;  // steps the stick is held out after the step in which the cooldown reached 0
  int colourBefore;    // the ready colour shown before the release
  int power;           // the power the release fires
};

class BoxingGlovesReady : public ::testing::TestWithParam<ReadyCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(BoxingGlovesReady, TheFlurryTakesOverOnlyAfter150UnusedSteps) {
  const ReadyCase& c = GetParam();
  Gloves g;
  g.w.push(100);
  g.w.release();  // the dash, to start a cooldown
  ASSERT_EQ(g.dash->activations(), 1);
  while (g.cont->TimeAbilityActive > 0) g.w.push(1, {0.0f, 1.0f});
  ASSERT_EQ(g.cont->TimeAbilityActive, 0);
  EXPECT_EQ(g.cont->AbilityActive, 0);
  EXPECT_EQ(g.cont->sps[1]->color, g.cont->weapData->col[0]);
  g.w.push(c.waitAfterReady, {0.0f, 1.0f});
  EXPECT_EQ(g.cont->sps[0]->color, g.cont->weapData->col[static_cast<size_t>(c.colourBefore)]) << c.name;
  g.w.release();
  EXPECT_EQ(g.dash->activations(), c.power == 0 ? 2 : 1) << c.name;
  EXPECT_EQ(g.flurry->activations(), c.power == 1 ? 1 : 0) << c.name;
}

// TimeAbilityActive 0 is power 0's step; -150, 150 steps later, power 1's: a release in the
// 149th held step after it still fires the dash, one in the 150th the flurry.
INSTANTIATE_TEST_SUITE_P(Cases, BoxingGlovesReady,
                         ::testing::Values(ReadyCase{"AtOnce", 0, 0, 0}, ReadyCase{"ReleaseInStep149", 148, 0, 0},
                                           ReadyCase{"ReleaseInStep150", 149, 0, 1},
                                           ReadyCase{"Later", 400, 1, 1}),
                         [](const ::testing::TestParamInfo<ReadyCase>& p) { return std::string(p.param.name); });

TEST_F(BoxingGlovesTest, TheDashRushesBothGlovesAlongTheAimThenSendsTwoPunches) {
  Gloves g;
  g.w.push(100, {1.0f, 0.0f});
  const float glove1Before = g.cont->rbgloves[1]->position().x;
  g.w.release();
  ASSERT_TRUE(g.dash->enabled());
  for (int i = 0; i < 9; ++i) g.w.release();
  EXPECT_GT(g.cont->rbgloves[1]->position().x - glove1Before, 1.2f) << "rushed along the aim";
  EXPECT_FALSE(g.dash->PropulsePunch[0]->activeSelf());
  g.w.release();  // time = 135 - 10: glove 0's punch
  ASSERT_TRUE(g.dash->PropulsePunch[0]->activeSelf());
  EXPECT_GT(g.dash->RbPropulsePunch[0]->velocity().x, 10.0f);
  EXPECT_FALSE(g.dash->PropulsePunch[1]->activeSelf());
  for (int i = 0; i < 6; ++i) g.w.release();  // time = 119: glove 1's
  EXPECT_TRUE(g.dash->PropulsePunch[1]->activeSelf());
}

TEST_F(BoxingGlovesTest, TheFlurryStunsTheArmsSwapsTheGlovesAndGivesBothHingesBack) {
  Gloves g;
  g.w.push(100);
  g.cont->AbilityActive = 1;
  g.w.release();
  ASSERT_TRUE(g.flurry->enabled());
  EXPECT_FALSE(g.cont->hjs[0]->enabled()) << "glove 0 punches first";
  EXPECT_TRUE(g.cont->hjs[1]->enabled());
  EXPECT_EQ(g.cont->sps[0]->color, clawMuliAttack::kFlurryTint);
  for (int i = 0; i < g.flurry->DefaulttimeReverse - 1; ++i) g.w.release();
  EXPECT_FLOAT_EQ(g.w.hub->stunBras, clawMuliAttack::kArmStun) << "renewed each step";
  g.w.release();  // the first swap
  EXPECT_TRUE(g.cont->hjs[0]->enabled());
  EXPECT_FALSE(g.cont->hjs[1]->enabled());
  EXPECT_LT(g.flurry->speedDash, 0.0f);
  for (int i = 0; i < g.cont->weapData->ActiveDuration[1]; ++i) g.w.release();
  EXPECT_FALSE(g.flurry->enabled());
  EXPECT_TRUE(g.cont->hjs[0]->enabled());
  EXPECT_TRUE(g.cont->hjs[1]->enabled());
  EXPECT_EQ(g.cont->sps[1]->color, BoxingCont::kSpentTint);
}

TEST_F(BoxingGlovesTest, AFlurryHitKnocksTheStruckBodyAwayAndTheOwnerRecoilsNextStep) {
  Gloves g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(-40.0f, 1);
  g.w.push(100, {1.0f, 0.0f});
  g.cont->AbilityActive = 1;
  g.w.release();
  platform::Collider* part = nullptr;
  for (platform::Collider* col : enemy->object().getComponentsInChildren<platform::Collider>(true))
    if (core::layers::isBodyLayer(col->object().layer())) part = col;
  ASSERT_NE(part, nullptr);
  platform::Contact touch;
  touch.other = part;
  touch.otherBody = part->object().getComponentInParent<platform::RigidBody>(true);
  g.cont->rbgloves[0]->object().getComponent<multiHitCol>()->onContactBegin(touch);
  EXPECT_TRUE(g.flurry->autoKnock);
  EXPECT_FLOAT_EQ(touch.otherBody->velocity().x, multiHitCol::kKnock);
  const float before = g.w.hub->AvanceCorps->velocity().x;
  g.w.release();
  EXPECT_FALSE(g.flurry->autoKnock);
  EXPECT_LT(g.w.hub->AvanceCorps->velocity().x, before) << "against the aim";
}

}  // namespace
}  // namespace weapons::testing
