// The iron hand on the real fighter: the power draw and its colours, the flame's cadence (one
// fireball re-launched every 10 steps while the flame shows, the glove held on the aim), the jet
// steered by the live stick, the laser along the aim, and the glove's facing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/iron_hand/iron_hand_abilities.hpp"
#include "weapons/iron_hand/iron_hand_cont.hpp"
#include "weapons/iron_hand/iron_hand_template.hpp"

namespace weapons::testing {
namespace {

// Equips the iron hand through the IronHand helper, forces the power under test and follows the
// projectiles, effects and glove over the next steps. IronHandCont draws the ready power, counts
// the cooldown and turns the glove, while IronHandAbilities runs the fired power and holds its
// bullets and effect objects. A release of a pushed stick passes control from the first to the
// second, so tests choose the power just before that release.
class IronHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct IronHand {
  IronHand() : w(ironHandTemplate()) {
    cont = w.weapon->getComponent<IronHandCont>();
    powers = w.weapon->getComponentInChildren<IronHandAbilities>(true);
  }
  // The power is overwritten after the push, because a draw made during those 100 steps would
  // replace an earlier choice.
  void fire(int power, Vec2 aim = kPushed) {
    w.push(100, aim);
    cont->AbilityActive = power;
    w.release();
  }
  Vec2 nozzle() const { return powers->transform().position().xy(); }
  WeaponOnFighter w;
  IronHandCont* cont = nullptr;
  IronHandAbilities* powers = nullptr;
};

TEST_F(IronHandTest, ThePowerIsDrawnAtTheStartAndAtEachCooldownEndInItsColour) {
  IronHand h;
  h.w.push(1);
  std::set<int> seen;
  for (int draw = 0; draw < 60; ++draw) {
    // The first round checks the draw made at the start. Later rounds cut the cooldown to its last
    // step, so a single push ends it and draws again.
    if (draw > 0) {
      h.cont->TimeAbilityActive = 1;
      h.w.push(1);
    }
    const int p = h.cont->AbilityActive;
    ASSERT_GE(p, 0);
    ASSERT_LT(p, IronHandCont::kPowers);
    EXPECT_EQ(h.cont->sp->color, h.cont->colSch->Colors[static_cast<size_t>(p)]);
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 3u);
  // A release fires the ready power with its own cooldown; the light goes clear.
  h.w.push(100);
  h.cont->AbilityActive = 2;
  h.w.release();
  EXPECT_EQ(h.powers->numAb, 2);
  EXPECT_EQ(h.cont->TimeAbilityActive, h.cont->weapData->cooldown(2));
  EXPECT_EQ(h.cont->sp->color, IronHandCont::kCooldownTint);
}

TEST_F(IronHandTest, TheFlameHoldsTheGloveOnTheAimAndItsFireballEndsWithIt) {
  IronHand h;
  const Vec2 aim{0.6f, 0.8f};
  h.fire(IronHandAbilities::kFlame, aim);
  platform::RigidBody* ball = h.powers->bullets[0].get();
  ASSERT_NE(ball, nullptr);
  int steadySteps = 0;
  // For {0.6, 0.8} this is about 53.1 degrees.
  const float aimDegrees = std::atan2(aim.y, aim.x) * platform::kRadToDeg;
  for (int step = 1; step <= 60; ++step) {
    h.w.release();  // the stick at rest: the aim stays
    if (h.powers->timeSteady > 0 && step > 1) {  // one step to turn there
      ++steadySteps;
      // The difference is wrapped so that angles a full turn apart count as equal.
      EXPECT_NEAR(platform::wrapAngle(h.cont->Rb->rotation() - aimDegrees), 0.0f, 12.0f) << "step " << step;
    }
  }
  // Without this the angle check could pass by never having run.
  EXPECT_GE(steadySteps, 5);
  EXPECT_FALSE(h.powers->obj[0]->activeSelf()) << "the flame ends itself";
  EXPECT_FALSE(ball->object().activeSelf()) << "and the last fireball its flight";
}

TEST_F(IronHandTest, FireballsLeaveTheNozzleAtTheCadence) {
  IronHand h;
  h.fire(IronHandAbilities::kFlame);
  platform::RigidBody* ball = h.powers->bullets[0].get();
  std::vector<int> relaunchAt;  // the power's time when the ball came back to the nozzle
  float lastDistance = 0.0f;
  for (int step = 0; step < 48 && h.powers->enabled(); ++step) {
    h.w.release();
    const float distance = Vec2::distance(ball->position(), h.nozzle());
    // A relaunch is the ball close to the nozzle after having been more than 1 away in the step
    // before. Distances of 0.3, 1.5, 0.3 count twice, but 0.3, 0.4 only once, so a ball still
    // leaving isn't counted again.
    if (ball->object().activeSelf() && distance < 0.45f && (relaunchAt.empty() || lastDistance > 1.0f))
      relaunchAt.push_back(h.powers->time);
    lastDistance = distance;
  }
  ASSERT_GE(relaunchAt.size(), 4u);
  // The power's time runs down, so the earlier reading is the larger one: 40 then 30 gives 10.
  for (size_t i = 1; i < relaunchAt.size(); ++i) EXPECT_EQ(relaunchAt[i - 1] - relaunchAt[i], 10);
  for (int t : relaunchAt) EXPECT_EQ(t % 10, 0);
}

TEST_F(IronHandTest, TheJetLiftsAgainstTheLiveStickAndTheLaserFliesAlongTheAim) {
  // The pelvis's climb over the jet's first 20 steps, the stick held down or up.
  auto climb = [](Vec2 stick) {
    // Each climb uses a new fighter, so both stick directions start from the same state.
    IronHand h;
    h.fire(IronHandAbilities::kJet);
    const float y0 = h.w.hub->AvanceCorps->position().y;
    h.w.push(20, stick);
    // An ASSERT can't stand here, since gtest's fatal checks need a function that returns void.
    EXPECT_TRUE(h.powers->obj[1]->activeSelf());
    return h.w.hub->AvanceCorps->position().y - y0;
  };
  const float down = climb({0.0f, -1.0f}), up = climb({0.0f, 1.0f});
  EXPECT_GT(down, up + 0.5f) << "down lifts " << down << ", up " << up;

  IronHand h;
  const Vec2 aim{0.8f, 0.6f};
  h.fire(IronHandAbilities::kLaser, aim);
  platform::RigidBody* shot = h.powers->bullets[1].get();
  ASSERT_TRUE(shot->object().activeSelf());
  h.w.release();
  const Vec2 v = shot->velocity();
  EXPECT_NEAR(v.length(), 45.0f, 4.5f);
  // The aim has length 1 (0.64 + 0.36), so this is a cosine above 0.98, within about 11.5 degrees
  // of the aim.
  EXPECT_GT(Vec2::dot(v, aim), 0.98f * v.length()) << "along the aim";
  EXPECT_FALSE(h.powers->obj[0]->activeSelf());
  EXPECT_FALSE(h.powers->obj[1]->activeSelf());
}

TEST_F(IronHandTest, TheGloveFacesTheStickAndAReleasedStickCountsAsLeft) {
  IronHand h;
  const float hinge = h.cont->posYHj, light = h.cont->posIndicY;
  // With a zero offset the mirrored and plain values would be equal and the checks below would
  // prove nothing.
  ASSERT_NE(hinge, 0.0f);
  ASSERT_NE(light, 0.0f);
  struct Case {
    float x;
    bool mirrored;
  };
  // The order matters, as all cases run on one glove. The value 0.05 comes once after a left
  // facing and once after a right one, and keeps the facing it finds both times; 0.06 is enough to
  // turn it right.
  for (const Case c : {Case{0.5f, false}, Case{0.0f, true}, Case{0.05f, true}, Case{0.06f, false},
                       Case{0.05f, false}, Case{-0.5f, true}}) {
    SCOPED_TRACE(c.x);
    // Only the zero case is passed as a stick not held.
    h.w.step({c.x, 0.0f}, c.x != 0.0f);
    EXPECT_EQ(h.cont->spSkin->flipX, c.mirrored);
    EXPECT_EQ(h.cont->hj->anchor().y, c.mirrored ? -hinge : hinge);
    EXPECT_EQ(h.cont->sp->transform().localPosition().y, c.mirrored ? -light : light);
  }
}

}  // namespace
}  // namespace weapons::testing
