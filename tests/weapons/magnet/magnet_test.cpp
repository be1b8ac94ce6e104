// The magnet on the real fighter: both hands needed, the drawn power and its colour, the throw
// (free flight back at the end of its duration, stuck until its field ends, the powered layer), the
// grab field's drift (a ratio of 0 included) and the polarity field's pull, flip and fresh start.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/fight/layers.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/magnet/launch_magnet.hpp"
#include "weapons/magnet/magnet_cont.hpp"
#include "weapons/magnet/magnet_grab.hpp"
#include "weapons/magnet/magnet_template.hpp"
#include "weapons/magnet/polarise_magnet.hpp"

namespace weapons::testing {
namespace {

// Puts a magnet in a fighter's two hands and checks its three powers through the fields, layers,
// colours and forces they change. Magnet builds the pair, and fire() sends off a chosen power by
// holding the stick out and releasing it, after which each release() runs one more step. Contacts
// are not left to the physics: touch() hands one to both the throw and the polarity field. Tests
// cut long waits short by writing the remaining time or cooldown directly, so a chosen step count
// decides the outcome.
class MagnetTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

// These number the powers as AbilityActive does, and index the per-power tables of weapData such
// as Cooldown and ActiveDuration.
constexpr int kThrow = 0, kGrab = 1, kPolarity = 2;

struct Magnet {
  Magnet() : w(magnetTemplate()) {
    cont = w.weapon->getComponent<magnetCont>();
    launch = w.weapon->getComponent<LaunchMagnet>();
    grab = w.weapon->getComponent<magnetGrab>();
    polarity = w.weapon->getComponent<polariseMagnet>();
  }
  void fire(int power, Vec2 aim = kPushed) {
    w.push(100, aim);
    cont->AbilityActive = power;
    w.release();
  }
  void touch() {
    platform::Contact c;
    launch->onContactBegin(c);
    polarity->onContactBegin(c);
  }
  WeaponOnFighter w;
  magnetCont* cont = nullptr;
  LaunchMagnet* launch = nullptr;
  magnetGrab* grab = nullptr;
  polariseMagnet* polarity = nullptr;
};

TEST_F(MagnetTest, AnOwnerWithEitherHandTakenCannotTakeIt) {
  for (bool secondHand : {false, true}) {
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f, 0);
    (secondHand ? hub->main2eq : hub->main1eq) = true;
    // Set up here rather than through Magnet, since the hand has to be marked taken before
    // InitWeapon looks at it.
    platform::SceneObject* magnet = arena.harness.world().instantiateUnder(magnetTemplate(), &hub->object());
    auto* cont = magnet->getComponent<magnetCont>();
    // A Ref turns false once its object is destroyed, so it can be tested after the step; cont
    // itself would dangle.
    const platform::Ref<magnetCont> kept = cont->ref<magnetCont>();
    cont->InitWeapon(hub->mainsR[0], 0, hub, 0, 0);
    arena.harness.steps(1);
    EXPECT_FALSE(kept) << (secondHand ? "hand 2 taken" : "hand 1 taken");
  }
}

TEST_F(MagnetTest, TheDrawnPowerShowsItsColourAndTheMagnetWearsTheTeamColour) {
  Magnet g;
  const int drawn = g.cont->AbilityActive;
  ASSERT_GE(drawn, 0);
  ASSERT_LT(drawn, 3);
  EXPECT_EQ(g.cont->sp->color, g.cont->weapData->col[static_cast<size_t>(drawn)]);
  EXPECT_EQ(g.cont->spWeap->color, g.cont->colTeam[0]);
  g.fire(kGrab);
  EXPECT_EQ(g.cont->sp->color, magnetCont::kCooldownTint);
  EXPECT_EQ(g.grab->activations(), 1);
  for (int i = 0; i < g.cont->weapData->Cooldown[kGrab]; ++i) g.w.release();
  // AbilityActive is read again because the end of the cooldown may have drawn another power than
  // the grab or the one seen first.
  EXPECT_EQ(g.cont->sp->color, g.cont->weapData->col[static_cast<size_t>(g.cont->AbilityActive)]);
}

TEST_F(MagnetTest, AThrowThatTouchesNothingComesBackWhenItsDurationEnds) {
  Magnet g;
  g.fire(kThrow, {0.0f, 1.0f});
  ASSERT_TRUE(g.launch->thrown());
  EXPECT_TRUE(g.launch->telep->enabled());
  EXPECT_EQ(g.w.weapon->layer(), core::layers::kPowered[0]) << "it meets walls while it flies";
  EXPECT_GT(g.cont->Rb->velocity().y, 15.0f);
  // Leaves 10 steps of the power: after 9 the magnet must still be out, and the tenth brings it
  // back.
  g.launch->time = 10;
  for (int i = 0; i < 9; ++i) g.w.release();
  EXPECT_TRUE(g.launch->thrown());
  g.w.release();
  EXPECT_FALSE(g.launch->thrown()) << "back on the hinge";
  EXPECT_FALSE(g.launch->enabled());
  EXPECT_FALSE(g.launch->telep->enabled());
  EXPECT_EQ(g.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_LT((g.cont->Rb->position() - g.w.hub->mainsR[0]->position()).length(), 0.6f);
}

TEST_F(MagnetTest, AStuckMagnetStaysUntilItsFieldHasEndedEvenAfterItsDuration) {
  Magnet g;
  g.fire(kThrow);
  g.touch();
  ASSERT_TRUE(g.launch->Contact);
  EXPECT_FLOAT_EQ(g.cont->Rb->linearDrag(), LaunchMagnet::kStuckDrag);
  ASSERT_TRUE(g.launch->Flow->activeSelf()) << "the field opens where it stuck";
  // One step of duration left would bring an untouched magnet back at once; here the open field
  // has to hold it out.
  g.launch->time = 1;
  int back = -1;
  for (int i = 1; i <= 200 && back < 0; ++i) {
    g.w.release();
    if (!g.launch->thrown()) back = i;
  }
  EXPECT_GT(back, 60) << "not before the field ends";
  EXPECT_FALSE(g.launch->Flow->activeSelf());
  EXPECT_FLOAT_EQ(g.cont->Rb->linearDrag(), 0.0f);
  EXPECT_EQ(g.cont->Rb->constraints(), platform::Constraints::None);
}

struct DriftCase {
  const char* name;
  float ratio;
  // Equals 1 / ratio for the usable ratios. For an infinite one that would be 0 and the field
  // would never move, so the case asks for 1 instead.
  float share;  // of the way to the target covered in one step
};

class MagnetGrabDrift : public ::testing::TestWithParam<DriftCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(MagnetGrabDrift, TheFieldCoversAShareOfTheWayToItsTargetEachStep) {
  const DriftCase& c = GetParam();
  Magnet g;
  g.grab->ratio = c.ratio;
  g.fire(kGrab);
  platform::SceneObject* field = g.grab->Grab.get();
  ASSERT_NE(field, nullptr);
  // Both points are taken before the step, as the target may move during it; with ratio 8 and a
  // target 4 m off, the field should move 0.5 m.
  const Vec2 from = field->transform().position().xy();
  const Vec2 target = g.grab->PosGrab->position().xy();
  g.w.release();  // the power's step reads the target as it was
  const Vec2 now = field->transform().position().xy();
  ASSERT_TRUE(std::isfinite(now.x) && std::isfinite(now.y)) << c.name;
  const Vec2 expected = from + (target - from) * c.share;
  EXPECT_NEAR((now - expected).length(), 0.0f, 0.05f + 0.05f * (target - from).length()) << c.name;
}

// ratio 0 (and a non-finite one) would divide by zero: the field goes straight to the target.
INSTANTIATE_TEST_SUITE_P(Cases, MagnetGrabDrift,
                         ::testing::Values(DriftCase{"Eighth", 8.0f, 0.125f}, DriftCase{"Half", 2.0f, 0.5f},
                                           DriftCase{"One", 1.0f, 1.0f}, DriftCase{"Zero", 0.0f, 1.0f},
                                           DriftCase{"NotFinite", std::numeric_limits<float>::infinity(), 1.0f}),
                         [](const ::testing::TestParamInfo<DriftCase>& p) { return std::string(p.param.name); });

TEST_F(MagnetTest, ThePolarityFieldPullsUntilAContactThenPushesAndEachFiringStartsAsAPull) {
  Magnet g;
  g.fire(kPolarity);
  platform::AreaEffector* field = g.polarity->aef.get();
  ASSERT_NE(field, nullptr);
  // The sign carries the sense: a negative magnitude pulls, a positive one pushes.
  EXPECT_FLOAT_EQ(field->forceMagnitude(), -g.polarity->powerMagn);
  EXPECT_TRUE(g.polarity->attract->activeSelf());
  EXPECT_FALSE(g.polarity->reject->activeSelf());
  EXPECT_EQ(g.polarity->spChamp->color, g.polarity->colCh[0]);
  g.touch();
  EXPECT_TRUE(g.polarity->contact);
  // After 8 steps the flip is still due and after 11 it has happened, so the two loops bracket the
  // wait without fixing its exact step.
  for (int i = 0; i < 8; ++i) g.w.release();
  EXPECT_FLOAT_EQ(field->forceMagnitude(), -g.polarity->powerMagn) << "the flip waits 0.2 s";
  for (int i = 0; i < 3; ++i) g.w.release();
  EXPECT_FLOAT_EQ(field->forceMagnitude(), g.polarity->powerMagn);
  EXPECT_FALSE(g.polarity->attract->activeSelf());
  EXPECT_TRUE(g.polarity->reject->activeSelf());
  EXPECT_EQ(g.polarity->spChamp->color, g.polarity->colCh[1]);
  // A touch that comes with the flip still pending belongs to that firing: a new firing meanwhile
  // starts as a pull and stays one.
  g.cont->TimeAbilityActive = 0;
  g.w.push(2);
  g.cont->AbilityActive = kPolarity;
  g.w.release();
  EXPECT_FLOAT_EQ(field->forceMagnitude(), -g.polarity->powerMagn);
  EXPECT_FALSE(g.polarity->contact);
  g.touch();
  g.cont->TimeAbilityActive = 0;
  // Two steps of push and one of release are fewer than the 8 that passed above without a flip, so
  // the touch is still pending when the new firing starts.
  g.w.push(2);
  g.cont->AbilityActive = kPolarity;
  g.w.release();
  // These 20 steps exceed the 11 that were enough before; a flip left over from the earlier touch
  // would have shown by now.
  for (int i = 0; i < 20; ++i) g.w.release();
  EXPECT_FLOAT_EQ(field->forceMagnitude(), -g.polarity->powerMagn) << "no stale flip from the firing before";
}

TEST_F(MagnetTest, ThePolarityFieldEndsWithThePowerAndSlowsTheOwnersFall) {
  Magnet g;
  g.fire(kPolarity);
  g.w.hub->AvanceCorps->setVelocity({0.0f, -10.0f});
  g.w.release();
  // From -10 one halving gives -5; the limit of -6 leaves room for what gravity adds in the same
  // step.
  EXPECT_GT(g.w.hub->AvanceCorps->velocity().y, -6.0f) << "a fall halved each step";
  // Together with the release above this is one step more than the duration, so the power has had
  // its full time to run out.
  for (int i = 0; i < g.cont->weapData->ActiveDuration[kPolarity]; ++i) g.w.release();
  EXPECT_FALSE(g.polarity->enabled());
  EXPECT_FALSE(g.polarity->Flow->activeSelf());
}

}  // namespace
}  // namespace weapons::testing
