// The blades on the real fighter: throws (blade 1, then blade 2, then nothing), the pull home and
// the catch after the minimum flight, the charge indicator, the beam that waits for a thrown blade
// and runs its 50 steps, and the beam gone with its owner.
#include <gtest/gtest.h>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/blades/blades_ability.hpp"
#include "weapons/blades/blades_cont.hpp"
#include "weapons/blades/blades_template.hpp"

namespace weapons::testing {
namespace {

class BladesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Blades {
  Blades() : w(bladesTemplate()) {
    cont = w.weapon->getComponent<BladesCont>();
    power = w.weapon->getComponent<BladesAbility>();
  }
  bool held(int i) const { return cont->hjs[static_cast<size_t>(i)]->enabled(); }
  bool beamOn() const { return cont->elec->object().activeSelf(); }
  WeaponOnFighter w;
  BladesCont* cont = nullptr;
  BladesAbility* power = nullptr;
};

TEST_F(BladesTest, ThrowsSendBladeOneThenBladeTwoThenNothingAndEachComesHome) {
  Blades b;
  EXPECT_TRUE(b.w.hub->main1eq && b.w.hub->main2eq);
  b.cont->retrunspeed = 0.0f;  // no pull: the blades stay away for the count
  struct Case {
    bool first, second;  // held after this throw
  };
  b.w.push(99);
  for (const Case c : {Case{false, true}, Case{false, false}, Case{false, false}}) {
    b.cont->TimeAbilityActive = 0;  // past the cooldown at once
    b.w.push(1);
    b.w.release();
    EXPECT_EQ(b.held(0), c.first);
    EXPECT_EQ(b.held(1), c.second);
    EXPECT_EQ(b.cont->telep[0]->enabled(), !c.first);
    EXPECT_EQ(b.cont->telep[1]->enabled(), !c.second);
    b.w.step({}, false);
  }
  EXPECT_EQ(b.power->activations(), 3) << "the third throw spends its cooldown all the same";
  b.cont->retrunspeed = 2.0f;
  // Home again: caught after at least 31 steps of flight, within 5 m.
  int steps = 0;
  while ((!b.held(0) || !b.held(1)) && steps < 400) {
    b.w.release();
    ++steps;
  }
  EXPECT_TRUE(b.held(0) && b.held(1)) << "both caught";
  EXPECT_FALSE(b.cont->telep[0]->enabled());
  EXPECT_FALSE(b.cont->telep[1]->enabled());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(BladesTest, AThrownBladeFliesAlongTheAimAndIsNotCaughtBeforeItsMinimumFlight) {
  Blades b;
  b.w.push(100);
  b.w.release();
  ASSERT_FALSE(b.held(0));
  b.w.release();
  EXPECT_GT(b.cont->rbBlades[0]->velocity().x, 15.0f);
  for (int i = 0; i < BladesCont::kMinFlight - 2; ++i) {
    b.w.release();
    EXPECT_FALSE(b.held(0)) << "caught after " << b.cont->Count1;
  }
}

TEST_F(BladesTest, TheChargeWaitsAtFullWhileBothBladesAreHeldThenTheBeamRunsFiftySteps) {
  Blades b;
  const int full = b.cont->DelayUlt;
  for (int i = 0; i < full + 30; ++i) b.w.step({}, false);
  EXPECT_EQ(b.cont->tempo, static_cast<float>(full - 1)) << "held at full";
  EXPECT_FALSE(b.beamOn());
  const float s = b.cont->spIndic->transform().localScale().x;
  EXPECT_NEAR(s, (full - 1) / (full / 0.57f), 0.01f);
  EXPECT_NEAR(b.cont->spIndic->color.g, 1.0f, 0.02f);
  EXPECT_EQ(b.cont->spIndic->color.r, 0.0f);
  // Throw blade 1: the beam starts in the next step and runs to charge step 250.
  b.w.push(2);
  b.w.release();
  ASSERT_FALSE(b.held(0));
  int beamSteps = 0;
  for (int i = 0; i < 80; ++i) {
    b.w.release();
    if (b.beamOn()) ++beamSteps;
    if (b.beamOn()) {
      const Vec2 mid = (b.cont->rbBlades[0]->position() + b.cont->rbBlades[1]->position()) * 0.5f;
      EXPECT_LT(Vec2::distance(b.cont->elec->position().xy(), mid), 2.0f) << "placed before the step moved the blades";
    }
  }
  EXPECT_EQ(beamSteps, b.cont->DurationUlt - 1) << "charge steps 201 to 249 show it; 250 ends it";
  EXPECT_FALSE(b.beamOn());
  EXPECT_FALSE(b.cont->Line->object().activeSelf());
  EXPECT_LT(b.cont->tempo, 40.0f) << "charging again";
}

TEST_F(BladesTest, TheBeamGoesWithItsOwner) {
  struct Case {
    const char* how;
    bool controllerOff;  // the fight's death switches the controller off
  };
  for (const Case c : {Case{"health below 0", false}, Case{"controller off", true}}) {
    SCOPED_TRACE(c.how);
    Blades b;
    b.cont->tempo = static_cast<float>(b.cont->DelayUlt) - 3.0f;
    b.w.push(100);
    b.w.release();
    for (int i = 0; i < 5; ++i) b.w.release();
    ASSERT_TRUE(b.beamOn());
    if (c.controllerOff) {
      b.cont->setEnabled(false);
    } else {
      b.w.hub->CharData->Hp = -0.1f;
    }
    b.w.release();
    EXPECT_FALSE(b.beamOn());
    EXPECT_FALSE(b.cont->Line->object().activeSelf());
  }
}

}  // namespace
}  // namespace weapons::testing
