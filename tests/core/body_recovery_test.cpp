// Body recovery on the real fighter: a body pressed into the ground is lifted above it (securl),
// and a body lost off screen is pulled back where nothing else brings it back (Regroup).
#include <gtest/gtest.h>

#include <string>

#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_ability.hpp"
#include "core/fighter/regroup.hpp"
#include "core/fighter/securl.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/world.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

// The fighter's colliders apart from the shield's: all switched on, or all off.
bool collidersAre(const platform::SceneObject& root, bool on) {
  for (platform::Collider* c : root.getComponentsInChildren<platform::Collider>())
    if (!c->object().getComponent<DestroyInTime>() && c->enabled() != on) return false;
  return true;
}

struct Lift {
  int step = 0;               // the step in which the colliders went off (0: none)
  platform::Vec2 from;        // the lifting part's position then
};

// Steps until securl starts a lift, at most `limit` steps.
Lift stepUntilLift(FighterArena& arena, securl& s, int limit) {
  for (int i = 1; i <= limit; ++i) {
    const platform::Vec2 at = s.transform().position().xy();  // where the step hooks see it
    arena.harness.steps(1);
    if (s.correct) return {i, at};
  }
  return {};
}

// A fighter laid on its side on the ground with its controls off (a long control stun), so that
// it stays down.
PlayerDirection* spawnLying(FighterArena& arena) {
  platform::SceneObject* root = arena.harness.spawn(scenes::fighterTemplate(), {4.0f, 0.3f}, 90.0f);
  root->getComponent<CharHP>()->InitPlayer(0, 0);
  auto* hub = root->getComponent<PlayerDirection>();
  hub->CharData->stunAct(1000.0f);
  return hub;
}

TEST(BodyRecoveryTest, ABodyLyingOnTheGroundIsLiftedEarlyOnceThenAfter150Steps) {
  FighterArena arena;
  PlayerDirection* f = spawnLying(arena);
  platform::SceneObject& root = f->object();
  securl* s = f->corpsR->object().getComponent<securl>();
  ASSERT_NE(s, nullptr);
  // In the first 50 steps ten steps of contact are enough, once.
  Lift early = stepUntilLift(arena, *s, 50);
  ASSERT_GT(early.step, 10);
  EXPECT_EQ(s->beg, securl::kEarlyRuleSpent);
  // The shield is up meanwhile: the lifts leave it where it is.
  PlayerAbility* ability = root.getComponent<PlayerAbility>();
  ability->Shield->getComponent<DestroyInTime>()->timeToDesactive = 100000;  // (the ability is off: stunned)
  ability->Shield->transform().setPosition({-10.0f, 3.0f, 0.0f});
  ability->Shield->setActive(true);
  // It falls back and lies there: the next lift needs more than 150.
  Lift late = stepUntilLift(arena, *s, 600);
  ASSERT_GT(late.step, 0);
  EXPECT_GT(late.step, 150);
  EXPECT_TRUE(collidersAre(root, false));
  EXPECT_TRUE(ability->Shield->getComponent<platform::Collider>()->enabled());
  // Moved in that same step towards one point 6 m above the part. The joints hold the parts apart
  // while they converge, so in one step the figure rises about 2 m, clear of the ground.
  for (platform::RigidBody* b : f->CharData->allRb) {
    EXPECT_GT(b->position().y, late.from.y + 1.5f) << b->object().name;
    EXPECT_LT(b->position().y, late.from.y + securl::kLiftHeight) << b->object().name;
  }
  arena.harness.steps(1);  // then the colliders come back
  EXPECT_TRUE(collidersAre(root, true));
  EXPECT_FALSE(s->correct);
  EXPECT_EQ(s->num, 0);
  EXPECT_FLOAT_EQ(ability->Shield->transform().position().x, -10.0f);
}

