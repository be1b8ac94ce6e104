// Survival enemies on the real fighter (defeat points, fading, revival, growth) and the small
// hazard components of the survival maps, with their timings worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/modes/app_time_or_col.hpp"
#include "core/modes/createrrain.hpp"
#include "core/modes/expand_t.hpp"
#include "core/modes/instant_i.hpp"
#include "core/modes/meteore_apparition.hpp"
#include "core/modes/rotation_cycle.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/modes/unit_life.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/template.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core {
namespace {

using platform::SceneObject;
using platform::Vec3;
using platform::World;

// Plays a survival enemy through knock-out, the 2 s it stays down, revival and hiding, then times
// the survival hazards step by step. The fixture joins a real fighter to a UnitLife, which watches
// the fighter's CharData, credits the SurvivorMapGeneration run and brings the enemy back. The
// InstantI on each body holds the pose that body returns to. Hazard tests need no fighter and
// build their own world. Timings rest on a fixed step of 0.02 s, so 50 steps make 1 s. Revival
// leaves the enemy inactive, so a test must activate it again before the next defeat.
class SurvivalEnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = arena.harness.world();
    arena.gameManager->Mode = 5;
    arena.gameManager->Survival = true;
    fight = w.createObject("StickmanManager")->addComponent<StickmanManag>();
    run = w.createObject("Survival")->addComponent<SurvivorMapGeneration>();
    run->score = w.createObject("Score")->addComponent<platform::TextMesh>()->ref<platform::TextMesh>();
    enemy = arena.spawnFighter(6.0f, 1, 3);
    // With this flag a knock-out leaves death false, so the enemy stays in the fight's list and
    // can be revived. The spawn arguments alone do not ask for that.
    enemy->CharData->bot = true;
    SceneObject& root = enemy->object();
    // A weapon part: it keeps full opacity when the enemy fades.
    blade = w.createObject("Blade", &root);
    blade->tag = std::string(settings::kTagWeaponPart);
    blade->addComponent<platform::Sprite>();
    // Kinematic, because no joint holds the blade to the figure: gravity would pull a dynamic body
    // away from it.
    blade->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
    // Runs after the blade exists, so the blade gets its InstantI too. The weapon flag comes from
    // the tag, which must therefore be set before this loop.
    for (platform::RigidBody* body : root.getComponentsInChildren<platform::RigidBody>(true))
      body->object().addComponent<InstantI>()->weapon = body->object().tag == settings::kTagWeaponPart;
    life = root.addComponent<UnitLife>();
    life->Life = enemy->CharData;
    life->AiDir = enemy;
    // UnitLife keeps its own lists of the parts it switches off and on, so they must be filled
    // from the fighter after the spawn has built it.
    life->pieds.assign(enemy->pieds.begin(), enemy->pieds.end());
    life->jambes.assign(enemy->jambes.begin(), enemy->jambes.end());
    life->corps.assign(enemy->corps.begin(), enemy->corps.end());
    life->MaxHp = 0.5f;
    // Lets the new components start and the InstantI parts record their first pose. The pose test
    // relies on FirstApp being set by the time SetUp returns.
    arena.harness.steps(2);
  }
  // Knocks the enemy out and runs the step that sees it.
  int defeat() {
    // TimeRecord is a running total over the run, so the points of one defeat are the difference
    // across the step.
    const int before = run->TimeRecord;
    // 20 is above the knock-out limit of 15, so the hit counts as a defeat whatever health the
    // enemy was revived with.
    enemy->CharData->ApplyDamage(20.0f);
    arena.harness.steps(1);
    return run->TimeRecord - before;
  }

  // Declared first, so it is destroyed last. The pointers below only refer to objects living in
  // its world and must not be deleted here.
  testing::FighterArena arena;
  StickmanManag* fight = nullptr;
  SurvivorMapGeneration* run = nullptr;
  PlayerDirection* enemy = nullptr;
  SceneObject* blade = nullptr;
  UnitLife* life = nullptr;
};

