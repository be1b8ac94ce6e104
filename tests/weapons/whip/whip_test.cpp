// The whip: the links' three distance zones (pull back with or without the snap, free, moving
// with the link before), their turn away from the point they hang from, the contacts that hold
// the snap back, and on the real fighter: the tint drawn once, a release that does nothing, the
// chain hanging from the hand for its team.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/whip/new_hinge_joint.hpp"
#include "weapons/whip/whip_cont.hpp"
#include "weapons/whip/whip_template.hpp"

namespace weapons::testing {
namespace {

class WhipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// Two weightless bodies without gravity: the previous link at the origin, turned by `prevRot`,
// moving at `prevVel`; this link at `at`, moving at `ownVel`, hung from the previous one's origin.
struct TwoLinks {
  TwoLinks(Vec2 at, Vec2 ownVel, float prevRot, Vec2 prevVel) {
    platform::World& w = harness.world();
    platform::SceneObject* p = w.createObject("Prev");
    p->transform().setRotation(prevRot);
    prev = p->addComponent<platform::RigidBody>();
    prev->setGravityScale(0.0f);
    prev->setVelocity(prevVel);
    platform::SceneObject* o = w.createObject("Link");
    o->transform().setPosition({at.x, at.y, 0.0f});
    own = o->addComponent<platform::RigidBody>();
    own->setGravityScale(0.0f);
    own->setVelocity(ownVel);
    joint = o->addComponent<newHingeJoint>();
    joint->posAttach = &p->transform();
    joint->prevRb = prev;
    joint->rb = own;
    joint->minDist = kMinDist;
    joint->speedRat = kSpeedRat;
    joint->force = kForce;
  }
  static constexpr float kMinDist = 1.0f, kSpeedRat = 100.0f, kForce = 2.0f;
  test_support::Harness harness;
  platform::RigidBody* prev = nullptr;
  platform::RigidBody* own = nullptr;
  newHingeJoint* joint = nullptr;
};

TEST_F(WhipTest, ALinkIsPulledBackBeyondItsLeashLeftFreeJustInsideAndMovesWithThePreviousOneWellInside) {
  // Leash 1 m^2; pull gain 1 x 100 x 0.02 = 2 per metre; snap 2 m/s along the previous link's down
  // axis (prev turned 90 degrees: its down axis is +x).
  const Vec2 ownVel{0.3f, -0.4f}, prevVel{-1.0f, 0.5f};
  struct Case {
    const char* zone;
    Vec2 at;
    int timeCol;
    Vec2 velocity;
  };
  const Case cases[] = {
      {"beyond, snap", {1.5f, 0.0f}, 0, {-3.0f + 2.0f, 0.0f}},   // d^2 2.25: 2 x (-1.5, 0) + (2, 0)
      {"beyond, held", {0.0f, -1.2f}, 3, {0.0f, 2.4f}},          // d^2 1.44: no snap while timeCol > 0
      {"just inside", {0.0f, 0.9f}, 0, ownVel},                  // d^2 0.81: within 0.5 of the leash
      {"at the band's edge", {0.0f, std::sqrt(0.51f)}, 0, ownVel},
      {"well inside", {0.6f, 0.0f}, 0, prevVel},                 // d^2 0.36 < 0.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    TwoLinks l(c.at, ownVel, 90.0f, prevVel);
    l.joint->timeCol = c.timeCol;
    l.harness.steps(1);
    EXPECT_NEAR(l.own->velocity().x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(l.own->velocity().y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(l.joint->dirPrev.x, 1.0f, 1e-4f);
    EXPECT_NEAR(l.joint->dirPrev.y, 0.0f, 1e-4f);
    EXPECT_EQ(l.joint->timeCol, c.timeCol > 0 ? c.timeCol - 1 : 0);
  }
}

TEST_F(WhipTest, ALinkPointsAwayFromWhereItHangsAndContactsHoldTheSnapBackTenStepsEach) {
  // Where the link is -> its rotation: angle of (link - attach) + 90 (its up axis to the attach).
  const struct {
    Vec2 at;
    float rotation;
  } turns[] = {{{0.0f, -0.5f}, 0.0f}, {{0.5f, 0.0f}, 90.0f}, {{0.0f, 0.5f}, 180.0f}, {{-0.5f, 0.0f}, 270.0f}};
  for (const auto& t : turns) {
    TwoLinks l(t.at, {}, 0.0f, {});
    l.harness.steps(1);
    EXPECT_NEAR(std::remainder(l.own->rotation() - t.rotation, 360.0f), 0.0f, 0.01f) << t.at.x << ", " << t.at.y;
  }
  TwoLinks l({2.0f, 0.0f}, {}, 90.0f, {});
  l.joint->onContactBegin(platform::Contact{});
  l.joint->onContactBegin(platform::Contact{});
  EXPECT_EQ(l.joint->timeCol, 20) << "contacts add up";
  for (int i = 0; i < 20; ++i) {
    l.own->transform().setPosition({2.0f, 0.0f, 0.0f});
    l.harness.steps(1);
  }
  EXPECT_EQ(l.joint->timeCol, 0);
  EXPECT_NEAR(l.own->velocity().x, -4.0f, 1e-3f) << "the 20th step still without the snap";
  l.own->transform().setPosition({2.0f, 0.0f, 0.0f});
  l.harness.steps(1);
  EXPECT_NEAR(l.own->velocity().x, -4.0f + 2.0f, 1e-3f) << "the snap is back";
}

TEST_F(WhipTest, TheTintIsDrawnOnceAndAReleaseAfterAPushDoesNothing) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    platform::random().setSeed(seed);
    WeaponOnFighter w(whipTemplate());
    auto* cont = w.weapon->getComponent<whipCont>();
    w.step({}, false);
    ASSERT_GE(cont->AbilityActive, 0);
    ASSERT_LE(cont->AbilityActive, 2);
    const platform::Color tint = cont->colSch->Colors[static_cast<size_t>(cont->AbilityActive)];
    EXPECT_EQ(cont->sp->color, tint);
    w.push(120);
    EXPECT_TRUE(cont->AbilityEnabled);
    w.release();
    EXPECT_FALSE(cont->AbilityEnabled) << "the release disarms";
    EXPECT_LT(cont->TimeAbilityActive, 0) << "and starts no cooldown";
    w.push(50);
    w.release();
    for (int i = 0; i < 150; ++i) w.release();
    EXPECT_EQ(cont->sp->color, tint) << "the tint stays for the whole fight";
  }
}

TEST_F(WhipTest, TheChainHangsFromTheHandForItsTeamAndTheStickSwingsIt) {
  WeaponOnFighter w(whipTemplate(), 2);
  auto* cont = w.weapon->getComponent<whipCont>();
  ASSERT_EQ(cont->rbs.size(), 8u);
  for (platform::RigidBody* link : cont->rbs) {
    EXPECT_EQ(link->object().layer(), core::layers::kWeapon[2]);
    EXPECT_EQ(link->transform().parent(), w.weapon->transform().parent()) << "links beside the handle";
  }
  ASSERT_EQ(cont->colWeaps.size(), 2u);
  for (core::CollisionWeapon* hit : cont->colWeaps) {
    EXPECT_EQ(hit->teamEffect, 2);
    EXPECT_EQ(hit->PlayerBout2.get(), w.hub);
  }
  const Vec2 hand = w.hub->mainsR[0]->position();
  EXPECT_LT(Vec2::distance(cont->rbs.front()->position(), hand), 1.5f) << "the chain starts at the hand";
  // Swung about by the stick, the chain holds together: no link strays past four times its leash
  // from the link before, and the tip stays near the lash's length (handle 0.7 + 8 x 0.42) of the
  // hand: it stretches in a swing, it does not fly apart.
  float worstGap = 0.0f, worstReach = 0.0f;
  for (int i = 0; i < 240; ++i) {
    w.step(i % 80 < 40 ? Vec2{1.0f, 0.3f} : Vec2{-1.0f, 0.3f}, true);
    if (i < 40) continue;  // the chain settles from where it was made
    for (size_t k = 1; k < cont->rbs.size(); ++k)
      worstGap = std::max(worstGap, Vec2::distance(cont->rbs[k]->position(), cont->rbs[k - 1]->position()));
    worstReach = std::max(worstReach, Vec2::distance(cont->rbs.back()->position(), w.hub->mainsR[0]->position()));
  }
  EXPECT_LT(worstGap, 4.0f * 0.42f);
  EXPECT_LT(worstReach, 1.25f * (0.7f + 8 * 0.42f));
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