TEST(BodyRecoveryTest, ALiftSwitchesBackOnOnlyTheCollidersItSwitchedOff) {
  // Regression: the lift's end switched on every collider of the fighter, also a weapon's that a
  // power keeps off.
  FighterArena arena;
  PlayerDirection* f = spawnLying(arena);
  platform::World& w = arena.harness.world();
  platform::SceneObject* blade = w.createObject("Blade", &f->object());
  blade->addComponent<platform::RigidBody>();
  auto* bladeCollider = blade->addComponent<platform::CircleCollider>();
  bladeCollider->setRadius(0.2f);
  bladeCollider->setTrigger(true);
  bladeCollider->setEnabled(false);
  securl* s = f->corpsR->object().getComponent<securl>();
  ASSERT_GT(stepUntilLift(arena, *s, 50).step, 0);
  arena.harness.steps(1);
  ASSERT_FALSE(s->correct);
  EXPECT_FALSE(bladeCollider->enabled());
  EXPECT_TRUE(f->corpsR->object().getComponent<platform::Collider>()->enabled());
}

TEST(BodyRecoveryTest, ALimpFighterIsNeverLifted) {
  FighterArena arena;
  PlayerDirection* f = spawnLying(arena);
  f->GoDown = true;  // with the shield rule nothing stands it up
  f->GoUp = false;
  securl* s = f->corpsR->object().getComponent<securl>();
  EXPECT_EQ(stepUntilLift(arena, *s, 300).step, 0);
  EXPECT_EQ(s->num, 0);
}

// ---- Regroup

struct Case {
  bool gravity;
  bool twoPlayerSurvival;
  bool pulledBack;
};

TEST(BodyRecoveryTest, ABodyLostOffScreenIsPulledBackOnlyWithoutGravityOrInTwoPlayerSurvival) {
  for (Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "gravity " << c.gravity << " survival " << c.twoPlayerSurvival);
    FighterArena arena;
    arena.gameManager->Gravity = c.gravity;
    arena.gameManager->TwoPlayerSurvival = c.twoPlayerSurvival;
    arena.harness.physics().setGravity({0.0f, c.gravity ? -9.81f : 0.0f});
    platform::World& w = arena.harness.world();
    platform::SceneObject* camObject = w.createObject(std::string(settings::kCameraObject));
    camObject->transform().setPosition({0.0f, 3.0f, -10.0f});
    camObject->addComponent<platform::Camera>()->orthographicSize = 8.0f;
    PlayerDirection* f = arena.spawnFighter(0.0f);
    Regroup* regroup = f->corpsR->object().getComponent<Regroup>();
    ASSERT_NE(regroup, nullptr);
    ASSERT_EQ(regroup->RegroupScript, regroup);
    arena.harness.steps(30);
    EXPECT_FALSE(regroup->enabled());
    // Thrown far off to the right, up and away.
    for (platform::RigidBody* b : f->CharData->allRb) {
      b->setPosition(b->position() + platform::Vec2{60.0f, 30.0f});
      b->setVelocity({5.0f, 0.0f});
    }
    arena.harness.steps(1);
    EXPECT_EQ(regroup->enabled(), c.pulledBack);
    const float farX = f->corpsR->position().x;
    arena.harness.steps(1);
    if (c.pulledBack) {
      // 40 towards the point each step: the torso heads back at once.
      EXPECT_LT(f->corpsR->velocity().x, 0.0f);
      bool seenAgain = false;
      for (int i = 0; i < 400 && !seenAgain; ++i) {
        arena.harness.steps(1);
        seenAgain = !regroup->enabled();
      }
      EXPECT_TRUE(seenAgain);
      EXPECT_LT(f->corpsR->position().x, farX - 40.0f);
    } else {
      arena.harness.steps(100);
      EXPECT_FALSE(regroup->enabled());
      EXPECT_GT(f->corpsR->position().x, farX);
    }
  }
}

}  // namespace
}  // namespace core::testing