TEST_F(SurvivalEnemyTest, DefeatsScoreOneTwoTwoThreeThreeFourAndTheEnemyComesBack) {
  // Defeat number k is worth 1 + k / 2 in whole numbers: 1 + 0 = 1 for the first, 1 + 1 = 2 for
  // the second and third, 1 + 3 = 4 for the sixth and seventh. Together they make the 19 checked
  // at the end.
  const int points[] = {1, 2, 2, 3, 3, 4, 4};
  for (int expected : points) {
    ASSERT_EQ(defeat(), expected);
    EXPECT_FALSE(enemy->CharData->death) << "a bot never dies";
    EXPECT_FALSE(enemy->enabled());
    EXPECT_FALSE(life->enabled());
    EXPECT_EQ(run->score->text, std::to_string(run->TimeRecord)) << "the run's score shows each defeat";
    // defeat() has already run one step, so these 98 bring the count to 99, the last step on which
    // the enemy is still down. The next one is step 100, or 2 s.
    arena.harness.steps(98);
    EXPECT_FALSE(life->enabled()) << "still down";
    arena.harness.steps(1);  // 2 s after the defeat: revived, then hidden
    EXPECT_FALSE(enemy->object().activeSelf()) << "hidden until the scene shows it";
    EXPECT_TRUE(enemy->enabled());
    EXPECT_TRUE(life->enabled());
    EXPECT_GT(enemy->CharData->Hp, 0.0f);
    enemy->object().setActive(true);
    arena.harness.steps(1);
  }
  EXPECT_EQ(run->TimeRecord, 19);
  // Seven defeats and revivals could drop the enemy from the list or add it again each time it is
  // switched on; a count of exactly 1 rules out both.
  EXPECT_EQ(std::count_if(fight->targets.begin(), fight->targets.end(),
                          [&](const platform::Ref<PlayerDirection>& p) { return p == enemy; }),
            1)
      << "listed once, and never removed";
}

TEST_F(SurvivalEnemyTest, DefeatFadesTheBodyButNotTheWeaponAndPassesThroughBodies) {
  defeat();
  for (platform::Sprite* s : enemy->object().getComponentsInChildren<platform::Sprite>(true)) {
    const bool weapon = s->object().tag == settings::kTagWeaponPart;
    EXPECT_FLOAT_EQ(s->color.a, weapon ? 1.0f : 0.3f) << s->object().name;
  }
  // While the enemy is down the weapon shares the pass-through layer with the body; only the
  // fading spares it.
  for (platform::RigidBody* b : enemy->object().getComponentsInChildren<platform::RigidBody>(true))
    EXPECT_EQ(b->object().layer(), layers::kPassThrough) << b->object().name;
  for (platform::Component* c : life->corps) EXPECT_FALSE(c->enabled());

  // One step in defeat() plus 101 here goes two steps past the revival at step 100. The enemy is
  // inactive by now, so the searches below must include inactive objects or they would check
  // nothing.
  arena.harness.steps(101);
  for (platform::RigidBody* b : enemy->object().getComponentsInChildren<platform::RigidBody>(true)) {
    const bool weapon = b->object().tag == settings::kTagWeaponPart;
    EXPECT_EQ(b->object().layer(), weapon ? 12 : 11) << b->object().name;
  }
  for (platform::Sprite* s : enemy->object().getComponentsInChildren<platform::Sprite>(true))
    EXPECT_FLOAT_EQ(s->color.a, 1.0f);
}

TEST_F(SurvivalEnemyTest, RevivalHealthGrowsToJustAboveOneAndStays) {
  // Chosen just under 1 so that one revival crosses the limit: 0.998 + 0.005 = 1.003. Once above 1
  // the maximum no longer grows, so the second revival gives 1.003 again.
  life->MaxHp = 0.998f;
  defeat();
  arena.harness.steps(101);
  EXPECT_NEAR(enemy->CharData->Hp, 1.003f, 1e-6f);
  enemy->object().setActive(true);
  defeat();
  arena.harness.steps(101);
  EXPECT_NEAR(enemy->CharData->Hp, 1.003f, 1e-6f);
}

