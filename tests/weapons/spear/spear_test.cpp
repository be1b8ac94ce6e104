// The spear on the real fighter: which strength a release fires (weak once ready, strong 150 steps
// later, with the ring's colours), how far each thrust carries the point and how often it pokes,
// the anchor's first step, and the anchor and rotations coming back however the thrust ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/spear/spear_attack.hpp"
#include "weapons/spear/spear_cont.hpp"
#include "weapons/spear/spear_template.hpp"

namespace weapons::testing {
namespace {

class SpearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Spear {
  Spear() : w(spearTemplate()) {
    cont = w.weapon->getComponent<SpearCont>();
    thrust = w.weapon->getComponent<SpearAttack>();
  }
  float anchorY() const { return cont->hj->anchor().y; }
  // The point's reach from the hand, metres.
  float reach() const {
    const Vec2 tip = w.weapon->transform().transformPoint(Vec2{0.0f, -5.9f});
    return Vec2::distance(tip, w.hub->mainsR[0]->position());
  }
  platform::RigidBody* arm() const { return w.hub->BrasR[0]; }
  WeaponOnFighter w;
  SpearCont* cont = nullptr;
  SpearAttack* thrust = nullptr;
};

TEST_F(SpearTest, TheWeakThrustTurnsStrongInTheHundredAndFiftiethStepPastTheCooldown) {
  // The counter starts at 0, so it has "run out" at the start: weak until step 149, strong from 150.
  struct Case {
    int pushedSteps;  // then one release step
    bool strong;
  };
  for (const Case c : {Case{148, false}, Case{149, true}, Case{300, true}}) {
    SCOPED_TRACE(c.pushedSteps);
    Spear s;
    s.w.push(c.pushedSteps);
    const platform::Color ring = s.cont->sp->color;
    // The ring shows the strength of the step just run; the release step may turn it.
    EXPECT_EQ(ring, s.cont->weapData->col[c.pushedSteps >= 150 ? 1 : 0]);
    s.w.release();
    ASSERT_EQ(s.thrust->activations(), 1);
    EXPECT_EQ(s.thrust->AbilityMelee, c.strong);
    EXPECT_EQ(s.thrust->NewAnchorSpeed, c.strong ? 0.8f : 0.4f);
    EXPECT_EQ(s.cont->sp->color, SpearCont::kCooldownTint);
  }
  // After a thrust: weak again the step the cooldown runs out, strong 150 steps after that.
  Spear s;
  s.w.push(120);
  s.w.release();
  const int cooldown = s.cont->weapData->cooldown(0);
  for (int i = 1; i < cooldown; ++i) s.w.release();
  EXPECT_EQ(s.cont->sp->color, SpearCont::kCooldownTint);
  s.w.release();
  EXPECT_EQ(s.cont->TimeAbilityActive, 0);
  EXPECT_TRUE(s.cont->weakAttack);
  EXPECT_EQ(s.cont->sp->color, s.cont->weapData->col[0]);
  for (int i = 0; i < SpearCont::kStrongAfter; ++i) s.w.release();
  EXPECT_FALSE(s.cont->weakAttack);
  EXPECT_EQ(s.cont->sp->color, s.cont->weapData->col[1]);
}

TEST_F(SpearTest, EachThrustPokesToItsReachAgainAndAgainThenTheAnchorComesHome) {
  struct Case {
    int pushedSteps;
    float turnAt;      // the anchor y past which a poke turns back
    float step;        // its forward step
    float minReach;    // how far the point gets from the hand at the least, metres
    int minPokes;
  };
  for (const Case c : {Case{120, 3.8f, 0.4f, 4.0f, 3}, Case{160, 9.89f, 0.8f, 6.5f, 2}}) {
    SCOPED_TRACE(c.turnAt);
    Spear s;
    s.w.push(c.pushedSteps);
    const float restReach = s.reach();
    s.w.release();
    float highest = s.anchorY(), farthest = 0.0f;
    int pokes = 0;
    bool back = false, frozenSeen = false;
    for (int i = 0; i < SpearAttack::kPokeSteps - 2; ++i) {
      s.w.release();
      highest = std::max(highest, s.anchorY());
      farthest = std::max(farthest, s.reach());
      if (s.thrust->AvantArriere && !back) ++pokes;
      back = s.thrust->AvantArriere;
      frozenSeen = frozenSeen || s.arm()->constraints() == platform::Constraints::FreezeRotation;
    }
    EXPECT_GT(highest, c.turnAt);
    EXPECT_LE(highest, c.turnAt + c.step + 1e-4f);
    EXPECT_GE(pokes, c.minPokes);
    EXPECT_GT(farthest, c.minReach) << "at rest the point is " << restReach << " m from the hand";
    EXPECT_TRUE(frozenSeen) << "the holding arm keeps its angle while it pokes";
    for (int i = 0; i < 5; ++i) s.w.release();
    EXPECT_FALSE(s.thrust->enabled());
    EXPECT_EQ(s.cont->hj->anchor(), Vec2{});
    EXPECT_EQ(s.arm()->constraints(), platform::Constraints::None);
    EXPECT_EQ(s.thrust->rbSpear->constraints(), platform::Constraints::None);
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(SpearTest, TheFirstAnchorStepIsTheConstructionValueAndLaterOnesThePreviousThrusts) {
  Spear s;
  s.w.push(120);
  s.cont->activePower(0, 0);
  EXPECT_FLOAT_EQ(s.anchorY(), 0.08f);
  for (int i = 0; i < 80; ++i) s.w.release();
  ASSERT_EQ(s.anchorY(), 0.0f);
  s.cont->weakAttack = false;
  s.cont->activePower(0, 0);
  EXPECT_FLOAT_EQ(s.anchorY(), 0.4f) << "the weak thrust's step, before the strong one sets its own";
}

TEST_F(SpearTest, AThrustCutShortLeavesNoAnchorOutAndNoArmFrozen) {
  // A duration below the 70 poking steps, and a fighter's death mid-thrust.
  static const core::WeaponData shortThrust{{30}, {110}, {{1, 1, 1, 1}, {1, 0, 0, 1}}};
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies);
    Spear s;
    if (!dies) s.cont->weapData = &shortThrust;
    s.w.push(120);
    s.w.release();
    for (int i = 0; i < 12; ++i) s.w.release();
    ASSERT_NE(s.anchorY(), 0.0f);
    ASSERT_EQ(s.arm()->constraints(), platform::Constraints::FreezeRotation);
    if (dies) s.thrust->setEnabled(false);
    for (int i = 0; i < 25; ++i) s.w.release();
    EXPECT_FALSE(s.thrust->enabled());
    EXPECT_EQ(s.cont->hj->anchor(), Vec2{});
    EXPECT_EQ(s.arm()->constraints(), platform::Constraints::None);
    EXPECT_EQ(s.thrust->rbSpear->constraints(), platform::Constraints::None);
  }
}

}  // namespace
}  // namespace weapons::testing
