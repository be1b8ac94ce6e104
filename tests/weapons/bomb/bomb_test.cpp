// The bomb: the fuse (its length, the explosion, the way back to the pool, and how each kind of
// contact hurries it), the 1-in-6 mega bomb and the in-hand sprites, and a lob that leaves the hand.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/bomb/bomb_cont.hpp"
#include "weapons/bomb/bomb_explosion.hpp"
#include "weapons/bomb/bomb_template.hpp"
#include "weapons/shared/instante_projectil.hpp"

namespace weapons::testing {
namespace {

// Two tests drive a thrown bomb's BombExplosion directly, stepping the world or handing it
// contacts. The other two drive BombCont on the equipped weapon through the stick, and read its
// hand sprites and the activation counts of its two launchers. Each test builds its own fighter
// and weapon, so no fuse or cooldown carries over between them. The log's quiet flag does outlast
// a test, so TearDown clears it again.
class BombTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(BombTest, TheFuseBurnsThenTheBombExplodesAndGoesBackOnceTheBlastEnds) {
  WeaponOnFighter w(bombTemplate());
  platform::SceneObject* bomb = w.arena.harness.spawn(thrownBombTemplate(), {20.0f, 30.0f});
  auto* fuse = bomb->getComponent<BombExplosion>();
  ASSERT_NE(fuse->sp, nullptr);
  ASSERT_NE(fuse->cc, nullptr);
  // The second round reuses the bomb that the first left inactive, so it fails if activation does
  // not restore the fuse count, the sprite and the collider.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    bomb->transform().setPosition({20.0f, 30.0f, 0.0f});
    bomb->setActive(true);
    EXPECT_TRUE(fuse->Fumer->activeSelf());
    // Stopping one step short and then taking a single step pins the explosion to step
    // timeToDesactive exactly; a fuse one step early or late fails.
    w.arena.harness.steps(fuse->timeToDesactive - 1);
    EXPECT_FALSE(fuse->explose);
    EXPECT_TRUE(fuse->sp->enabled());
    w.arena.harness.steps(1);
    EXPECT_TRUE(fuse->explose);
    EXPECT_FALSE(fuse->sp->enabled());
    EXPECT_FALSE(fuse->cc->enabled());
    EXPECT_FALSE(fuse->Fumer->activeSelf());
    EXPECT_TRUE(fuse->Explosion->activeSelf());
    w.arena.harness.steps(30);
    EXPECT_FALSE(fuse->Explosion->activeSelf());
    EXPECT_FALSE(bomb->activeSelf()) << "back to the pool";
  }
}

TEST_F(BombTest, ContactsHurryTheFuseByWhatWasTouchedAndTheKindOfBomb) {
  struct Case {
    const char* what;
    int layer;
    bool groundTag;
    bool mega, insta;
    int startTime;
    int expected;
  };
  const int ground = core::layers::kGround, body = core::layers::kBody[1];
  // Starting from 7 shows the factor: 14 is doubled, 70 is ten times, 140 is both. The row
  // starting at 0 stays at 0, which rules out a fixed amount being added. Ground spares the fuse
  // only with both the tag and the layer, so the two rows lacking one of them still double.
  const Case cases[] = {
      {"a fighter", body, false, false, false, 7, 14},
      {"tagged ground", ground, true, false, false, 7, 7},
      {"untagged wall", ground, false, false, false, 7, 14},
      {"ground tag off the ground layer", 0, true, false, false, 7, 14},
      {"a fighter, first fuse step", body, false, false, false, 0, 0},
      {"mega on a fighter", body, false, true, false, 7, 7},
      {"insta on a fighter", body, false, false, true, 7, 140},
      {"insta on tagged ground", ground, true, false, true, 7, 70},
      {"mega insta on tagged ground", ground, true, true, true, 7, 70},
  };
  WeaponOnFighter w(bombTemplate());
  platform::World& world = w.arena.harness.world();
  platform::SceneObject* bomb = w.arena.harness.spawn(thrownBombTemplate(), {20.0f, 30.0f});
  auto* fuse = bomb->getComponent<BombExplosion>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SceneObject* other = world.createObject("Other");
    other->setLayer(c.layer);
    if (c.groundTag) other->tag = std::string(core::settings::kTagGround);
    // Kept far from the bomb; the touch exists only as the hand-made contact below, with no world
    // step to advance the fuse.
    other->transform().setPosition({-50.0f, 50.0f, 0.0f});
    platform::Contact contact;
    contact.other = other->addComponent<platform::CircleCollider>();
    // All cases share one bomb, so both flags and the count are set again each time.
    fuse->MegaBomb = c.mega;
    fuse->InstaExplose = c.insta;
    fuse->time = c.startTime;
    fuse->onContactBegin(contact);
    EXPECT_EQ(fuse->time, c.expected);
  }
}

