// The boomerang on the real fighter: the holding pose by the stick's side; the throw and its catch
// rules (not before 21 steps of flight, within 5 m, cooldown cleared, held values back); the
// reaction by what it hits (teams 0 and 1's bodies and weapons, not teams 2 and 3); the return
// pull's growth in a long flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/boomerang/boomerang_cont.hpp"
#include "weapons/boomerang/boomerang_launch.hpp"
#include "weapons/boomerang/boomerang_template.hpp"

namespace weapons::testing {
namespace {

// Drives a simulated fighter step by step and reads the boomerang's state between steps. Stick
// input goes in through push and release; release also serves to let time pass while the weapon
// flies. One component holds the hinge, the cooldown and the distance, the other runs the flight
// and its counters, and the tests compare the two to tell held from thrown. Some tests write
// counters, layer or position directly to reach a state without waiting for it, so those writes
// must come after fire has started the flight.
class BoomerangOnFighter : public WeaponOnFighter {
 public:
  explicit BoomerangOnFighter(int team = 2) : WeaponOnFighter(boomerangTemplate(), team) {
    boomerang = weapon->getComponent<BoomerangCont>();
    launch = weapon->getComponent<BoomerangLaunch>();
  }
  // The first throw holds the stick 110 steps and later ones only 3, since primed remembers that
  // the long hold is done. Writing -1 to the cooldown just before the last push makes the release
  // throw whatever count was left.
  void fire(Vec2 aim) {
    push(primed ? 3 : 110, aim);
    primed = true;
    boomerang->TimeAbilityActive = -1;
    push(2, aim);
    release();
  }
  bool inHand() const { return boomerang->hj->enabled(); }
  // Places a static box dx to the side of where the boomerang is now, so call it once the weapon
  // has settled in the hand. At 10 high it still stands in the way if the flight drifts up or
  // down.
  platform::SceneObject* wall(float dx, int layer, std::string_view tag = "") {
    const Vec2 at = boomerang->Rb->position();
    platform::SceneObject* w = arena.harness.world().createObject("Wall");
    w->setLayer(layer);
    w->tag = std::string(tag);
    w->transform().setPosition({at.x + dx, at.y, 0.0f});
    w->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
    w->addComponent<platform::BoxCollider>()->setSize({0.5f, 10.0f});
    return w;
  }
  BoomerangCont* boomerang = nullptr;
  BoomerangLaunch* launch = nullptr;
  bool primed = false;
};

class BoomerangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    // Error counts are global to the log, so without this reset a test's final errorCount check
    // would include errors from earlier tests.
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(BoomerangTest, TheHoldingPoseFollowsTheStickSide) {
  struct Case {
    float x;
    float anchorX, limit;
  };
  BoomerangOnFighter b;
  // One fighter runs through all the cases, so each also checks the change from the pose before
  // it. The 0.05 cases are almost vertical (y is 0.99), which shows that the sign of x alone picks
  // the side.
  for (const Case c : {Case{1.0f, 0.804f, 90.0f}, Case{0.05f, 0.804f, 90.0f}, Case{-1.0f, -0.804f, -30.0f},
                       Case{-0.05f, -0.804f, -30.0f}, Case{0.5f, 0.804f, 90.0f}}) {
    SCOPED_TRACE(c.x);
    b.push(2, {c.x, c.x == 0.05f || c.x == -0.05f ? 0.99f : 0.0f});
    EXPECT_FLOAT_EQ(b.boomerang->hj->anchor().x, c.anchorX);
    EXPECT_FLOAT_EQ(b.boomerang->hj->anchor().y, -0.32f);
    EXPECT_FLOAT_EQ(b.boomerang->hj->lowerLimit(), c.limit);
    EXPECT_FLOAT_EQ(b.boomerang->hj->upperLimit(), c.limit);
  }
}

TEST_F(BoomerangTest, AThrowFliesOutComesBackAndIsCaughtOnlyAfterTwentyOneSteps) {
  BoomerangOnFighter b;
  b.fire({1.0f, 0.3f});
  ASSERT_TRUE(b.launch->enabled());
  EXPECT_FALSE(b.inHand());
  EXPECT_TRUE(b.launch->telep->enabled());
  EXPECT_FLOAT_EQ(b.boomerang->colWeap->DAMAGE, BoomerangLaunch::kThrownDamage);
  EXPECT_FLOAT_EQ(b.boomerang->colWeap->chocpowerWeapon, BoomerangLaunch::kThrownClash);
  b.release();
  EXPECT_GT(b.boomerang->Rb->velocity().x, 10.0f) << "along the aim";
  // Near the hand all the while, but no catch before the 21st step of flight.
  b.boomerang->TimeAbilityActive = 500;
  float farthest = 0.0f;
  // Starts at 1 because the release above already flew one step.
  int steps = 1;
  while (b.launch->enabled() && steps < 400) {
    if (b.launch->timeToRetakeBoomerang < BoomerangLaunch::kCatchFrom - 1) {
      EXPECT_FALSE(b.inHand());
    }
    farthest = std::max(farthest, b.boomerang->Distance);
    b.release();
    ++steps;
  }
  ASSERT_FALSE(b.launch->enabled()) << "caught";
  EXPECT_GE(steps, BoomerangLaunch::kCatchFrom);
  EXPECT_GT(farthest, 25.0f) << "it flew out past the catch distance first";
  EXPECT_TRUE(b.inHand());
  // Distance is compared as a square: 5 m gives 25. The extra 10 allows for movement around the
  // step of the catch, up to about 5.9 m.
  EXPECT_LT(b.boomerang->Distance, 25.0f + 10.0f);
  EXPECT_LE(b.boomerang->TimeAbilityActive, 0) << "cleared by the catch";
  EXPECT_GE(b.boomerang->TimeAbilityActive, -1);
  EXPECT_EQ(b.launch->timeToRetakeBoomerang, 0);
  EXPECT_FLOAT_EQ(b.boomerang->colWeap->DAMAGE, BoomerangLaunch::kCaughtDamage);
  EXPECT_FLOAT_EQ(b.boomerang->colWeap->chocpowerWeapon, BoomerangLaunch::kCaughtClash);
  EXPECT_FALSE(b.launch->telep->enabled());
  // Ready at once: the next push and release throws again.
  b.push(2);
  b.release();
  EXPECT_TRUE(b.launch->enabled());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(BoomerangTest, WhatItHitsDecidesTheBounce) {
  struct Case {
    const char* what;
    int layer;
    std::string_view tag;
    bool bounces;
  };
  const Case cases[] = {
      {"team 0 body", core::layers::kBody[0], "", true},
      {"team 1 body", core::layers::kBody[1], "", true},
      {"team 3 body", core::layers::kBody[3], "", false},
      {"a weapon", core::layers::kWeapon[1], core::settings::kTagWeaponPart, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoomerangOnFighter b(2);
    b.push(110, {1.0f, 0.0f});
    // Set by hand because the long push is already done; fire then adds only short pushes, and the
    // wall stays 3 units from the weapon's settled position.
    b.primed = true;
    b.wall(3.0f, c.layer, c.tag);
    b.fire({1.0f, 0.0f});
    bool bounced = false;
    for (int i = 0; i < 15 && !bounced; ++i) {
      b.release();
      bounced = b.launch->TimeRepear > 0;
      if (bounced) {
        EXPECT_EQ(b.weapon->layer(), core::layers::kPassThrough);
        // At least, not equal, because the counter may already have moved on from the value the
        // hit gave it.
        EXPECT_GE(b.launch->timeToRetakeBoomerang, BoomerangLaunch::kAfterHit);
        EXPECT_GT(b.launch->timeRecoverBoomerang, 0);
      }
    }
    EXPECT_EQ(bounced, c.bounces);
    if (!bounced) continue;
    // Back on its own layer by the 18th step after the hit, in flight or caught.
    for (int i = 0; i < BoomerangLaunch::kPassThrough; ++i) b.release();
    EXPECT_EQ(b.weapon->layer(), b.boomerang->InitialLayer);
  }
}

TEST_F(BoomerangTest, ACatchRightAfterAHitEndsThePassThrough) {
  BoomerangOnFighter b;
  b.fire({1.0f, 0.0f});
  b.release();
  // A hit 3 steps into the flight, then straight back into the hand.
  b.launch->timeToRetakeBoomerang = BoomerangLaunch::kAfterHit;
  b.launch->TimeRepear = BoomerangLaunch::kPassThrough;
  b.weapon->setLayer(core::layers::kPassThrough);
  b.boomerang->Rb->setPosition(b.hub->mainsR[0]->position());
  for (int i = 0; i < 5 && b.launch->enabled(); ++i) b.release();
  ASSERT_FALSE(b.launch->enabled()) << "caught 3 steps after the hit";
  // 30 steps outlast the 18-step pass-through, with the launch disabled throughout, so the layer
  // must be right without any further flight steps.
  for (int i = 0; i < 30; ++i) b.release();
  EXPECT_EQ(b.weapon->layer(), b.boomerang->InitialLayer) << "the held boomerang hits again";
}

TEST_F(BoomerangTest, ALongFlightStrengthensTheReturnPullFromItsThirtySixthStep) {
  BoomerangOnFighter b;
  b.fire({0.0f, 1.0f});
  b.boomerang->TimeAbilityActive = 500;
  // Held far away so that no catch ends the flight.
  for (int i = 0; i < 34; ++i) {
    // Put back before every step, since the pull would otherwise bring it home. 30 units away is a
    // squared distance of 900, far beyond the catch limit of 25.
    b.boomerang->Rb->setPosition(b.hub->corpsR->position() + Vec2{0.0f, 30.0f});
    b.release();
  }
  EXPECT_FLOAT_EQ(b.boomerang->SpeedReturnFactor, 1.0f);
  for (int i = 0; i < 10; ++i) {
    b.boomerang->Rb->setPosition(b.hub->corpsR->position() + Vec2{0.0f, 30.0f});
    b.release();
  }
  EXPECT_GE(b.launch->timeToRetakeBoomerang, 44);
  // Worked from the counter itself, which may be past 44: at 44 the factor is 1 + 0.055 * 9 =
  // 1.495, at 45 it is 1.55.
  EXPECT_NEAR(b.boomerang->SpeedReturnFactor, 1.0f + 0.055f * static_cast<float>(b.launch->timeToRetakeBoomerang - 35),
              1e-4f);
}

}  // namespace
}  // namespace weapons::testing