TEST_F(SurvivalEnemyTest, EverySecondRevivalGrowsTheBodyHeadEvenly) {
  auto scaleOf = [](const platform::RigidBody* b) { return b->object().transform().localScale(); };
  // Taken before the first defeat as the base for the ratios, because growth multiplies whatever
  // scale the part has at that moment.
  const Vec3 head = scaleOf(enemy->tete), torso = scaleOf(enemy->rb2);
  defeat();  // NumDeath becomes 2: this revival grows
  arena.harness.steps(101);
  const Vec3 head1 = scaleOf(enemy->tete), torso1 = scaleOf(enemy->rb2);
  // The head keeps its proportions: x, y and z grow by the same factor. The torso's width and
  // height may differ, within the bounds below, and its depth is left untouched.
  EXPECT_NEAR(head1.x / head.x, head1.y / head.y, 1e-5f);
  EXPECT_NEAR(head1.x / head.x, head1.z / head.z, 1e-5f);
  EXPECT_GE(torso1.y / torso.y, 0.95f - 1e-5f);
  EXPECT_LE(torso1.x / torso.x, 1.2f + 1e-5f);
  EXPECT_EQ(torso1.z, torso.z);
  EXPECT_NE(torso1.x, torso.x);

  enemy->object().setActive(true);
  defeat();  // NumDeath 3: no growth
  arena.harness.steps(101);
  EXPECT_EQ(scaleOf(enemy->rb2).x, torso1.x);
}

TEST_F(SurvivalEnemyTest, HiddenPartsGoBackToTheirFirstPose) {
  SceneObject& hand = enemy->mainsR.at(0)->object();
  const InstantI* pose = hand.getComponent<InstantI>();
  ASSERT_TRUE(pose->FirstApp);
  const Vec3 start = pose->InitPose;
  // A strong throw for 20 steps takes the hand well off its start. The 0.05 check further down
  // proves that it moved, so the return to the first pose cannot pass by the hand having stayed
  // put.
  enemy->mainsR.at(0)->setVelocity({30.0f, 30.0f});
  arena.harness.steps(20);
  defeat();
  EXPECT_GT(std::fabs(hand.transform().localPosition().y - start.y), 0.05f) << "the hand has moved";
  arena.harness.steps(101);
  EXPECT_FALSE(enemy->object().activeSelf());
  const Vec3 back = hand.transform().localPosition();
  EXPECT_NEAR(back.x, start.x, 1e-4f);
  EXPECT_NEAR(back.y, start.y, 1e-4f);
}

// ---- Hazards

TEST(SurvivalHazards, SwingIsSeventyFiveThenOneHundredFiftyDegrees) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Swing");
  auto* swing = o->addComponent<rotationCycle>();
  swing->turnSpeed = 1.0f;
  std::vector<float> angle;
  for (int i = 0; i < 400; ++i) {
    h.steps(1);
    // Entry i holds the angle after step i + 1, which is why step 75 is read at index 74.
    angle.push_back(o->transform().rotation());
  }
  // A positive sens makes the swing reverse its speed on starting, so the first swing goes towards
  // negative angles and every expected value changes sign with it.
  const float dir = swing->sens > 0 ? -1.0f : 1.0f;
  EXPECT_NEAR(angle[74], 75.0f * dir, 1e-3f);   // step 75 ends the first swing
  EXPECT_NEAR(angle[75], 75.0f * dir, 1e-3f);   // the turning step: no turn
  EXPECT_NEAR(angle[225], -75.0f * dir, 1e-3f); // 150 steps back
  // The second turning step. Steps 77 to 226 took the swing from 75 to -75, step 227 only reverses
  // it, and steps 228 to 377 bring it back to 75 at index 376.
  EXPECT_NEAR(angle[226], -75.0f * dir, 1e-3f);
  EXPECT_NEAR(angle[376], 75.0f * dir, 1e-3f);
}

TEST(SurvivalHazards, SwingDirectionFollowsTheDraw) {
  int flipped = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    test_support::Harness h;
    // The seed must be set before the first step, since that step is where the draw decides the
    // sign of turnSpeed.
    platform::random().setSeed(seed);
    auto* swing = h.world().createObject("Swing")->addComponent<rotationCycle>();
    swing->turnSpeed = 2.0f;
    h.steps(1);
    EXPECT_GE(swing->sens, -5);
    EXPECT_LE(swing->sens, 4);
    // Zero counts as not flipped. Of the ten values from -5 to 4, only 1 to 4 reverse the speed,
    // so 40 seeds should show both outcomes without an even split.
    EXPECT_EQ(swing->turnSpeed, swing->sens > 0 ? -2.0f : 2.0f);
    flipped += swing->sens > 0 ? 1 : 0;
  }
  EXPECT_GT(flipped, 0);
  EXPECT_LT(flipped, 40);
}

