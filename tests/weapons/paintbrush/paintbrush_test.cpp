// The paintbrush on the real fighter: a drop fired along the aim; what it becomes by what it meets
// (a tether to an enemy that drags it only while the stick is pushed, a black bar from the brush to
// a wall, a cyan crate after 30 steps in the air, nothing on lava ground or in its first three
// steps); every drop keeps its own tether; and the crate's squaring and shrinking.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/paintbrush/encre.hpp"
#include "weapons/paintbrush/paintbrush_cont.hpp"
#include "weapons/paintbrush/paintbrush_ink.hpp"
#include "weapons/paintbrush/paintbrush_template.hpp"
#include "weapons/paintbrush/solid_encre.hpp"

namespace weapons::testing {
namespace {

namespace s = core::settings;
const Vec2 kLeft{-1.0f, 0.0f};
const Vec2 kUpLeft{-0.6f, 0.8f};

class BrushOnFighter : public WeaponOnFighter {
 public:
  BrushOnFighter() : WeaponOnFighter(paintbrushTemplate()) {
    brush = weapon->getComponent<PaintbrushCont>();
    ink = weapon->getComponent<PaintbrushInk>();
    arena.gameManager->HealthBar = true;
    arena.gameManager->damageMult = 1.0f;
  }
  // Aims with the stick (past the start lock the first time), rests, and lets go: one drop.
  Encre* fire(Vec2 aim, const std::function<void()>& beforeRelease = {}) {
    push(primed ? 2 : 110, aim);
    primed = true;
    brush->TimeAbilityActive = -1;
    push(2, aim);
    for (int i = 0; i < 10; ++i) step({}, true);
    if (beforeRelease) beforeRelease();
    release();
    for (int i = 0; i < ink->bullets.size(); ++i) {
      if (!ink->bullets.at(i)) return nullptr;
      platform::SceneObject& o = ink->bullets.at(i)->object();
      auto* drop = o.getComponent<Encre>();
      if (o.activeSelf() && drop->count <= 1 && drop->state == Encre::Flying) return drop;
    }
    return nullptr;
  }
  Vec2 spawn() const { return ink->SpawnPoint->position().xy(); }
  platform::SceneObject* wall(float x, std::string_view tag, int layer) {
    platform::SceneObject* w = arena.harness.world().createObject("Wall");
    w->tag = std::string(tag);
    w->setLayer(layer);
    w->transform().setPosition({x, 2.0f, 0.0f});
    w->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
    w->addComponent<platform::BoxCollider>()->setSize({1.0f, 12.0f});
    return w;
  }
  void until(Encre* drop, int state, int steps = 40) {
    for (int i = 0; i < steps && drop->state != state; ++i) release();
  }
  // The solid piece of `drop` that is in use.
  platform::SceneObject* pieceOf(const Encre* drop) const {
    for (platform::SceneObject* p : drop->Solid)
      if (p->activeSelf()) return p;
    return nullptr;
  }

