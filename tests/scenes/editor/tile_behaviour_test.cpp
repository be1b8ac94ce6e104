// The tiles in play: each kind's physics after Tile.Test and back after Tile.RemoveTest, with the
// real tile templates in a headless world.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fight/fight_physics.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "core/props/movible_object.hpp"
#include "editor/blink_block.hpp"
#include "editor/bumper.hpp"
#include "editor/small.hpp"
#include "editor/tile.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "scenes/tiles/tile_templates.hpp"
#include "tests/support/harness.hpp"

namespace {

using platform::Vec2;

// A headless world set up with the fight's collision matrix before anything is spawned. Each test
// makes its own, so no tile, crate or step count carries over from one test to the next.
struct Tiles {
  test_support::Harness h;
  Tiles() { core::applyFightCollisionMatrix(h.physics()); }
  // `id` is used directly as an index into the template list, with no range check here. OnSave
  // runs after the position and scale are set; a test that moves the tile later calls it again
  // before the next Test.
  editor::Tile* place(int id, Vec2 at, Vec2 scale) {
    platform::SceneObject* o = h.spawn(*scenes::tiles::tileTemplates()[static_cast<std::size_t>(id)], at);
    if (id < 8) o->transform().setLocalScale({scale.x, scale.y, 0.0f});  // point objects keep their own
    auto* t = o->getComponent<editor::Tile>();
    t->OnSave();
    return t;
  }
  // A loose box dropped onto a tile.
  platform::RigidBody* drop(Vec2 at) {
    platform::SceneObject* o = h.world().createObject("Crate");
    o->transform().setPosition({at.x, at.y, 0.0f});
    // The same layer that the overlapPoint query further down looks for when it expects a tile, so
    // a query near a crate could return the crate instead.
    o->setLayer(10);
    auto* body = o->addComponent<platform::RigidBody>();
    o->addComponent<platform::BoxCollider>();
    return body;
  }
};

TEST(TileBehaviour, ALooseBlockWeighsByItsScaleWithinLimits) {
  struct Case {
    Vec2 scale;
    float mass;
  };
  Tiles w;
  // The expected masses fit (x² + y²) / 10, held between 0.5 and 200: 10 by 2.5 gives 106.25 / 10
  // = 10.625, while 1 by 1 gives 0.2 and is raised to 0.5, and 50 by 50 gives 500 and is cut to
  // 200.
  for (const Case c : {Case{{2.5f, 2.5f}, 1.25f}, {{1.0f, 1.0f}, 0.5f}, {{50.0f, 50.0f}, 200.0f}, {{10.0f, 2.5f}, 10.625f}}) {
    // The blocks pile up on the same spot, which is harmless because no step is run in this test.
    editor::Tile* t = w.place(editor::kLooseTile, {0.0f, 0.0f}, c.scale);
    t->Test();
    EXPECT_EQ(t->rb->bodyType(), platform::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(t->rb->mass(), c.mass) << c.scale.x;
    t->RemoveTest();
    EXPECT_EQ(t->rb->bodyType(), platform::BodyType::Static);
  }
}

TEST(TileBehaviour, ABouncyBlockCarriesTheShortLiftTagOnlyInPlay) {
  Tiles w;
  editor::Tile* t = w.place(editor::kBouncyTile, {0.0f, 0.0f}, {5.0f, 2.5f});
  t->Test();
  EXPECT_EQ(t->object().tag, core::settings::kTagGround2);
  t->RemoveTest();
  EXPECT_EQ(t->object().tag, core::settings::kTagGround);
}

TEST(TileBehaviour, ABlinkingBlockSwitchesEvery150StepsAndStopsSolid) {
  Tiles w;
  editor::Tile* t = w.place(editor::kBlinkingTile, {0.0f, 0.0f}, {5.0f, 2.5f});
  t->Test();
  // Stopping one step short of the switch, here and in the next phase, pins the period to exactly
  // 150 steps.
  w.h.steps(149);
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_FLOAT_EQ(t->sp->color.a, 1.0f);
  w.h.steps(1);  // step 150: see-through and passable
  EXPECT_FALSE(t->bc->enabled());
  EXPECT_FLOAT_EQ(t->sp->color.a, 0.5f);
  w.h.steps(149);
  EXPECT_FALSE(t->bc->enabled());
  w.h.steps(1);  // step 300: solid again
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_FLOAT_EQ(t->sp->color.a, 1.0f);
  // Step 450 is another switch to see-through, so RemoveTest has a passable, half-transparent
  // block to restore.
  w.h.steps(150);
  t->RemoveTest();
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_FLOAT_EQ(t->sp->color.a, 1.0f);
  // With the count back at zero, a later Test starts with a full solid phase.
  EXPECT_EQ(t->bb->count, 0);
  EXPECT_FALSE(t->bb->enabled());
}

TEST(TileBehaviour, AShrinkingBlockTouchedOnceIsGoneAfter101StepsAndComesBack) {
  Tiles w;
  editor::Tile* t = w.place(editor::kShrinkingTile, {0.0f, 0.0f}, {5.0f, 2.5f});
  t->Test();
  w.drop({0.0f, 1.8f});
  int steps = 0;
  // The cap turns a crate that never lands into a failed assertion instead of an endless loop.
  while (!t->sm->touch && steps < 100) {
    w.h.steps(1);
    ++steps;
  }
  ASSERT_TRUE(t->sm->touch);
  EXPECT_NEAR(t->sm->ypos, 1.0f / 50.0f, 1e-6f);  // its height shrinks in proportion
  int shrinking = 0;
  while (t->bc->enabled() && shrinking < 200) {
    w.h.steps(1);
    ++shrinking;
  }
  // The count fits a width loss of 0.04 per step: 100 steps take 5 down to 1, and one more takes
  // it below 1, where the block vanishes. The height step of 0.02 is half that, as 2.5 is half of
  // 5.
  EXPECT_EQ(shrinking, 101);
  EXPECT_LT(std::fabs(t->transform().localScale().x), 1.0f);
  EXPECT_FALSE(t->sp->enabled());
  EXPECT_FALSE(t->sm->enabled());
  t->RemoveTest();
  EXPECT_FLOAT_EQ(t->transform().localScale().x, 5.0f);
  EXPECT_FLOAT_EQ(t->transform().localScale().y, 2.5f);
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_TRUE(t->sp->enabled());
}

TEST(TileBehaviour, AFrozenBlockBreaksLooseOnlyUnderAHardHit) {
  Tiles w;
  editor::Tile* t = w.place(editor::kFrozenTile, {0.0f, 0.0f}, {5.0f, 2.5f});
  t->Test();
  EXPECT_EQ(t->rb->bodyType(), platform::BodyType::Dynamic);
  // The body is already dynamic; the constraints alone hold it in place, and clearing them is what
  // breaks it loose.
  EXPECT_EQ(t->rb->constraints(), platform::Constraints::FreezeAll);
  w.drop({0.0f, 2.0f});  // a soft landing
  w.h.steps(60);
  EXPECT_EQ(t->rb->constraints(), platform::Constraints::FreezeAll);
  // Two units to the side, clear of the crate already resting at the middle but still above the
  // block. At 40 m/s it covers 0.8 m per step, so it lands well within the 30 steps.
  platform::RigidBody* hard = w.drop({2.0f, 6.0f});
  hard->setVelocity({0.0f, -40.0f});
  w.h.steps(30);
  EXPECT_EQ(t->rb->constraints(), platform::Constraints::None);
  t->RemoveTest();
  EXPECT_EQ(t->rb->constraints(), platform::Constraints::FreezeAll);
  EXPECT_EQ(t->rb->bodyType(), platform::BodyType::Static);
}

TEST(TileBehaviour, AMovingPlatformTravelsAndComesBackToItsTile) {
  Tiles w;
  editor::Tile* t = w.place(editor::kMovingTileA, {3.0f, 1.0f}, {1.0f, 1.0f});
  t->Test();
  // In play the moving part has no parent, so it travels in world space while its tile stays put.
  EXPECT_EQ(t->sp->object().transform().parent(), nullptr);
  w.h.steps(50);
  // 2 m/s for 50 steps of 0.02 s is 2 m, so the platform should be at x = 5.
  EXPECT_NEAR(t->sp->object().transform().position().x, 3.0f + 2.0f * 50 * 0.02f, 1e-3f);
  t->RemoveTest();
  EXPECT_EQ(t->sp->object().transform().parent(), &t->transform());
  EXPECT_NEAR(t->sp->object().transform().position().x, 3.0f, 1e-4f);
  // The travel state is back at its starting values too, so the next Test does not resume halfway
  // along the path.
  EXPECT_EQ(t->mo->state, 1);
  EXPECT_EQ(t->mo->time1Actual, 160);
  EXPECT_FALSE(t->mo->enabled());
}

TEST(TileBehaviour, AHingedPlankTurnsAboutWhereItStandsNow) {
  Tiles w;
  editor::Tile* t = w.place(editor::kHingedTile, {0.0f, 0.0f}, {1.0f, 1.0f});
  // This first round at the origin matters: a hinge that kept its old anchor would pull the plank
  // away from (10, 5) in the second.
  t->Test();
  t->RemoveTest();
  t->transform().setPosition({10.0f, 5.0f, 0.0f});  // moved between two tests
  t->OnSave();
  t->Test();
  w.drop({12.5f, 6.5f});
  w.h.steps(60);
  // The centre must stay put while the plank turns, which shows the hinge is anchored there.
  EXPECT_NEAR(t->transform().position().x, 10.0f, 0.05f);
  EXPECT_NEAR(t->transform().position().y, 5.0f, 0.05f);
  EXPECT_GT(std::fabs(t->rb->rotation()), 2.0f);  // the weight on one end turned it
}

// Blocks drawn to nothing or mirrored still give solid, queryable colliders in play.
TEST(TileBehaviour, BlocksOfScaleZeroOrMirroredBuildValidColliders) {
  Tiles w;
  editor::Tile* flat = w.place(editor::kLooseTile, {0.0f, 0.0f}, {0.0f, 0.0f});
  editor::Tile* mirrored = w.place(0, {10.0f, 0.0f}, {-5.0f, -2.5f});
  editor::Tile* shrinking = w.place(editor::kShrinkingTile, {-10.0f, 0.0f}, {-5.0f, 0.0f});
  for (editor::Tile* t : {flat, mirrored, shrinking}) t->Test();
  w.drop({10.0f, 3.0f});
  w.drop({-10.0f, 2.0f});
  w.h.steps(100);
  EXPECT_TRUE(std::isfinite(flat->transform().position().y));
  EXPECT_TRUE(flat->bc->inSimulation());
  // The point is 1.5 right of and 0.5 above the centre, inside the 5 by 2.5 block's half extents
  // of 2.5 and 1.25, and to the side of the crate dropped at x = 10.
  EXPECT_EQ(w.h.physics().overlapPoint({11.5f, 0.5f}, 1u << 10u), mirrored->bc);
  for (editor::Tile* t : {flat, mirrored, shrinking}) {
    EXPECT_TRUE(std::isfinite(t->transform().localScale().x));
    EXPECT_TRUE(std::isfinite(t->transform().localScale().y));
  }
}

TEST(TileBehaviour, ABumperPushesAFighterOnceInHalfASecond) {
  Tiles w;
  editor::Tile* t = w.place(11, {0.0f, 0.0f}, {2.5f, 2.5f});
  auto* push = t->object().getComponent<editor::bumper>();
  // A fighter reduced to its main body, weightless, so the push is all that moves it.
  platform::SceneObject* fighter = w.h.world().createObject("Fighter");
  platform::SceneObject* torso = w.h.world().createObject("Torso", fighter);
  torso->transform().setPosition({1.5f, 2.0f, 0.0f});
  torso->setLayer(core::layers::kBody[1]);
  auto* corps = torso->addComponent<platform::RigidBody>();
  corps->setGravityScale(0.0f);
  auto* shape = torso->addComponent<platform::BoxCollider>();
  auto* hp = fighter->addComponent<core::CharHP>();
  // The health component sits on the parent and the collider on the torso, so the bumper has to
  // get from the touched collider to this body.
  hp->corps = corps;
  // The contact is made by hand, so the moment of each hit is exact and does not depend on the
  // bodies meeting.
  platform::Contact touch;
  touch.collider = t->object().getComponent<platform::Collider>();
  touch.other = shape;

  push->onContactBegin(touch);
  EXPECT_TRUE(push->enabled());
  EXPECT_FLOAT_EQ(push->image->localScale().x, 0.8f * 1.5f);  // grown by half
  w.h.steps(1);
  // Shot straight away from the bumper's centre, at 200 m/s as set; the solver lets a body travel
  // at most 2 m per step, so 100 m/s is what comes out of the step.
  const Vec2 away = Vec2{1.5f, 2.0f}.normalized();
  // The dot product of two unit vectors is the cosine of their angle; 0.9999 allows less than one
  // degree of error.
  EXPECT_GT(Vec2::dot(corps->velocity().normalized(), away), 0.9999f);
  EXPECT_GT(corps->velocity().length(), 99.0f);

  // Stopping the body makes any later speed the work of the next contact alone.
  corps->setVelocity({});
  w.h.steps(20);  // 0.42 s after the hit: still cooling down
  push->onContactBegin(touch);
  w.h.steps(1);
  EXPECT_LT(corps->velocity().length(), 1e-3f);
  EXPECT_FLOAT_EQ(push->image->localScale().x, 0.8f);  // shrunk back to rest
  // That makes 1 + 20 + 1 + 5 = 27 steps, or 0.54 s, since the first hit. The ignored contact came
  // only 0.12 s ago, so it must not have restarted the cooldown.
  w.h.steps(5);  // past 0.5 s
  push->onContactBegin(touch);
  w.h.steps(1);
  EXPECT_GT(corps->velocity().length(), 99.0f);
}

}  // namespace
