// The fighter's step rules worked by hand on the real template: the balance stays off while its
// stun lasts, the arm stun holds the hand, the foot's lift lasts 100 steps (16 on the second
// ground, at 25 m/s), going limp widens the torso and hip limits and dives along the stick.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter/equilibre.hpp"
#include "core/fighter/pied.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

// A fighter that has stood on the flat ground for a second.
PlayerDirection* standing(FighterArena& arena) {
  PlayerDirection* f = arena.spawnFighter(0.0f);
  arena.harness.steps(50);
  return f;
}

TEST(FighterRulesTest, TheBalanceStaysOffWhileItsStunLastsThirtySevenStepsFor340) {
  // A shove that balance rights at once; with both balances stunned by 340 (the cap of a weapon
  // hit) the torso keeps turning for 37 steps, (s - 1) / 1.1 per step taking 340 below 1.
  float lean[2] = {};
  for (int stunned : {0, 1}) {
    FighterArena arena;
    PlayerDirection* f = standing(arena);
    if (stunned)
      for (Equilibre* e : f->corps) e->stun = 340.0f;
    f->corpsR->setAngularVelocity(-300.0f);
    f->AvanceCorps->setAngularVelocity(-300.0f);
    int freedAt = 0;
    for (int step = 1; step <= 40; ++step) {
      arena.harness.steps(1);
      if (step == 25) lean[stunned] = FighterArena::lean(*f);
      if (stunned && freedAt == 0 && f->corps[0]->stun < 1.0f) freedAt = step;
    }
    if (stunned) {
      EXPECT_EQ(freedAt, 37);
    }
  }
  EXPECT_LT(lean[0], 15.0f);
  EXPECT_GT(lean[1], lean[0] + 20.0f);
}

TEST(FighterRulesTest, AnArmStunAboveOneLeavesTheHandToThePhysics) {
  // Steered straight up for ten steps: moved 12 m/s x 0.02 s a step, a free hand rises against its
  // arm's weight; a stunned one (kept above 1) is not moved and stays where the arm holds it.
  float rise[2] = {};
  for (int stunned : {0, 1}) {
    FighterArena arena;
    PlayerDirection* f = standing(arena);
    f->speed = 12.0f;  // a fast hand, whatever the template's
    const float start = f->rb->position().y - f->corpsR->position().y;
    for (int i = 0; i < 10; ++i) {
      if (stunned) f->stunBras = 1000.0f;
      f->direction = {0.0f, 1.0f};
      f->directionJoy = {0.0f, 1.0f};
      arena.harness.steps(1);
    }
    rise[stunned] = f->rb->position().y - f->corpsR->position().y - start;
  }
  EXPECT_GT(rise[0], 0.25f);
  EXPECT_LT(rise[1], 0.05f);
}

TEST(FighterRulesTest, AFootLiftLastsOneHundredStepsAtFivePointFiveMetresASecond) {
  // High in the air, where no contact starts or ends it: the lift set as a ground contact sets it.
  FighterArena arena;
  platform::SceneObject* root = arena.harness.spawn(scenes::fighterTemplate(), {0.0f, 200.0f});
  root->getComponent<CharHP>()->InitPlayer(0, 0);
  Pied* foot = root->getComponent<PlayerDirection>()->pieds[0];
  arena.harness.steps(1);
  foot->TimeControll = 0;
  foot->jump.y = foot->puissanceJump + Pied::kGroundLift;
  foot->haut = true;
  EXPECT_FLOAT_EQ(foot->jump.y, 5.5f);
  for (int step = 1; step <= 100; ++step) {
    arena.harness.steps(1);
    ASSERT_TRUE(foot->haut) << "step " << step;
  }
  arena.harness.steps(1);
  EXPECT_FALSE(foot->haut);
}

TEST(FighterRulesTest, TheSecondGroundGivesAShortStrongLift) {
  // Dropped onto a pad with the second ground tag: 25 m/s for 16 steps (from 85 past 100).
  FighterArena arena;
  platform::World& w = arena.harness.world();
  platform::SceneObject* pad = w.createObject("Pad");
  pad->tag = std::string(settings::kTagGround2);
  pad->setLayer(layers::kGround);
  pad->transform().setPosition({30.0f, 0.5f, 0.0f});
  pad->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  pad->addComponent<platform::BoxCollider>()->setSize({8.0f, 1.0f});
  platform::SceneObject* root = arena.harness.spawn(scenes::fighterTemplate(), {30.0f, 2.0f});
  root->getComponent<CharHP>()->InitPlayer(0, 0);
  PlayerDirection* f = root->getComponent<PlayerDirection>();
  Pied* touched = nullptr;
  for (int i = 0; i < 100 && !touched; ++i) {
    arena.harness.steps(1);
    for (Pied* p : f->pieds)
      if (p->haut && p->jump.y > 6.0f) touched = p;
  }
  ASSERT_NE(touched, nullptr) << "no second-ground contact";
  EXPECT_FLOAT_EQ(touched->jump.y, 25.0f);
  EXPECT_EQ(touched->TimeControll, 85);  // so the lift ends past 100, 16 steps on
  EXPECT_EQ(f->ColTime, 100);  // set by the contact, after this step's hub step
  int lifting = 1;
  while (touched->haut && lifting < 120) {
    arena.harness.steps(1);
    ++lifting;
  }
  EXPECT_LE(lifting, 16);
}

TEST(FighterRulesTest, GoingLimpWidensTheLimitsAndDivesAlongTheStick) {
  FighterArena arena;
  PlayerDirection* f = standing(arena);
  auto limits = [](const platform::HingeJoint* j) { return std::pair{j->lowerLimit(), j->upperLimit()}; };
  EXPECT_EQ(limits(f->corp), (std::pair{-25.0f, 25.0f}));
  EXPECT_EQ(limits(f->jambesJ1), (std::pair{-50.0f, 50.0f}));

  // The dive: impulse / mass at once, 30 on the head, 15 on the torso, along the stick.
  f->direction = {1.0f, 0.0f};
  f->ColTime = 100;
  const platform::Vec2 head = f->tete->velocity(), torso = f->corpsR->velocity();
  f->setStanding(false);
  EXPECT_NEAR(f->tete->velocity().x - head.x, 30.0f / f->tete->mass(), 1e-3f);
  EXPECT_NEAR(f->corpsR->velocity().x - torso.x, 15.0f / f->corpsR->mass(), 1e-3f);
  EXPECT_NEAR(f->tete->velocity().y, head.y, 1e-4f);
  EXPECT_TRUE(f->GoDownTime);
  for (const platform::HingeJoint* j : {f->corp, f->jambesJ1, f->jambesJ2})
    EXPECT_EQ(limits(j), (std::pair{-90.0f, 90.0f}));

  // Standing up again narrows them; a second dive within 2 s gives no impulse.
  f->setStanding(true);
  EXPECT_EQ(limits(f->corp), (std::pair{-25.0f, 25.0f}));
  EXPECT_EQ(limits(f->jambesJ2), (std::pair{-50.0f, 50.0f}));
  const platform::Vec2 before = f->tete->velocity();
  f->ColTime = 100;
  f->setStanding(false);
  EXPECT_EQ(f->tete->velocity(), before);
}

}  // namespace
}  // namespace core::testing
