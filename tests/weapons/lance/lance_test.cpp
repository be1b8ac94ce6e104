// The lance on the real fighter: both hands on two rods, hand 2 free to turn, the draw of the
// ready power and its indicators, the charge, and the orb spin (its kick in the sense the lance
// already turns, its torque in the sense of the aim, the orb at the point, the stick ignored).
#include <gtest/gtest.h>

#include <set>

#include "platform/physics/distance_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/lance/lance_charge.hpp"
#include "weapons/lance/lance_cont.hpp"
#include "weapons/lance/lance_rot_orb.hpp"
#include "weapons/lance/lance_template.hpp"

namespace weapons::testing {
namespace {

class LanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Lance {
  Lance() : w(lanceTemplate()) {
    cont = w.weapon->getComponent<LanceCont>();
    charge = w.weapon->getComponent<LanceCharge>();
    spin = w.weapon->getComponent<LanceRotOrb>();
    body = w.weapon->getComponent<platform::RigidBody>();
    w.push(5);
  }
  WeaponOnFighter w;
  LanceCont* cont = nullptr;
  LanceCharge* charge = nullptr;
  LanceRotOrb* spin = nullptr;
  platform::RigidBody* body = nullptr;
};

TEST_F(LanceTest, BothHandsHoldItAndHandTwoTurnsFreely) {
  Lance l;
  EXPECT_TRUE(l.w.hub->main1eq);
  EXPECT_TRUE(l.w.hub->main2eq);
  EXPECT_EQ(l.cont->hj1->connectedBody(), l.w.hub->mainsR[0]);
  EXPECT_EQ(l.cont->hj2->connectedBody(), l.w.hub->mainsR[1]);
  EXPECT_FALSE(l.w.hub->mainsR[1]->object().getComponent<platform::HingeJoint>()->useLimits());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(LanceTest, TheReadyPowerIsDrawnAndShownByItsSpriteAndTheElectricIndicator) {
  std::set<int> drawn;
  for (int seed = 1; seed <= 10; ++seed) {
    platform::random().setSeed(static_cast<uint64_t>(seed));
    Lance l;
    const int ready = l.cont->AbilityActive;
    ASSERT_TRUE(ready == 0 || ready == 1);
    drawn.insert(ready);
    EXPECT_EQ(l.cont->sprites[static_cast<size_t>(ready)]->color, LanceCont::kReady);
    EXPECT_EQ(l.cont->sprites[static_cast<size_t>(1 - ready)]->color, LanceCont::kIdle);
    EXPECT_EQ(l.cont->ElectricIndic->activeSelf(), ready == LanceCont::kSpin);
    // Firing blacks both out and hides the electric indicator; the cooldown is the power's own.
    l.cont->activePower(ready, 0);
    EXPECT_EQ(l.cont->sprites[0]->color, LanceCont::kIdle);
    EXPECT_EQ(l.cont->sprites[1]->color, LanceCont::kIdle);
    EXPECT_FALSE(l.cont->ElectricIndic->activeSelf());
    EXPECT_EQ(l.cont->TimeAbilityActive, l.cont->weapData->cooldown(ready));
    EXPECT_TRUE(l.cont->Abilities[static_cast<size_t>(ready)]->enabled());
  }
  EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(LanceTest, TheChargeDrivesTheLanceAlongTheAim) {
  Lance l;
  l.w.hub->dirPower = {1.0f, 0.0f};
  const float x = l.body->position().x;
  l.cont->activePower(0, 0);
  for (int i = 0; i < l.cont->weapData->duration(0); ++i) l.w.step({}, false);
  EXPECT_FALSE(l.charge->enabled());
  EXPECT_GT(l.body->position().x - x, 1.5f);
}

struct SpinCase {
  float turning;  // the lance's angular velocity when the spin fires, degrees per second
  float aimX;
  float kick;     // the sign of the spin just after firing
};

class LanceSpins : public LanceTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(LanceSpins, TheKickFollowsTheTurnAndTheTorqueFollowsTheAim) {
  const SpinCase c = GetParam();
  Lance l;
  l.w.hub->dirPower = {c.aimX, 0.0f};
  l.body->setAngularVelocity(c.turning);
  l.spin->activated(50, l.w.hub, 0, 0);
  EXPECT_GT(l.body->angularVelocity() * c.kick, LanceRotOrb::kKickSpeed);
  // The orb lights at the point, 3.4 m from hand 1's grip.
  ASSERT_TRUE(l.spin->orb);
  EXPECT_TRUE(l.spin->orb->activeSelf());
  EXPECT_NEAR(Vec2::distance(l.spin->orb->transform().position().xy(), l.w.weapon->transform().position().xy()), 3.4f,
              0.05f);
  for (int i = 0; i < 50; ++i) {
    l.w.step({}, false);
    EXPECT_GT(l.w.hub->stunBras, 1.0f);
  }
  EXPECT_FALSE(l.spin->enabled());
  EXPECT_GT(l.body->angularVelocity() * c.aimX, 200.0f);  // spinning hard the aim's way
}

INSTANTIATE_TEST_SUITE_P(Senses, LanceSpins,
                         ::testing::Values(SpinCase{50.0f, 1.0f, 1.0f}, SpinCase{-50.0f, 1.0f, -1.0f},
                                           SpinCase{0.0f, 1.0f, -1.0f}, SpinCase{0.0f, -1.0f, -1.0f},
                                           SpinCase{80.0f, -1.0f, 1.0f}));

// The stick pushes the hands apart except while the spin runs: two lances, one steered and one
// not, stay together through the spin and part during the charge.
class LanceStick : public LanceTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanceStick, TheStickTurnsTheLanceExceptDuringTheSpin) {
  const int power = GetParam();
  Lance steered, still;
  for (Lance* l : {&steered, &still}) {
    l->w.hub->dirPower = {1.0f, 0.0f};
    l->cont->activePower(power, 0);
    l->w.step({}, false);  // the spin's stun holds the arms from its first step
  }
  for (int i = 0; i < 12; ++i) {
    steered.w.step({0.0f, 1.0f}, false);
    still.w.step({}, false);
  }
  const float apart = Vec2::distance(steered.w.hub->mainsR[1]->position(), still.w.hub->mainsR[1]->position());
  if (power == LanceCont::kSpin)
    EXPECT_LT(apart, 0.01f);
  else
    EXPECT_GT(apart, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Powers, LanceStick, ::testing::Values(0, 1));

}  // namespace
}  // namespace weapons::testing