TEST(SurvivalHazards, TimedSwapRevealsItsObjectAfterThirtySteps) {
  test_support::Harness h;
  World& w = h.world();
  SceneObject* hidden = w.createObject("Hidden");
  hidden->setActive(false);
  SceneObject* portal = w.createObject("Portal");
  portal->transform().setPosition({4.0f, 7.0f, 0.0f});
  // When the time is up, the portal moves this object to its own position, shows it and switches
  // itself off. The odd position 4, 7 proves the move, since the hidden object was created
  // elsewhere.
  portal->addComponent<appTimeOrCol>()->ObjectApparaitre = hidden->ref();
  h.steps(29);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_TRUE(portal->activeSelf());
  h.steps(1);
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_FALSE(portal->activeSelf());
  EXPECT_EQ(hidden->transform().position().x, 4.0f);
  EXPECT_EQ(hidden->transform().position().y, 7.0f);
  // Switched on again, it counts from 0.
  hidden->setActive(false);
  // The portal switched itself off at the swap, so the test must switch it on again. A counter
  // kept from the first run would swap before the 29 steps below are over.
  portal->setActive(true);
  h.steps(29);
  EXPECT_FALSE(hidden->activeSelf());
  h.steps(1);
  EXPECT_TRUE(hidden->activeSelf());
}

TEST(SurvivalHazards, TimedSwapTurnsAtOnceOnAContact) {
  test_support::Harness h;
  World& w = h.world();
  SceneObject* ground = w.createObject("Ground");
  ground->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  ground->addComponent<platform::BoxCollider>()->setSize({20.0f, 1.0f});
  SceneObject* shown = w.createObject("Shown");
  shown->setActive(false);
  SceneObject* rock = w.createObject("Rock");
  // The ground's top is at 0.5 and the rock's underside at 0.9 - 0.3 = 0.6, so it has only 0.1 to
  // fall and lands long before the timed swap at step 30.
  rock->transform().setPosition({0.0f, 0.9f, 0.0f});
  rock->addComponent<platform::RigidBody>();
  rock->addComponent<platform::CircleCollider>()->setRadius(0.3f);
  rock->addComponent<appTimeOrCol>()->ObjectApparaitre = shown->ref();
  int steps = 0;
  // The limit of 40 ends the loop even if no swap happens; the checks below then fail instead of
  // the test hanging.
  while (!shown->activeSelf() && steps < 40) {
    h.steps(1);
    ++steps;
  }
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_LT(steps, 29) << "the contact, not the time";
  EXPECT_FALSE(rock->activeSelf());
}

TEST(SurvivalHazards, GrowingBlastAcceleratesAndResetsWhenSwitchedOff) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Blast");
  o->transform().setLocalScale({2.0f, 2.0f, 1.0f});
  auto* blast = o->addComponent<expandT>();
  blast->grow = 0.1f;
  h.steps(3);  // growth 0.05, 0.1, 0.15
  // Growth is added to each axis, not multiplied: 0.05 + 0.1 + 0.15 = 0.3 takes x from 2 to 2.3
  // and z from 1 to 1.3.
  EXPECT_NEAR(o->transform().localScale().x, 2.3f, 1e-5f);
  EXPECT_NEAR(o->transform().localScale().z, 1.3f, 1e-5f);
  o->setActive(false);
  EXPECT_EQ(o->transform().localScale().x, 2.0f);
  // The growth rate must go back to 0 along with the scale, or the next blast would start at the
  // speed this one had reached.
  EXPECT_EQ(blast->growStep, 0.0f);

  // Switched off before its start: the scale is left alone.
  SceneObject* early = h.world().createObject("Early");
  // A component that never started has saved no scale to restore. A scale other than 1 shows
  // whether switching off writes one anyway.
  early->transform().setLocalScale({3.0f, 3.0f, 3.0f});
  early->addComponent<expandT>();
  early->setActive(false);
  EXPECT_EQ(early->transform().localScale().x, 3.0f);
}

const platform::Template& rockTemplate() {
  return *platform::TemplateRegistry::global().add("TestRock", [](SceneObject& root) {
    root.addComponent<platform::Sprite>();
  });
}

