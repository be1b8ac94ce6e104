// The shield on the real fighter: the draw of the next power and its colour, the wall (growth,
// locks, push for at most 50 steps, back to its size even when grown twice) and the throw (flight
// on the powered layer, the pull after 50 steps, the catch below a squared distance of 15 or at
// the end, the mass 0.1 after every catch).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/fight/layers.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/shield/shield_cont.hpp"
#include "weapons/shield/shield_grow.hpp"
#include "weapons/shield/shield_launch.hpp"
#include "weapons/shield/shield_template.hpp"

namespace weapons::testing {
namespace {

using platform::Constraints;

class ShieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Shield {
  Shield() : w(shieldTemplate()) {
    cont = w.weapon->getComponent<ShieldCont>();
    wall = static_cast<ShieldGrow*>(cont->Abilities[0]);
    launch = static_cast<ShieldLaunch*>(cont->Abilities[1]);
    body = w.weapon->getComponent<platform::RigidBody>();
    hand = w.hub->mainsR[0];
    w.push(5);
  }
  bool frozen(const platform::RigidBody* b) const { return b->constraints() == Constraints::FreezeRotation; }
  WeaponOnFighter w;
  ShieldCont* cont = nullptr;
  ShieldGrow* wall = nullptr;
  ShieldLaunch* launch = nullptr;
  platform::RigidBody* body = nullptr;
  platform::RigidBody* hand = nullptr;
};

// ---- The draw.

TEST_F(ShieldTest, EveryPowerIsDrawnInTurnAndTheFaceShowsItsColour) {
  std::set<int> drawn;
  for (int seed = 1; seed <= 12; ++seed) {
    platform::random().setSeed(static_cast<uint64_t>(seed));
    Shield s;
    ASSERT_GE(s.cont->AbilityActive, 0);
    ASSERT_LT(s.cont->AbilityActive, ShieldCont::kPowers);
    EXPECT_EQ(s.cont->sp->color, s.cont->colSch->Colors[static_cast<size_t>(s.cont->AbilityActive)]);
    drawn.insert(s.cont->AbilityActive);
  }
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(ShieldTest, AReleaseFiresTheDrawnPowerAndTheNextIsDrawnWhenItsCooldownEnds) {
  Shield s;
  s.w.push(100);
  ASSERT_TRUE(s.cont->AbilityEnabled);
  s.cont->AbilityActive = 1;  // the throw is drawn
  s.w.release();
  EXPECT_TRUE(s.launch->enabled());
  EXPECT_FALSE(s.wall->enabled());
  EXPECT_EQ(s.cont->TimeAbilityActiveMax, s.cont->weapData->cooldown(1));
  EXPECT_EQ(s.cont->sp->color, ShieldCont::kCoolingTint);
  // At the end of the cooldown a power is drawn and shown.
  for (int i = 0; i < s.cont->TimeAbilityActiveMax; ++i) s.w.step({}, false);
  EXPECT_EQ(s.cont->TimeAbilityActive, 0);
  EXPECT_EQ(s.cont->sp->color, s.cont->colSch->Colors[static_cast<size_t>(s.cont->AbilityActive)]);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

// ---- The wall.

struct GrowCase {
  int duration;
  int pushSteps;  // steps in which the shield is driven: min(duration, 50)
};

class ShieldGrowCases : public ShieldTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(ShieldGrowCases, TheWallGrowsLocksAndPushesThenComesBackToItsSize) {
  const GrowCase c = GetParam();
  Shield s;
  const platform::Vec3 size = s.w.weapon->transform().localScale();
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.wall->activated(c.duration, s.w.hub, 0, 0);
  EXPECT_EQ(s.w.weapon->transform().localScale(), size * s.wall->ExpandRatio);
  EXPECT_EQ(s.body->linearDrag(), ShieldGrow::kWallDrag);
  for (const platform::RigidBody* b : {s.body, s.hand, s.w.hub->BrasR[0], s.w.hub->AvanceCorps})
    EXPECT_TRUE(s.frozen(b));
  EXPECT_FALSE(s.frozen(s.w.hub->BrasR[1]));  // the other arm turns

  // The shield is driven along the aim while it pushes, dragging its owner after it.
  const float startX = s.body->position().x;
  int steps = 0;
  float pushed = 0.0f;
  while (s.wall->enabled() && steps < 200) {
    s.w.step({}, false);
    ++steps;
    if (steps == c.pushSteps) pushed = s.body->position().x - startX;
  }
  EXPECT_EQ(steps, c.duration);
  EXPECT_GT(pushed, 0.4f);
  EXPECT_EQ(s.w.weapon->transform().localScale(), size);
  EXPECT_EQ(s.body->linearDrag(), 0.0f);
  for (const platform::RigidBody* b : {s.body, s.hand, s.w.hub->BrasR[0], s.w.hub->AvanceCorps})
    EXPECT_FALSE(s.frozen(b));
}

INSTANTIATE_TEST_SUITE_P(Durations, ShieldGrowCases,
                         ::testing::Values(GrowCase{20, 20}, GrowCase{50, 50}, GrowCase{80, 50}));

TEST_F(ShieldTest, AWallDrivesOnlyForItsFirstFiftySteps) {
  // Two walls fired alike; one loses its push speed after step 50. If the push stops there by
  // itself, the two go on alike; while it still pushes, they part.
  platform::random().setSeed(2);
  Shield a;
  platform::random().setSeed(2);
  Shield b;
  for (Shield* s : {&a, &b}) {
    s->w.hub->dirPower = {1.0f, 0.0f};
    s->wall->activated(80, s->w.hub, 0, 0);
  }
  for (int k = 1; k <= 70; ++k) {
    if (k == 51) b.wall->speedDash = 0.0f;
    platform::random().setSeed(static_cast<uint64_t>(k));
    a.w.step({}, false);
    platform::random().setSeed(static_cast<uint64_t>(k));
    b.w.step({}, false);
    if (k == 49) {
      ASSERT_LT(Vec2::distance(a.body->position(), b.body->position()), 0.05f);
    }
  }
  // Alike but for the solver's rounding (a few centimetres); 20 more pushing steps would part
  // them by half a metre.
  EXPECT_LT(Vec2::distance(a.body->position(), b.body->position()), 0.15f);
}

TEST_F(ShieldTest, AShieldGrownTwiceComesBackToItsSize) {
  Shield s;
  const platform::Vec3 size = s.w.weapon->transform().localScale();
  s.wall->activated(40, s.w.hub, 0, 0);
  for (int i = 0; i < 10; ++i) s.w.step({}, false);
  s.wall->activated(40, s.w.hub, 0, 0);  // again while grown
  EXPECT_EQ(s.w.weapon->transform().localScale(), size * s.wall->ExpandRatio);
  for (int i = 0; i < 40; ++i) s.w.step({}, false);
  EXPECT_FALSE(s.wall->enabled());
  EXPECT_EQ(s.w.weapon->transform().localScale(), size);
}

// ---- The throw.

TEST_F(ShieldTest, AThrownShieldFliesOnThePoweredLayerAndIsPulledHomeAndCaught) {
  Shield s;
  s.body->setMass(3.0f);  // whatever it weighed before
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.launch->activated(200, s.w.hub, 0, 0);
  EXPECT_FALSE(s.cont->hj->enabled());
  EXPECT_EQ(s.w.weapon->layer(), core::layers::kPowered[0]);
  EXPECT_TRUE(s.w.weapon->getComponent<core::teleportable>()->enabled());
  EXPECT_FLOAT_EQ(s.body->mass(), s.launch->newMass);

  int steps = 0;
  float farthest = 0.0f;
  while (s.launch->enabled() && steps < 300) {
    s.w.step({}, false);
    ++steps;
    const float d2 = (s.body->position() - s.hand->position()).sqrLength();
    farthest = std::max(farthest, d2);
    // Once pulled it is caught at the first step within a squared distance of 15.
    if (steps > 50 && s.launch->enabled()) {
      EXPECT_GE(s.launch->distance, ShieldLaunch::kCatchDistance) << steps;
    }
  }
  EXPECT_GT(farthest, 50.0f);  // it really flew away
  EXPECT_GT(steps, 50);
  EXPECT_LT(steps, 200);       // caught by the pull, not by the end
  EXPECT_LT(s.launch->distance, ShieldLaunch::kCatchDistance);
  EXPECT_TRUE(s.cont->hj->enabled());
  EXPECT_EQ(s.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_FALSE(s.w.weapon->getComponent<core::teleportable>()->enabled());
  EXPECT_FLOAT_EQ(s.body->mass(), ShieldLaunch::kCaughtMass);
  EXPECT_LT(platform::Vec2::distance(s.body->position(), s.hand->position()), 0.05f);
}

struct CatchCase {
  float squaredDistance;  // of the shield from the hand at the start of a step after the 50th
  bool caught;
};

class ShieldCatches : public ShieldTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(ShieldCatches, APulledShieldIsCaughtBelowASquaredDistanceOfFifteen) {
  const CatchCase c = GetParam();
  Shield s;
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.launch->activated(200, s.w.hub, 0, 0);
  for (int i = 0; i < 55; ++i) s.w.step({}, false);
  ASSERT_TRUE(s.launch->enabled());
  const platform::Vec2 hand = s.hand->position();
  s.body->setPosition(hand + platform::Vec2{0.0f, std::sqrt(c.squaredDistance)});
  s.body->setVelocity({});
  s.w.step({}, false);
  EXPECT_NEAR(s.launch->distance, c.squaredDistance, 0.5f);
  EXPECT_EQ(!s.launch->enabled(), c.caught);
}

INSTANTIATE_TEST_SUITE_P(Distances, ShieldCatches,
                         ::testing::Values(CatchCase{12.0f, true}, CatchCase{14.0f, true}, CatchCase{16.5f, false},
                                           CatchCase{40.0f, false}));

struct ShortThrow {
  int duration;
  int team;
};

class ShieldShortThrows : public ShieldTest, public ::testing::WithParamInterface<ShortThrow> {};

TEST_P(ShieldShortThrows, AThrowOfFiftyStepsOrLessSnapsBackToTheHandAtItsEnd) {
  const ShortThrow c = GetParam();
  platform::random().setSeed(3);
  WeaponOnFighter w(shieldTemplate(), c.team);
  auto* cont = w.weapon->getComponent<ShieldCont>();
  auto* launch = static_cast<ShieldLaunch*>(cont->Abilities[1]);
  auto* body = w.weapon->getComponent<platform::RigidBody>();
  const size_t team = static_cast<size_t>(c.team);
  w.hub->dirPower = {0.0f, 1.0f};
  launch->activated(c.duration, w.hub, 0, c.team);
  EXPECT_EQ(w.weapon->layer(), core::layers::kPowered[team]);
  for (int i = 0; i < c.duration - 1; ++i) {
    w.step({}, false);
    ASSERT_TRUE(launch->enabled()) << i;
  }
  w.step({}, false);
  EXPECT_FALSE(launch->enabled());
  // Back in the hand, turned like it (one physics step after the catch).
  EXPECT_LT(platform::Vec2::distance(body->position(), w.hub->mainsR[0]->position()), 0.05f);
  EXPECT_NEAR(body->rotation(), w.hub->mainsR[0]->rotation(), 10.0f);
  EXPECT_EQ(w.weapon->layer(), core::layers::kWeapon[team]);
  EXPECT_FLOAT_EQ(body->mass(), ShieldLaunch::kCaughtMass);
}

INSTANTIATE_TEST_SUITE_P(Durations, ShieldShortThrows,
                         ::testing::Values(ShortThrow{10, 0}, ShortThrow{50, 1}, ShortThrow{30, 3}));

}  // namespace
}  // namespace weapons::testing