TEST_F(BombTest, OneNewBombInSixIsAMegaBombAndTheReleaseLobsThatOne) {
  WeaponOnFighter w(bombTemplate());
  auto* cont = w.weapon->getComponent<BombCont>();
  w.push(1);
  EXPECT_TRUE(cont->sps[0]->enabled()) << "the first bomb is a normal one";
  EXPECT_FALSE(cont->sps[1]->enabled());
  int megas = 0;
  constexpr int kDraws = 1200;
  for (int i = 0; i < kDraws; ++i) {
    // One step from the end of the cooldown, so the single step below makes exactly one draw.
    cont->TimeAbilityActive = 1;
    w.step({}, false);
    const bool mega = cont->MegaBombChance == BombCont::kMega;
    megas += mega ? 1 : 0;
    ASSERT_EQ(cont->sps[1]->enabled(), mega);
    ASSERT_EQ(cont->sps[0]->enabled(), !mega);
    EXPECT_EQ(cont->sps[mega ? 1 : 0]->color, cont->weapData->col[0]);
  }
  // 200 are expected with a standard deviation of about 13. No seed is set here, so the margin of
  // 60 is wide enough to make a chance failure very rare.
  EXPECT_NEAR(megas, kDraws / 6, 60);
  // The release lobs the drawn kind, against the aim, and the hand is empty until the next draw.
  for (const int chance : {0, BombCont::kMega}) {
    SCOPED_TRACE(chance);
    cont->TimeAbilityActive = 0;
    w.push(100);
    // Set after the long push, just before the release, so that no draw made while holding can
    // replace the forced kind.
    cont->MegaBombChance = chance;
    auto* normal = dynamic_cast<InstanteProjectil*>(cont->bomb);
    auto* mega = dynamic_cast<InstanteProjectil*>(cont->megaBomb);
    // The counts keep growing across both passes, so only the difference made by this release is
    // compared.
    const int before[2] = {normal->activations(), mega->activations()};
    w.release();
    EXPECT_EQ(normal->activations() - before[0], chance == BombCont::kMega ? 0 : 1);
    EXPECT_EQ(mega->activations() - before[1], chance == BombCont::kMega ? 1 : 0);
    EXPECT_FALSE(cont->sps[0]->enabled());
    EXPECT_FALSE(cont->sps[1]->enabled());
  }
}

TEST_F(BombTest, TheHandBombsFaceTheStickAndKeepTheirFlippedPoseAtRest) {
  WeaponOnFighter w(bombTemplate());
  auto* cont = w.weapon->getComponent<BombCont>();
  struct Case {
    Vec2 stick;
    bool normalFlipped;
  };
  // The order matters: rest comes right after a push to the right and must still flip the normal
  // bomb, so the last facing is not kept. A stick at 0.1 counts as rest, while 0.5 turns it.
  for (const Case c : {Case{{1.0f, 0.0f}, false}, Case{{0.0f, 0.0f}, true}, Case{{-1.0f, 0.0f}, true},
                       Case{{0.5f, 0.0f}, false}, Case{{0.1f, 0.0f}, true}}) {
    SCOPED_TRACE(c.stick.x);
    w.step(c.stick, true);
    w.step(c.stick, true);  // the facing reads the previous step's stick
    EXPECT_EQ(cont->sps[0]->flipY, c.normalFlipped);
    EXPECT_EQ(cont->sps[1]->flipY, !c.normalFlipped);
  }
}

}  // namespace
}  // namespace weapons::testing
