// The battle axe on the real fighter: the draw of the next power by the last one fired, the
// blade's colours and the facing, the dash strike's phases, the throw that homes back and is caught
// (its shock wave only on the first outward impact), and the gust's growing pull.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/battle_axe/batte_axe_hit.hpp"
#include "weapons/battle_axe/battle_axe_launch.hpp"
#include "weapons/battle_axe/battle_axe_template.hpp"
#include "weapons/battle_axe/battle_axe_wind.hpp"
#include "weapons/battle_axe/battle_axed_cont.hpp"
#include "weapons/battle_axe/wind_effect.hpp"

namespace weapons::testing {
namespace {

int uniform(int from, int to) { return platform::random().range(from, to); }

class AxeOnFighter : public WeaponOnFighter {
 public:
  AxeOnFighter() : WeaponOnFighter(battleAxeTemplate()) {
    axe = weapon->getComponent<BattleAxedCont>();
    dash = dynamic_cast<BatteAxeHit*>(axe->Abilities[0]);
    launch = dynamic_cast<BattleAxeLaunch*>(axe->Abilities[1]);
    gust = dynamic_cast<BattleAxeWind*>(axe->Abilities[2]);
  }
  // Past the start lock, aimed, then fires power `power`.
  void fire(int power, Vec2 aim = kPushed) {
    push(primed ? 3 : 110, aim);
    primed = true;
    axe->TimeAbilityActive = -1;
    push(2, aim);
    axe->AbilityActive = power;
    release();
  }
  BattleAxedCont* axe = nullptr;
  BatteAxeHit* dash = nullptr;
  BattleAxeLaunch* launch = nullptr;
  BattleAxeWind* gust = nullptr;
  bool primed = false;
};

class BattleAxeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(BattleAxeTest, TheNextPowerFollowsTheLastOneFiredByTheDrawTable) {
  struct Case {
    int last;
    std::array<double, 3> expected;
  };
  const Case cases[] = {{0, {1.0 / 3, 1.0 / 3, 1.0 / 3}}, {1, {7.0 / 18, 7.0 / 18, 4.0 / 18}}, {2, {0.5, 0.5, 0.0}}};
  platform::random().setSeed(11);
  constexpr int kDraws = 36000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    std::array<int, 3> seen{};
    for (int i = 0; i < kDraws; ++i) seen[static_cast<size_t>(BattleAxedCont::nextPower(c.last, &uniform))]++;
    for (size_t p = 0; p < 3; ++p) EXPECT_NEAR(seen[p] / double(kDraws), c.expected[p], 0.012) << "power " << p;
  }
}

TEST_F(BattleAxeTest, TheBladeShowsTheReadyPowerWhiteOnFiringAndTheAxeFacesTheStick) {
  AxeOnFighter a;
  a.push(1);
  const int ready = a.axe->AbilityActive;
  ASSERT_GE(ready, 0);
  ASSERT_LE(ready, 2);
  EXPECT_EQ(a.axe->sp->color, a.axe->colSch->Colors[static_cast<size_t>(ready)]);
  // Facing: pushed right, left, then straight up (kept).
  a.push(2, {1.0f, 0.0f});
  EXPECT_FALSE(a.axe->sp->flipY);
  EXPECT_TRUE(a.axe->spSkin->flipY);
  EXPECT_FLOAT_EQ(a.axe->hj->anchor().x, a.axe->posXHj);
  a.push(2, {-1.0f, 0.0f});
  EXPECT_TRUE(a.axe->sp->flipY);
  EXPECT_FALSE(a.axe->spSkin->flipY);
  EXPECT_TRUE(a.axe->spManche->flipX);
  EXPECT_FLOAT_EQ(a.axe->hj->anchor().x, -a.axe->posXHj);
  a.push(2, {0.0f, 1.0f});
  EXPECT_TRUE(a.axe->sp->flipY) << "a vertical stick keeps the last facing";
  a.fire(2);
  EXPECT_EQ(a.axe->sp->color, BattleAxedCont::kFiredTint);
  EXPECT_TRUE(a.gust->enabled());
  // When the cooldown runs out after a gust, the next power is never a gust.
  a.axe->TimeAbilityActive = 1;
  a.release();
  EXPECT_NE(a.axe->AbilityActive, 2);
  EXPECT_EQ(a.axe->sp->color, a.axe->colSch->Colors[static_cast<size_t>(a.axe->AbilityActive)]);
}

TEST_F(BattleAxeTest, TheDashWindsUpAgainstTheAimStrikesAlongItAndFlashesInItsTwentySecondStep) {
  AxeOnFighter a;
  a.push(130, {1.0f, 0.0f});  // the head swung out to the right...
  a.axe->AbilityActive = 0;
  a.push(1, {-1.0f, 0.0f});   // ...and the dash aimed left at the last moment
  a.release();
  ASSERT_TRUE(a.dash->enabled());
  platform::SceneObject* flash = a.dash->Flow.get();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->activeSelf());
  // The head swings out along the aim, to the left of the hand.
  auto headFromHand = [&a] { return a.axe->Rb->position().x - a.hub->mainsR[0]->position().x; };
  float leftmost = headFromHand();
  const float start = leftmost;
  bool flashed = false;
  for (int step = 1; step <= 24 && a.dash->enabled(); ++step) {
    a.release();
    leftmost = std::min(leftmost, headFromHand());
    if (flash->activeSelf() && !flashed) {
      flashed = true;
      EXPECT_EQ(a.dash->time, a.dash->maxTime - 22) << "the flash comes in step 22";
    }
  }
  EXPECT_TRUE(flashed);
  EXPECT_LT(leftmost - start, -1.0f) << "the strike drove the head along the aim";