TEST(SurvivalHazards, MeteorsDropFromThePoolOnlyWhileTheDropperIsActive) {
  test_support::Harness h;
  World& w = h.world();
  SceneObject* dropperObject = w.createObject("Meteors");
  dropperObject->transform().setPosition({50.0f, 0.0f, 0.0f});
  SceneObject* rock = w.instantiateUnder(rockTemplate(), dropperObject);
  rock->setActive(false);
  auto* dropper = dropperObject->addComponent<MeteoreApparition>();
  dropper->bloc = rock;
  dropper->fireTime = 1.0f;
  dropper->MinPosition = -5.0f;
  dropper->MaxPosition = 5.0f;
  h.steps(1);
  // Once out of its parent, the rock no longer moves or disappears with the dropper.
  EXPECT_EQ(rock->transform().parent(), nullptr) << "taken out of its parent";
  ASSERT_EQ(dropper->blocPool.size(), 3u);
  auto live = [&] {
    int n = 0;
    for (auto& m : dropper->blocPool) n += m->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(live(), 0);
  // With the step above this makes 50, one full fireTime, so exactly one meteor has dropped. Drops
  // two and three follow within the next 100 steps and use up the pool of 3.
  h.steps(49);  // 1 s
  ASSERT_EQ(live(), 1);
  const Vec3 p = dropper->blocPool[0]->transform().position();
  // xpos is an offset from the dropper, so the meteor falls between 45 and 55. It is read before
  // another drop draws a new value. The height is 40 although the dropper stands at 0.
  EXPECT_NEAR(p.x, 50.0f + dropper->xpos, 1e-4f);
  EXPECT_EQ(p.y, 40.0f);
  h.steps(100);
  EXPECT_EQ(live(), 3);
  h.steps(50);
  EXPECT_EQ(live(), 3) << "every copy in use: nothing";
  // Frees the whole pool first, so that a lack of copies cannot be what prevents a drop in the 100
  // steps that follow, time enough for two.
  for (auto& m : dropper->blocPool) m->setActive(false);
  dropperObject->setActive(false);
  h.steps(100);
  EXPECT_EQ(live(), 0) << "no drop while the dropper is switched off";
}

TEST(SurvivalHazards, BlocksDropAfterTheirDelayWhileAllowed) {
  test_support::Harness h;
  World& w = h.world();
  SceneObject* o = w.createObject("Blocks");
  o->transform().setRotation(30.0f);
  auto* dropper = o->addComponent<Createrrain>();
  dropper->bloc = &rockTemplate();
  dropper->fireTime = 2.0f;
  dropper->TimeDepartBloc = 1.0f;
  dropper->MinPosition = 10.0f;
  dropper->MaxPosition = 20.0f;
  dropper->hauteurObjectmin = 30.0f;
  dropper->hauteurObjectmax = 35.0f;
  // The first block waits for TimeDepartBloc, 1 s or 50 steps, and not for the 2 s fireTime that
  // spaces the later ones.
  h.steps(50);
  ASSERT_EQ(dropper->blocPool.size(), 3u);
  SceneObject& first = *dropper->blocPool[0];
  EXPECT_TRUE(first.activeSelf());
  // Here xpos and ypos are world coordinates, not offsets from the dropper. The template has no
  // rigid body, so the block is still where it was placed.
  EXPECT_FLOAT_EQ(first.transform().position().x, dropper->xpos);
  EXPECT_FLOAT_EQ(first.transform().position().y, dropper->ypos);
  EXPECT_GE(dropper->xpos, 10.0f);
  EXPECT_LE(dropper->ypos, 35.0f);
  EXPECT_FLOAT_EQ(first.transform().rotation(), 30.0f);
  EXPECT_FALSE(dropper->blocPool[1]->activeSelf());
  // Stops the drops by its own flag while the component and its object stay on. The 200 steps
  // cover two full intervals, so a block that ignored the flag would show.
  dropper->active = false;
  h.steps(200);
  EXPECT_FALSE(dropper->blocPool[1]->activeSelf()) << "the run has ended";
  dropper->active = true;
  h.steps(100);
  EXPECT_TRUE(dropper->blocPool[1]->activeSelf());
}

}  // namespace
}  // namespace core