  PaintbrushCont* brush = nullptr;
  PaintbrushInk* ink = nullptr;
  bool primed = false;  // the start lock is behind
};

class PaintbrushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(PaintbrushTest, AReleaseFiresOneDropAlongTheAimAndTheReadyLookComesBackWithTheCooldown) {
  BrushOnFighter b;
  EXPECT_TRUE(b.brush->glow->object().activeSelf());
  EXPECT_EQ(b.brush->spIndic->color, b.brush->weapData->col[0]);
  EXPECT_EQ(b.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_EQ(b.brush->parts[1]->layer(), core::layers::kWeapon[0]);
  Encre* drop = b.fire(kUpLeft);
  ASSERT_NE(drop, nullptr);
  EXPECT_FALSE(b.brush->glow->object().activeSelf());
  EXPECT_EQ(b.brush->spIndic->color, PaintbrushCont::kCooldownTint);
  b.release();
  const Vec2 v = drop->object().getComponent<platform::RigidBody>()->velocity();
  EXPECT_LT(v.x, -10.0f);
  EXPECT_GT(v.y, 10.0f) << "along the aim, not against it";
  EXPECT_EQ(drop->object().layer(), core::layers::kPowered[0]);
  for (int i = 0; i < b.brush->weapData->Cooldown[0]; ++i) b.release();
  EXPECT_TRUE(b.brush->glow->object().activeSelf());
  EXPECT_EQ(b.brush->spIndic->color, b.brush->weapData->col[0]);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(PaintbrushTest, ADropOnAWallLaysAFixedBlackBarFromTheBrushToTheWall) {
  BrushOnFighter b;
  b.push(110, kLeft);
  b.primed = true;
  Encre* drop = b.fire(kLeft, [&] { b.wall(b.spawn().x - 6.0f, s::kTagGround, core::layers::kGround); });
  ASSERT_NE(drop, nullptr);
  b.until(drop, Encre::Bar);
  ASSERT_EQ(drop->state, Encre::Bar);
  EXPECT_FALSE(drop->object().activeSelf());
  platform::SceneObject* piece = b.pieceOf(drop);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->layer(), core::layers::kGround);
  EXPECT_EQ(piece->tag, s::kTagGround2);
  EXPECT_EQ(piece->getComponent<platform::RigidBody>()->constraints(), platform::Constraints::FreezeAll);
  EXPECT_FALSE(piece->getComponent<solidEncre>()->enabled());
  EXPECT_TRUE(piece->getComponent<platform::BoxCollider>()->enabled()) << "solid: fighters stand on it";
  const auto* hit = piece->getComponent<core::CollisionWeapon>();
  EXPECT_FALSE(hit->enabled());
  EXPECT_EQ(hit->TimeCollision, 20);
  EXPECT_EQ(piece->getComponents<platform::Sprite>()[0]->color, (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  // From the brush to the drop: its length is the span, its centre half-way.
  const Vec2 brushAt = b.ink->rb->position();
  const Vec2 dropAt = drop->transform().position().xy();
  EXPECT_NEAR(piece->transform().localScale().x, Vec2::distance(brushAt, dropAt), 0.6f);
  EXPECT_GT(piece->transform().localScale().x, 3.0f);
  // It stays put and lasts 80 steps beyond the piece's own limit.
  const Vec2 at = piece->transform().position().xy();
  const int limit = piece->getComponent<core::DestroyInTime>()->timeToDesactive;
  for (int i = 0; i < limit + 78; ++i) b.release();
  EXPECT_TRUE(piece->activeSelf());
  EXPECT_LT(Vec2::distance(piece->transform().position().xy(), at), 1e-3f);
  for (int i = 0; i < 3; ++i) b.release();
  EXPECT_FALSE(piece->activeSelf()) << "back in the drop's pool";
}

TEST_F(PaintbrushTest, LavaGroundLetsTheDropFlyOnAndTheFirstThreeStepsAreDeaf) {
  {
    BrushOnFighter b;
    b.push(110, kLeft);
    b.primed = true;
    Encre* drop = b.fire(kLeft, [&] { b.wall(b.spawn().x - 6.0f, s::kTagLavaGround, core::layers::kGround); });
    ASSERT_NE(drop, nullptr);
    for (int i = 0; i < 20; ++i) b.release();
    EXPECT_EQ(drop->state, Encre::Flying);
  }
  {
    // A wall right at the bristles: touched in the first steps, ignored.
    BrushOnFighter b;
    b.push(110, kLeft);
    b.primed = true;
    Encre* drop = b.fire(kLeft, [&] { b.wall(b.spawn().x - 0.9f, s::kTagGround, core::layers::kGround); });
    ASSERT_NE(drop, nullptr);
    for (int i = 0; i < 3; ++i) b.release();
    EXPECT_EQ(drop->state, Encre::Flying);
    EXPECT_FALSE(drop->Col);
  }
}

TEST_F(PaintbrushTest, ThirtyStepsInTheAirMakeACyanCrateThatFallsAndSquaresUp) {
  BrushOnFighter b;
  Encre* drop = b.fire(kUpLeft);
  ASSERT_NE(drop, nullptr);
  for (int i = 1; i < Encre::kCrateAfter; ++i) b.release();
  EXPECT_EQ(drop->state, Encre::Flying) << "step 29";
  b.release();
  ASSERT_EQ(drop->state, Encre::Crate);
  platform::SceneObject* piece = b.pieceOf(drop);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->layer(), core::layers::kInk);
  EXPECT_EQ(piece->tag, s::kTagGround);
  EXPECT_EQ(piece->getComponents<platform::Sprite>()[0]->color, (platform::Color{0.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(piece->getComponent<core::CollisionWeapon>()->enabled());
  const float startY = piece->transform().position().y;
  for (int i = 0; i < 20; ++i) b.release();
  const platform::Vec3 scale = piece->transform().localScale();
  EXPECT_NEAR(scale.x, scale.y, 0.1f) << "squared up";
  EXPECT_LE(scale.x, 5.0f + 1e-3f);
  EXPECT_LT(piece->transform().position().y, startY - 0.5f) << "it falls";
  EXPECT_TRUE(piece->getComponent<platform::BoxCollider>()->enabled());
}

TEST_F(PaintbrushTest, ADropOnAnEnemyTethersItAndTheStickDragsItOnlyWhilePushed) {
  BrushOnFighter b;
  b.push(110, kLeft);
  b.primed = true;
  core::PlayerDirection* enemy = nullptr;
  Encre* drop = b.fire(kLeft, [&] { enemy = b.arena.spawnFighter(b.spawn().x - 4.0f, 1); });
  ASSERT_NE(drop, nullptr);
  b.until(drop, Encre::Linked);
  ASSERT_EQ(drop->state, Encre::Linked);
  platform::RigidBody* held = drop->CorpsGrab.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->object().transform().parent(), &enemy->object().transform()) << "a part of the enemy";
  EXPECT_TRUE(drop->dj->enabled());
  EXPECT_EQ(drop->dj->connectedBody(), held);
  EXPECT_GT(drop->Dist, 1.0f);
  EXPECT_LT(drop->dit->time, 0) << "the tether lives 2 steps per metre longer";
  EXPECT_TRUE(drop->object().activeSelf());
  // The stick left centred: no pull. Pushed up: the tethered part is pulled up.
  float y = held->position().y;
  for (int i = 0; i < 8; ++i) b.step({}, true);
  const float resting = held->position().y - y;
  y = held->position().y;
  for (int i = 0; i < 8; ++i) b.step({0.0f, 1.0f}, true);
  EXPECT_GT(held->position().y - y, resting + 0.15f);
  // The enemy goes: the tether ends on the next step.
  enemy->object().setActive(false);
  b.release();
  b.release();
  EXPECT_FALSE(drop->object().activeSelf());
  EXPECT_FALSE(drop->dj->enabled());
}

TEST_F(PaintbrushTest, EveryDropKeepsItsOwnTetherWhileOthersFlyAndEnd) {
  BrushOnFighter b;
  b.push(110, kLeft);
  b.primed = true;
  Encre* first = b.fire(kLeft, [&] { b.arena.spawnFighter(b.spawn().x - 4.0f, 1); });
  ASSERT_NE(first, nullptr);
  b.until(first, Encre::Linked);
  ASSERT_EQ(first->state, Encre::Linked);
  // A second drop into the sky: fired, flying, then set as a crate.
  Encre* second = b.fire(kUpLeft);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_NE(second->dj, first->dj);
  EXPECT_TRUE(first->dj->enabled()) << "the second drop's firing left the first one's tether alone";
  b.until(second, Encre::Crate);
  ASSERT_EQ(second->state, Encre::Crate);
  EXPECT_TRUE(first->dj->enabled());
  EXPECT_EQ(first->dj->connectedBody(), first->CorpsGrab.get());
}

TEST_F(PaintbrushTest, ADropIgnoresAnotherDrop) {
  BrushOnFighter b;
  b.push(110, kLeft);
  b.primed = true;
  // Another team's drop of its own, hanging in the path.
  platform::SceneObject* other = b.arena.harness.world().instantiate(inkDropTemplate());
  other->setLayer(core::layers::kPowered[1]);
  other->transform().setPosition({b.spawn().x - 3.0f, b.spawn().y, 0.0f});
  other->setActive(true);
  auto* otherBody = other->getComponent<platform::RigidBody>();
  otherBody->setBodyType(platform::BodyType::Static);
  Encre* drop = b.fire(kLeft);
  ASSERT_NE(drop, nullptr);
  for (int i = 0; i < 12; ++i) b.release();
  EXPECT_NE(drop->state, Encre::Linked);
  EXPECT_FALSE(drop->Col && drop->state == Encre::Flying);
}

TEST(SolidEncreTest, APieceSquaresUpByQuartersThenShrinksToFiveAndTurnsSolid) {
  struct Case {
    float sx, sy;               // the scale it is given
    float nextX, nextY;         // after one step
    bool solidAfterOne;         // collider on after that step
  };
  const Case cases[] = {
      {8.0f, 1.0f, 6.25f, 2.75f, true},     // squaring, side between 1 and 15: solid at once
      {20.0f, 1.0f, 15.25f, 5.75f, false},  // longer than 15: not solid while squaring
      {9.0f, 9.0f, 8.5f, 8.5f, true},       // square: shrinks by 0.5, solid below 13.5
      {3.0f, 3.05f, 3.0f, 3.05f, true},     // square and small: stays
      {16.0f, 16.0f, 15.5f, 15.5f, false},  // square but too big to be solid yet
  };
  core::testing::FighterArena arena;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sx);
    platform::SceneObject* o = arena.harness.world().createObject("Piece");
    o->setActive(false);
    auto* box = o->addComponent<platform::BoxCollider>();
    auto* solid = o->addComponent<solidEncre>();
    solid->box = box;
    o->transform().setLocalScale({c.sx, c.sy, 1.0f});
    o->setActive(true);
    EXPECT_FALSE(box->enabled()) << "a crate starts without a collider";
    arena.harness.steps(1);
    EXPECT_NEAR(o->transform().localScale().x, c.nextX, 1e-4f);
    EXPECT_NEAR(o->transform().localScale().y, c.nextY, 1e-4f);
    EXPECT_EQ(box->enabled(), c.solidAfterOne);
    arena.harness.steps(60);
    EXPECT_NEAR(o->transform().localScale().x, o->transform().localScale().y, 0.1f);
    EXPECT_LE(o->transform().localScale().x, 5.0f + 1e-3f);
    EXPECT_TRUE(box->enabled());
  }
}

}  // namespace
}  // namespace weapons::testing