  // A dash shorter than 22 steps ends before its flash.
  AxeOnFighter s;
  s.fire(0);
  s.dash->time = 15;
  s.dash->maxTime = 15;
  for (int i = 0; i < 20; ++i) s.release();
  EXPECT_FALSE(s.dash->Flow->activeSelf());
  EXPECT_FALSE(s.dash->enabled());
}

TEST_F(BattleAxeTest, TheThrowLeavesTheHandHomesBackAndIsCaughtAndArmed) {
  AxeOnFighter a;
  a.fire(1, {0.0f, 1.0f});  // thrown straight up
  ASSERT_TRUE(a.launch->Throw);
  EXPECT_FALSE(a.axe->hj->enabled());
  EXPECT_TRUE(a.axe->tele[0]->enabled() && a.axe->tele[1]->enabled());
  EXPECT_FLOAT_EQ(a.axe->colWeaps[0]->DAMAGE, BattleAxeLaunch::kThrownHead);
  EXPECT_FLOAT_EQ(a.axe->colWeaps[1]->DAMAGE, BattleAxeLaunch::kThrownHandle);
  for (int i = 0; i < 10; ++i) a.release();
  EXPECT_GT(a.axe->Rb->position().y, a.hub->tete->position().y) << "it flew up";
  for (int i = 0; i < 16; ++i) a.release();
  EXPECT_TRUE(a.launch->Return) << "homing after 0.5 s";
  int steps = 0;
  while (a.launch->enabled() && steps < 600) {
    a.release();
    ++steps;
    if (a.launch->time <= 0 && a.launch->enabled()) {
      EXPECT_EQ(a.axe->TimeAbilityActive, BattleAxeLaunch::kHoldCooldown);
    }
  }
  ASSERT_FALSE(a.launch->enabled()) << "caught";
  EXPECT_FALSE(a.launch->Throw);
  EXPECT_TRUE(a.axe->hj->enabled());
  EXPECT_FALSE(a.axe->tele[0]->enabled());
  a.release();
  a.release();
  EXPECT_FLOAT_EQ(a.axe->colWeaps[0]->DAMAGE, BattleAxeLaunch::kHeldHead) << "armed 0.02 s after the catch";
  EXPECT_FLOAT_EQ(a.axe->colWeaps[1]->DAMAGE, BattleAxeLaunch::kHeldHandle);
  EXPECT_TRUE(a.axe->hj->useLimits());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(BattleAxeTest, OnlyTheFirstImpactOfTheOutwardFlightRaisesAShockWave) {
  AxeOnFighter a;
  a.push(110, {1.0f, 0.0f});
  a.primed = true;
  // A wall in the throw's way, on a body layer (the axe meets it).
  const float wallX = a.axe->Rb->position().x + 2.5f;
  platform::SceneObject* w = a.arena.harness.world().createObject("Wall");
  w->setLayer(core::layers::kBody[1]);
  w->transform().setPosition({wallX, 3.0f, 0.0f});
  w->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  w->addComponent<platform::BoxCollider>()->setSize({0.4f, 10.0f});
  a.fire(1, {1.0f, 0.0f});
  platform::SceneObject* wave = a.launch->Flow.get();
  ASSERT_NE(wave, nullptr);
  for (int i = 0; i < 12 && !wave->activeSelf(); ++i) a.release();
  ASSERT_TRUE(wave->activeSelf()) << "the first impact raised it";
  EXPECT_TRUE(a.launch->electricChocWave);
  // The wave over, the axe still on its way out strikes the wall again: no second wave.
  wave->setActive(false);
  for (platform::RigidBody* body : {a.axe->Rb, a.axe->rbManche}) {
    body->setPosition(body->position() + Vec2{-1.5f, 0.0f});
    body->setVelocity({15.0f, 0.0f});
  }
  ASSERT_FALSE(a.launch->Return);
  for (int i = 0; i < 6; ++i) a.release();
  EXPECT_FALSE(wave->activeSelf());
}

TEST_F(BattleAxeTest, TheGustIsSetAlongTheAimAndItsPullGrowsASeventhOfANewtonAStep) {
  AxeOnFighter a;
  a.fire(2, {0.0f, 1.0f});
  platform::SceneObject* gust = a.gust->Flow.get();
  ASSERT_NE(gust, nullptr);
  EXPECT_TRUE(gust->activeSelf());
  EXPECT_NEAR(platform::wrapAngle(gust->transform().rotation()), 90.0f + a.gust->rotCor, 1e-3f);
  auto* wind = gust->getComponent<windEffect>();
  for (int i = 0; i < 14; ++i) a.release();
  EXPECT_NEAR(wind->ae->forceMagnitude(), -wind->windPower / 7.0f, 1e-5f);
  EXPECT_GE(wind->windPower, 14.0f);
  EXPECT_LE(wind->windPower, 15.0f);
}

}  // namespace
}  // namespace weapons::testing
