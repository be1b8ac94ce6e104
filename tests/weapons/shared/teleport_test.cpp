// The teleport shot on the real fighter: the owner intangible in step 33, moved in step 34 to a
// tenth beyond the shot, colliders and exit velocity back in step 35 with the burst; later lives
// count from their own switch-on; timed pieces stay; a shot ended early gives the colliders back.
#include <gtest/gtest.h>

#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/log.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/shared/teleport.hpp"

namespace weapons {
namespace {

using platform::Vec2;

class TeleportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    owner = arena.spawnFighter(0.0f, 0);
    // A timed piece under the owner (as the energy shield is): never moved nor switched.
    timed = world().createObject("Timed", &owner->object());
    timed->transform().setPosition({-3.0f, 1.0f, 0.0f});
    timedBody = timed->addComponent<platform::RigidBody>();
    timedBody->setGravityScale(0.0f);
    timedCollider = timed->addComponent<platform::CircleCollider>();
    timed->addComponent<core::DestroyInTime>()->timeToDesactive = 100000;
    arena.harness.steps(20);

    // The shot, held still at (12, 6): its flight is its power's business.
    shotObject = world().createObject("Shot");
    shotObject->setActive(false);
    shotObject->transform().setPosition({12.0f, 6.0f, 0.0f});
    platform::SceneObject* burstObject = world().createObject("Burst", shotObject);
    burst = burstObject->addComponent<platform::ParticleSystem>();
    burstObject->setActive(false);
    auto* link = shotObject->addComponent<core::Effect>();
    shot = shotObject->addComponent<teleport>();
    shot->exp = burst->ref<platform::ParticleSystem>();
    shot->xVeloce = 2.2f;
    shot->yVeloce = 1.1f;
    shotObject->setActive(true);
    link->Init(nullptr, owner, 0);
  }
  void TearDown() override { platform::log::setQuiet(false); }
  platform::World& world() { return arena.harness.world(); }
  int ownerCollidersOn() const {
    int n = 0;
    for (platform::Collider* c : owner->object().getComponentsInChildren<platform::Collider>())
      n += c->enabled() && c != timedCollider ? 1 : 0;
    return n;
  }
  int ownerColliders() const {
    return static_cast<int>(owner->object().getComponentsInChildren<platform::Collider>().size()) - 1;
  }

  core::testing::FighterArena arena;
  core::PlayerDirection* owner = nullptr;
  platform::SceneObject* timed = nullptr;
  platform::RigidBody* timedBody = nullptr;
  platform::Collider* timedCollider = nullptr;
  platform::SceneObject* shotObject = nullptr;
  platform::ParticleSystem* burst = nullptr;
  teleport* shot = nullptr;
};

TEST_F(TeleportTest, TheOwnerGoesIntangibleLandsBeyondTheShotAndGetsItsCollidersBack) {
  ASSERT_GT(ownerColliders(), 5);
  EXPECT_EQ(burst->transform().parent(), nullptr) << "the burst is detached when the shot is made";
  arena.harness.steps(32);
  EXPECT_EQ(shot->time, 32);
  EXPECT_EQ(shot->Corps.get(), &owner->rb->object());
  EXPECT_EQ(shot->PointToChange.get(), &owner->object());
  EXPECT_EQ(ownerCollidersOn(), ownerColliders());

  arena.harness.steps(1);  // step 33
  EXPECT_EQ(ownerCollidersOn(), 0);
  EXPECT_TRUE(timedCollider->enabled());

  const Vec2 from = owner->rb->position();
  arena.harness.steps(1);  // step 34: a tenth of the distance beyond the shot
  const Vec2 landing = Vec2{12.0f, 6.0f} + (Vec2{12.0f, 6.0f} - from) / 10.0f;
  // Every body goes to the one point; the joints spread the figure out again within the step.
  EXPECT_LT(Vec2::distance(owner->rb->position(), landing), 1.0f);
  EXPECT_LT(Vec2::distance(owner->tete->position(), landing), 2.0f);
  EXPECT_LT(Vec2::distance(owner->PiedsR[0]->position(), landing), 2.0f);
  EXPECT_LT(Vec2::distance(timedBody->position(), {-3.0f, 1.0f}), 0.01f) << "timed pieces stay";
  EXPECT_EQ(ownerCollidersOn(), 0);

  arena.harness.steps(1);  // step 35
  EXPECT_EQ(ownerCollidersOn(), ownerColliders());
  EXPECT_FALSE(shotObject->activeSelf());
  EXPECT_TRUE(burst->object().activeSelf());
  EXPECT_EQ(burst->startColor.min, (platform::Color{1.0f, 0.0f, 1.0f, 1.0f}));
  EXPECT_LT(Vec2::distance(burst->transform().position().xy(), owner->rb->position()), 0.5f);
  EXPECT_EQ(shot->time, 0);
}

TEST_F(TeleportTest, TheExitVelocityIsTheAuthoredOneOverOnePointOne) {
  arena.harness.steps(34);
  shot->onStep();  // step 35's hook, read before the physics step moves anything
  for (platform::RigidBody* body : owner->object().getComponentsInChildren<platform::RigidBody>())
    if (body != timedBody) {
      EXPECT_EQ(body->velocity(), (Vec2{2.0f, 1.0f})) << body->object().name;
    }
  EXPECT_FALSE(shotObject->activeSelf());
}

TEST_F(TeleportTest, ALaterLifeCountsFromItsOwnSwitchOnAndItsFirstStepDoesNothing) {
  arena.harness.steps(40);
  ASSERT_FALSE(shotObject->activeSelf());
  owner->rb->setPosition({0.0f, 2.0f});
  arena.harness.steps(10);
  shotObject->transform().setPosition({-8.0f, 5.0f, 0.0f});
  shotObject->setActive(true);
  EXPECT_EQ(shot->time, 0);
  arena.harness.steps(1);
  EXPECT_EQ(shot->time, 1);
  arena.harness.steps(32);
  EXPECT_EQ(ownerCollidersOn(), 0) << "step 33 of the second life";
  arena.harness.steps(2);
  EXPECT_EQ(ownerCollidersOn(), ownerColliders());
  EXPECT_LT(owner->rb->position().x, -6.0f) << "landed beyond the second shot";
}

TEST_F(TeleportTest, AShotSwitchedOffWhileTheOwnerIsIntangibleGivesTheCollidersBack) {
  arena.harness.steps(33);
  ASSERT_EQ(ownerCollidersOn(), 0);
  shotObject->setActive(false);  // its power, a kill zone or the end of the fight
  EXPECT_EQ(ownerCollidersOn(), ownerColliders());
  EXPECT_EQ(shot->time, 0);
  shotObject->setActive(true);
  arena.harness.steps(33);
  EXPECT_EQ(ownerCollidersOn(), 0) << "the next life counts from 0 again";
}

}  // namespace
}  // namespace weapons
