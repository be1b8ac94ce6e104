// The dagger on the real fighter: the pair of dashes (35, then 60, then the long rest) with the
// gem's colours, dashes too short to throw or to move the pair on, the speed boost, the gem's
// facing, and the knife part that carries bodies through itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/dagger/dagger_cont.hpp"
#include "weapons/dagger/dagger_dash.hpp"
#include "weapons/dagger/dagger_template.hpp"
#include "weapons/dagger/teleport_knife.hpp"

namespace weapons::testing {
namespace {

class DaggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Dagger {
  Dagger() : w(daggerTemplate()) {
    cont = w.weapon->getComponent<DaggerCont>();
    dash = w.weapon->getComponent<DaggerDash>();
  }
  platform::RigidBody* torso() const { return w.hub->corpsR; }
  WeaponOnFighter w;
  DaggerCont* cont = nullptr;
  DaggerDash* dash = nullptr;
};

TEST_F(DaggerTest, DashesComeInPairsOfThirtyFiveThenSixtyThenALongRest) {
  Dagger d;
  EXPECT_EQ(d.cont->rigid.size(), d.w.hub->object().getComponentsInChildren<platform::RigidBody>(true).size());
  ASSERT_GT(d.cont->rigid.size(), 10u);
  const core::WeaponData& data = *d.cont->weapData;
  struct Case {
    float speed;       // the throw of this dash, m/s
    int restAfter;     // steps from the dash's start until ready again
    int nextUlt;       // the dash that is next then
  };
  const int duration = data.duration(0);
  const Case pair[] = {{35.0f, data.cooldown(0), 1},
                       // The 200 are set in the dash's step, which runs before the controller's
                       // count-down of that step.
                       {60.0f, duration - DaggerDash::kPairAt + DaggerDash::kPairCooldown - 1, 0}};
  // Aimed straight up, so that no ground rubs the throw.
  constexpr Vec2 kUp{0.0f, 1.0f};
  d.w.push(100, kUp);
  EXPECT_EQ(d.cont->sp->color, data.col[0]);
  for (const Case& c : pair) {
    SCOPED_TRACE(c.speed);
    d.w.release();
    ASSERT_TRUE(d.dash->enabled());
    float thrown = 0.0f;
    for (int step = 1; step < c.restAfter; ++step) {
      d.w.release();
      if (d.dash->enabled() && d.dash->time == DaggerDash::kThrowAt) thrown = d.torso()->velocity().length();
      if (d.dash->enabled() && d.dash->time == DaggerDash::kBrakeAt - 1) {
        EXPECT_LT(d.torso()->velocity().length(), c.speed * 0.6f) << "braked to half";
      }
      ASSERT_GT(d.cont->TimeAbilityActive, 0) << "ready too early, in step " << step;
    }
    EXPECT_NEAR(thrown, c.speed, c.speed * 0.04f);
    EXPECT_NE(d.cont->sp->color, data.col[c.nextUlt]) << "still cooling";
    d.w.push(1, kUp);
    EXPECT_EQ(d.cont->TimeAbilityActive, 0);
    EXPECT_EQ(d.cont->numberOfUlt, c.nextUlt);
    EXPECT_EQ(d.cont->sp->color, data.col[c.nextUlt]);
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(DaggerTest, ADashTooShortThrowsNobodyAndOneEndingBeforeStepFiveKeepsThePair) {
  struct Case {
    int duration;
    int ultAfter;
  };
  for (const Case c : {Case{19, 1}, Case{5, 0}}) {
    SCOPED_TRACE(c.duration);
    const core::WeaponData data{{c.duration}, {60}, {{0, 1, 0, 1}, {1, 0, 1, 1}}};
    Dagger d;
    d.cont->weapData = &data;
    d.w.push(100);
    d.w.release();
    float fastest = 0.0f;
    for (int i = 0; i < c.duration + 2; ++i) {
      d.w.release();
      fastest = std::max(fastest, d.torso()->velocity().length());
    }
    EXPECT_LT(fastest, 15.0f);
    EXPECT_EQ(d.cont->numberOfUlt, c.ultAfter);
  }
}

TEST_F(DaggerTest, TheOwnersForwardBodyIsPushedAlongItsOwnVelocityEvenInTheStartLock) {
  // Two fighters with daggers moving right at 10 m/s in the start lock, one dagger's controller
  // switched off: after one step the boosted pelvis is faster by about v x step / mass (shared
  // with the parts jointed to it).
  constexpr float kSpeed = 10.0f;
  float mass = 1.0f;
  auto after = [&](bool boost) {
    Dagger d;
    d.cont->setEnabled(boost);
    for (const platform::Ref<platform::RigidBody>& body : d.cont->rigid) body->setVelocity({kSpeed, 0.0f});
    mass = d.w.hub->AvanceCorps->mass();
    d.w.step({}, false);
    EXPECT_EQ(d.cont->TimeAbilityActive, boost ? -1 : 0);
    return d.w.hub->AvanceCorps->velocity().x;
  };
  const float plain = after(false);
  const float gain = after(true) - plain;
  const float alone = kSpeed * 0.02f / mass;
  EXPECT_GT(gain, alone * 0.3f);
  EXPECT_LT(gain, alone * 1.2f);
}

TEST_F(DaggerTest, TheGemFacesTheStickAndTheBlastIsWidened) {
  Dagger d;
  struct Case {
    float x;
    bool mirrored;
  };
  for (const Case c : {Case{-0.5f, true}, Case{0.05f, true}, Case{0.5f, false}, Case{-0.09f, false}}) {
    d.w.push(1, {c.x, 0.0f});
    EXPECT_EQ(d.cont->sp->flipX, c.mirrored) << c.x;
  }
  ASSERT_TRUE(d.cont->colWeap->impact);
  EXPECT_EQ(d.cont->colWeap->impact->forceMagnitude(), DaggerCont::kBlastForce);
}

TEST_F(DaggerTest, TheKnifeCarriesBodiesPastItselfThenLetsThemGo) {
  WeaponOnFighter w(daggerTemplate());
  platform::World& world = w.arena.harness.world();
  platform::SceneObject* corps = world.createObject("Corps");
  corps->transform().setPosition({-2.0f, 10.0f, 0.0f});
  platform::SceneObject* carried = world.createObject("Carried");
  platform::SceneObject* part = world.createObject("Part", carried);
  auto* body = part->addComponent<platform::RigidBody>();
  body->setGravityScale(0.0f);
  part->transform().setPosition({-2.0f, 10.0f, 0.0f});
  platform::SceneObject* knifeObject = world.createObject("Knife");
  knifeObject->transform().setPosition({0.0f, 10.0f, 0.0f});
  auto* knife = knifeObject->addComponent<teleportKnife>();
  knife->Corps = corps->ref();
  knife->PointToChange = carried->ref();
  knife->xVeloce = 11.0f;
  knife->yVeloce = -2.2f;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    knifeObject->setActive(true);
    EXPECT_EQ(knife->time, 0);
    body->setPosition({-2.0f, 10.0f});
    body->setVelocity({});
    w.arena.harness.steps(teleportKnife::kMoveStep);
    EXPECT_NEAR(body->position().x, 1.0f, 0.05f) << "past the knife by half Corps' distance";
    EXPECT_NEAR(body->position().y, 10.0f, 0.05f);
    w.arena.harness.steps(teleportKnife::kReleaseAfter + 1 - teleportKnife::kMoveStep);
    EXPECT_FALSE(knifeObject->activeSelf());
    EXPECT_NEAR(body->velocity().x, 10.0f, 0.01f);
    EXPECT_NEAR(body->velocity().y, -2.0f, 0.01f);
  }
}

}  // namespace
}  // namespace weapons::testing
