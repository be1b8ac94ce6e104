// The double saber on the real fighter: a saber in each hand, saber 2 pushed by the stick only
// while it is held out, and the spin's phases counted from its start (opening with the trails
// lit at step 19, swing with the trails out at step 39 and the sabers frozen once level, hold from
// step 50), the sabers locked straight throughout and the owner set back on its feet at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/double_saber/double_saber_template.hpp"
#include "weapons/double_saber/saber_cont.hpp"
#include "weapons/double_saber/saber_rotate.hpp"

namespace weapons::testing {
namespace {

class DoubleSaberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Sabers {
  Sabers() : w(doubleSaberTemplate()) {
    cont = w.weapon->getComponent<SaberCont>();
    spin = w.weapon->getComponent<saberRotate>();
    w.push(5);
  }
  bool trails() const { return cont->Flux[0]->activeSelf() && cont->Flux[1]->activeSelf(); }
  bool balance() const { return w.hub->corps[0]->enabled() && w.hub->corps[1]->enabled(); }
  float limit() const { return cont->hjSabers[0]->upperLimit(); }
  WeaponOnFighter w;
  SaberCont* cont = nullptr;
  saberRotate* spin = nullptr;
};

TEST_F(DoubleSaberTest, ASaberInEachHandShowingReady) {
  Sabers s;
  EXPECT_TRUE(s.w.hub->main1eq && s.w.hub->main2eq);
  EXPECT_EQ(s.cont->hjSabers[0]->connectedBody(), s.w.hub->mainsR[0]);
  EXPECT_EQ(s.cont->hjSabers[1]->connectedBody(), s.w.hub->mainsR[1]);
  EXPECT_EQ(s.cont->rbgloves[1]->object().layer(), s.w.weapon->layer());
  EXPECT_EQ(&s.cont->rbgloves[1]->transform().parent()->object(), &s.w.hub->object());
  for (platform::Sprite* sp : s.cont->sprites) EXPECT_EQ(sp->color, s.cont->weapData->readyColour(0, {}));
  s.w.push(60);
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(Vec2::distance(s.cont->rbgloves[static_cast<size_t>(i)]->position(),
                             s.w.hub->mainsR[static_cast<size_t>(i)]->position()),
              0.1f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

struct PhaseCase {
  int duration;
  int trailsOnFrom;   // first step with the trails lit (0: never)
  int trailsOffFrom;  // first step after that with them out again (0: never)
};

class SaberPhases : public DoubleSaberTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(SaberPhases, TheSpinRunsItsPhasesFromItsStart) {
  const PhaseCase c = GetParam();
  Sabers s;
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.spin->activated(c.duration, s.w.hub, 0, 0);
  ASSERT_TRUE(s.spin->enabled());
  int on = 0, off = 0;
  for (int k = 1; k <= c.duration; ++k) {
    EXPECT_EQ(s.limit(), 0.0f) << k;  // locked straight until the end
    EXPECT_FALSE(s.balance()) << k;
    s.w.step({}, false);
    if (s.trails() && on == 0) on = k;
    if (on != 0 && !s.trails() && off == 0) off = k;
  }
  EXPECT_EQ(on, c.trailsOnFrom);
  EXPECT_EQ(off, c.trailsOffFrom);
  // The end: the sabers get their play back and the owner its balance.
  EXPECT_FALSE(s.spin->enabled());
  EXPECT_EQ(s.limit(), SaberCont::kPlay);
  EXPECT_TRUE(s.balance());
  for (platform::RigidBody* saber : s.cont->rbgloves) EXPECT_EQ(saber->constraints(), platform::Constraints::None);
}

INSTANTIATE_TEST_SUITE_P(Durations, SaberPhases,
                         ::testing::Values(PhaseCase{70, 19, 39}, PhaseCase{45, 19, 39}, PhaseCase{30, 19, 0},
                                           PhaseCase{15, 0, 0}));

// The hold: from step 50 every body of the fighter is stopped before the step's physics. A fighter
// thrown at 40 m/s just before step 49 still flies; just before step 50 it stops.
TEST_F(DoubleSaberTest, FromStepFiftyTheFighterIsHeldStill) {
  Sabers s;
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.spin->activated(70, s.w.hub, 0, 0);
  for (int k = 1; k <= 48; ++k) s.w.step({}, false);
  auto throwAndStep = [&s] {
    for (platform::RigidBody* b : s.w.hub->CharData->allRb) b->setVelocity({40.0f, 0.0f});
    s.w.step({}, false);
    return s.w.hub->AvanceCorps->velocity().x;
  };
  EXPECT_GT(throwAndStep(), 20.0f);  // step 49: the swing
  EXPECT_LT(throwAndStep(), 5.0f);   // step 50: held
}

TEST_F(DoubleSaberTest, TheSpinOpensTheSabersApartAndLaysThemLevel) {
  Sabers s;
  s.w.hub->dirPower = {0.0f, 1.0f};
  s.spin->activated(70, s.w.hub, 0, 0);
  for (int k = 0; k < 24; ++k) s.w.step({}, false);
  const float apart = Vec2::distance(s.cont->rbgloves[0]->position(), s.cont->rbgloves[1]->position());
  EXPECT_GT(apart, 1.0f);
  bool frozen = false;
  for (int k = 25; k < 50; ++k) {
    s.w.step({}, false);
    for (platform::RigidBody* saber : s.cont->rbgloves)
      if (saber->constraints() == platform::Constraints::FreezeRotation) {
        frozen = true;
        // Frozen only once its blade lies within 10 degrees of level.
        EXPECT_LT(saberRotate::angleBetween(saber->transform().right().rotated(-90.0f),
                                            saber == s.cont->rbgloves[0] ? s.spin->bladePos1 : s.spin->bladePos2),
                  12.0f);
      }
  }
  EXPECT_TRUE(frozen);
}

struct AngleCase {
  Vec2 a, b;
  float degrees;
};

class SaberAngles : public DoubleSaberTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(SaberAngles, TheAngleBetweenTwoDirections) {
  const AngleCase c = GetParam();
  EXPECT_NEAR(saberRotate::angleBetween(c.a, c.b), c.degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaberAngles,
                         ::testing::Values(AngleCase{{1, 0}, {1, 0}, 0.0f}, AngleCase{{1, 0}, {0, 3}, 90.0f},
                                           AngleCase{{1, 0}, {-2, 0}, 180.0f}, AngleCase{{0, 0}, {1, 0}, 0.0f},
                                           AngleCase{{1, 1}, {1, 0}, 45.0f}));

TEST_F(DoubleSaberTest, TheStickPushesSaberTwo) {
  Sabers pushed, control;
  control.cont->speedMain = 0.0f;  // the same fighter without the push
  for (int k = 0; k < 20; ++k) {
    const Vec2 stick{0.0f, 1.0f};
    pushed.w.step(stick, true);
    control.w.step(stick, true);
  }
  const float gap = Vec2::distance(pushed.cont->rbgloves[1]->position(), control.cont->rbgloves[1]->position());
  EXPECT_GT(gap, 0.05f);
}

}  // namespace
}  // namespace weapons::testing
