// The axe on the real fighter: the leap (up, and sideways with the stick) and the slam, the
// powered layer and the pelvis held straight for the whole duration, the one blast per leap and
// only from its 36th step, what may set it off, and a real slam into the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/axe/axe_col.hpp"
#include "weapons/axe/axe_cont.hpp"
#include "weapons/axe/axe_explosion.hpp"
#include "weapons/axe/axe_template.hpp"

namespace weapons::testing {
namespace {

constexpr int kNever = -1;

class AxeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Axe {
  Axe() : w(axeTemplate()) {
    cont = w.weapon->getComponent<AxeCont>();
    power = w.weapon->getComponent<AxeExplosion>();
    col = w.weapon->getComponent<AxeCol>();
    w.push(5);
  }
  // An object entering the striking area: ground (tagged) or anything else on `layer`.
  void enter(const std::string& tag, int layer = core::layers::kDefault) {
    platform::SceneObject* o = w.arena.harness.world().createObject("Other");
    o->tag = tag;
    o->setLayer(layer);
    col->onTriggerBegin(*o->addComponent<platform::BoxCollider>());
  }
  platform::SceneObject* blast() const { return power->ExplosionAxe.get(); }
  bool blastOn() const { return blast() && blast()->activeSelf(); }
  WeaponOnFighter w;
  AxeCont* cont = nullptr;
  AxeExplosion* power = nullptr;
  AxeCol* col = nullptr;
};

struct BlastCase {
  int duration;
  int firstStep;  // the first step after which a touch sets the blast off, or kNever
};

class AxeBlastSteps : public AxeTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(AxeBlastSteps, ATouchSetsOffOneBlastFromTheThirtySixthStepWhileTheLeapLasts) {
  const BlastCase c = GetParam();
  Axe a;
  a.power->activated(c.duration, a.w.hub, 0, 0);
  ASSERT_NE(a.blast(), nullptr);
  EXPECT_FALSE(a.blastOn());
  int first = kNever;
  for (int k = 1; k <= c.duration + 5 && first == kNever; ++k) {
    a.w.step({}, false);
    a.enter(std::string(core::settings::kTagGround));
    if (a.blastOn()) first = k;
  }
  EXPECT_EQ(first, c.firstStep);
  if (first == kNever) return;
  EXPECT_TRUE(a.power->Impact);
  // One blast per leap: once it has ended, further touches set off nothing.
  for (int i = 0; i < 20; ++i) a.w.step({}, false);
  EXPECT_FALSE(a.blastOn());
  a.enter(std::string(core::settings::kTagGround2));
  EXPECT_FALSE(a.blastOn());
}

INSTANTIATE_TEST_SUITE_P(Durations, AxeBlastSteps,
                         ::testing::Values(BlastCase{70, 36}, BlastCase{37, 36}, BlastCase{36, kNever},
                                           BlastCase{35, kNever}, BlastCase{20, kNever}));

struct TouchCase {
  const char* tag;
  int layer;
  bool blasts;
};

class AxeTouches : public AxeTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(AxeTouches, OnlyGroundOrAFighterSetsItOff) {
  const TouchCase c = GetParam();
  Axe a;
  a.power->activated(70, a.w.hub, 0, 0);
  for (int k = 0; k < 40; ++k) a.w.step({}, false);
  a.enter(c.tag, c.layer);
  EXPECT_EQ(a.blastOn(), c.blasts);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, AxeTouches,
    ::testing::Values(TouchCase{"Ground", core::layers::kGround, true}, TouchCase{"Ground2", 0, true},
                      TouchCase{"Untagged", core::layers::kGround, false},
                      TouchCase{"Member", core::layers::kBody[1], true}, TouchCase{"Untagged", core::layers::kBody[0], true},
                      TouchCase{"WeaponPart", core::layers::kWeapon[1], false}));

TEST_F(AxeTest, ANewLeapSwitchesTheOldBlastOffAtOnce) {
  Axe a;
  a.power->activated(70, a.w.hub, 0, 0);
  for (int k = 0; k < 40; ++k) a.w.step({}, false);
  a.enter(std::string(core::settings::kTagGround));
  ASSERT_TRUE(a.blastOn());
  a.power->activated(70, a.w.hub, 0, 0);
  EXPECT_FALSE(a.blastOn());
  EXPECT_FALSE(a.power->Impact);
}

TEST_F(AxeTest, TheLeapKeepsThePoweredLayerAndAStraightPelvisForItsWholeDuration) {
  Axe a;
  a.w.push(100);
  a.w.release();
  ASSERT_TRUE(a.power->enabled());
  EXPECT_EQ(a.cont->sp->color, AxeCont::kCooldownTint);
  const int duration = a.cont->weapData->duration(0);
  for (int k = 1; k < duration; ++k) {
    ASSERT_EQ(a.w.weapon->layer(), core::layers::kPowered[0]) << k;
    ASSERT_EQ(a.w.hub->AvanceCorps->constraints(), platform::Constraints::FreezeRotation) << k;
    a.w.step({}, false);
  }
  a.w.step({}, false);
  EXPECT_FALSE(a.power->enabled());
  EXPECT_EQ(a.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_EQ(a.w.hub->AvanceCorps->constraints(), platform::Constraints::None);
}

// The stick's x during the leap: the fighter lands to that side; a released stick goes straight up.
// The arms are kept stunned so that the hand's own steering adds nothing: what moves the fighter
// sideways is the leap alone.
class AxeLeaps : public AxeTest, public ::testing::WithParamInterface<float> {};

TEST_P(AxeLeaps, TheLeapThrowsTheFighterUpAndSidewaysWithTheStick) {
  const float side = GetParam();
  Axe a;
  platform::RigidBody* pelvis = a.w.hub->AvanceCorps;
  const Vec2 start = pelvis->position();
  a.power->activated(70, a.w.hub, 0, 0);
  float highest = start.y;
  for (int k = 1; k <= 30; ++k) {
    a.w.hub->direction = {side, 0.0f};
    a.w.hub->stunBras = 100.0f;
    a.w.arena.harness.steps(1);
    highest = std::max(highest, pelvis->position().y);
  }
  EXPECT_GT(highest, start.y + 2.0f);
  const float dx = pelvis->position().x - start.x;
  if (side == 0.0f)
    EXPECT_LT(std::fabs(dx), 0.5f);
  else
    EXPECT_GT(dx * side, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Stick, AxeLeaps, ::testing::Values(-1.0f, 0.0f, 1.0f));

TEST_F(AxeTest, ASlamIntoTheGroundSetsOffTheBlastThatHurtsNoOneOfTheOwnersTeam) {
  Axe a;
  a.w.push(100, {0.0f, -1.0f});  // the axe held down
  a.w.release();
  ASSERT_TRUE(a.power->enabled());
  bool blasted = false;
  for (int k = 0; k < 70 && !blasted; ++k) {
    a.w.step({0.0f, -1.0f}, true);
    blasted = a.power->Impact;
  }
  EXPECT_TRUE(blasted);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
