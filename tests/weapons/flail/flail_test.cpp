// The flail on the real fighter: the leash past sqrt(60) m, the clash brake, the explosion (five
// steps of push, two effects at the ball's centre made once, the ball frozen until step 50), and
// the rope following the ball and hiding at the owner's death.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/flail/flail_cont.hpp"
#include "weapons/flail/flail_explosion.hpp"
#include "weapons/flail/flail_template.hpp"

namespace weapons::testing {
namespace {

class FlailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Flail {
  Flail() : w(flailTemplate()) {
    cont = w.weapon->getComponent<FlailCont>();
    power = w.weapon->getComponent<FlailExplosion>();
    ball = cont->Rb;
  }
  // The ball off its rope and out of gravity, for measures of the controller's own pushes.
  void looseBall() {
    cont->dj->setEnabled(false);
    ball->setGravityScale(0.0f);
    ball->setLinearDrag(0.0f);
  }
  WeaponOnFighter w;
  FlailCont* cont = nullptr;
  FlailExplosion* power = nullptr;
  platform::RigidBody* ball = nullptr;
};

TEST_F(FlailTest, ABallFarOffDragsTheOwnerWithAForceThatGrowsWithTheDistance) {
  // The pelvis's speed change along the ball's direction in one step, with the ball placed at a
  // distance from it; nothing else differs between the cases.
  auto pull = [](float distance) {
    Flail f;
    f.looseBall();
    f.w.push(20, {0.0f, 0.0f});
    platform::RigidBody* pelvis = f.w.hub->AvanceCorps;
    const Vec2 away{0.6f, 0.8f};
    f.ball->setPosition(pelvis->position() + away * distance);
    const Vec2 before = pelvis->velocity();
    f.w.step({}, false);
    EXPECT_NEAR(f.cont->distyoyo, distance * distance, 0.5f);
    return Vec2::dot(pelvis->velocity() - before, away);
  };
  const float still = pull(7.6f);
  const float near = pull(8.0f), far = pull(16.0f);
  EXPECT_GT(near - still, 0.05f);
  EXPECT_NEAR((far - still) / (near - still), 2.0f, 0.3f) << "linear in the distance";
}

TEST_F(FlailTest, AClashBrakesTheBallAtOnceAndInEachOfTheNextThreeSteps) {
  Flail f;
  f.looseBall();
  f.w.push(5, {0.0f, 0.0f});
  f.ball->setVelocity({10.0f, 0.0f});
  platform::SceneObject* blade = f.w.arena.harness.world().createObject("Blade");
  blade->tag = std::string(core::settings::kTagWeaponPart);
  platform::Contact contact;
  contact.other = nullptr;
  // A contact with something that is no weapon part changes nothing.
  platform::SceneObject* rock = f.w.arena.harness.world().createObject("Rock");
  rock->transform().setPosition({100.0f, 100.0f, 0.0f});
  blade->transform().setPosition({-100.0f, 100.0f, 0.0f});
  auto* rockCollider = rock->addComponent<platform::CircleCollider>();
  auto* bladeCollider = blade->addComponent<platform::CircleCollider>();
  contact.other = rockCollider;
  f.cont->onContactBegin(contact);
  EXPECT_EQ(f.ball->velocity().x, 10.0f);
  contact.other = bladeCollider;
  f.cont->onContactBegin(contact);
  EXPECT_NEAR(f.ball->velocity().x, 10.0f / 1.3f, 1e-4f);
  float expected = 10.0f / 1.3f;
  for (int i = 0; i < 5; ++i) {
    if (i < 3) expected /= 1.4f;
    f.w.release();
    EXPECT_NEAR(f.ball->velocity().x, expected, 1e-3f) << "step " << i + 1;
  }
}

TEST_F(FlailTest, TheExplosionHurlsTheBallThenFreezesItUntilStepFiftyWithItsEffectsAtItsCentre) {
  Flail f;
  const int duration = f.cont->weapData->duration(0);
  ASSERT_GE(duration, 50);
  platform::SceneObject* firstBlasts[2] = {};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    f.w.push(round == 0 ? 100 : f.cont->TimeAbilityActive + 1);
    const Vec2 pushStart = f.ball->velocity();
    f.w.release();
    ASSERT_TRUE(f.power->enabled());
    // Steps are counted on the power's own clock (a power switched on for the first time starts
    // its steps in the next physics step, later ones in the same).
    int pushSteps = 0;
    while (f.power->time > f.power->timeToActive + 1) {
      f.w.release();
      ++pushSteps;
      EXPECT_EQ(f.ball->constraints(), platform::Constraints::None);
    }
    EXPECT_GE(pushSteps, FlailExplosion::kExplodeAfter - 2);
    EXPECT_GT(f.ball->velocity().x - pushStart.x, 1.0f) << "pushed along the last aim (right), the rope holding it";
    f.w.release();  // the fifth step: the explosion
    ASSERT_EQ(f.power->time, f.power->timeToActive);
    EXPECT_EQ(f.ball->constraints(), platform::Constraints::FreezeAll);
    platform::SceneObject* blasts[2] = {f.power->explose1.get(), f.power->explose2.get()};
    for (int i = 0; i < 2; ++i) {
      ASSERT_NE(blasts[i], nullptr);
      EXPECT_TRUE(blasts[i]->activeSelf());
      EXPECT_LT(Vec2::distance(blasts[i]->transform().position().xy(), f.ball->position()), 1e-3f);
      if (round == 0) firstBlasts[i] = blasts[i];
      EXPECT_EQ(blasts[i], firstBlasts[i]) << "made once, reused";
    }
    const Vec2 frozenAt = f.ball->position();
    while (f.power->time > f.power->timeToStop + 1) f.w.release();
    EXPECT_LT(Vec2::distance(f.ball->position(), frozenAt), 1e-3f);
    EXPECT_EQ(f.ball->constraints(), platform::Constraints::FreezeAll);
    f.w.release();  // step 50
    EXPECT_EQ(f.power->time, f.power->timeToStop);
    EXPECT_EQ(f.ball->constraints(), platform::Constraints::None);
    for (int step = 0; step < FlailExplosion::kReleaseAfter && f.power->enabled(); ++step) f.w.release();
    EXPECT_FALSE(f.power->enabled());
    EXPECT_EQ(f.power->activations(), round + 1);
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(FlailTest, TheRopeRunsFromBallToHandAndHidesWhenTheOwnerDies) {
  Flail f;
  f.w.push(30);  // each step is a frame too
  const platform::LineRenderer* rope = f.cont->filDuYoyo;
  EXPECT_LT(Vec2::distance(rope->getPosition(0).xy(), f.ball->position()), 1e-3f);
  EXPECT_LT(Vec2::distance(rope->getPosition(1).xy(), f.w.hub->mainsR[0]->position()), 1e-3f);
  EXPECT_NEAR(Vec2::distance(f.ball->position(), f.w.hub->mainsR[0]->position()), f.cont->dj->distance(), 0.3f);
  EXPECT_TRUE(rope->object().activeInHierarchy());
  f.w.hub->CharData->Hp = -0.1f;
  f.w.push(1);
  EXPECT_FALSE(rope->object().activeSelf());
  EXPECT_TRUE(f.w.weapon->activeSelf()) << "the ball stays";
}

}  // namespace
}  // namespace weapons::testing
