// Arena props on a headless world: the shuttle's three phases and their step counts (a pause of n
// steps lasts n steps), the piston's velocities, the station's danger zones and alarms, the time
// bomb's fuse and what going off does, the growing blast, the crumbling block (off 272 steps after
// the first contact), the breakable block (broken by its 17th hit, only by other owners' weapon
// parts), the plate's drop, the wheel and the pose keeper.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/fight/fight_physics.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/props/block_des.hpp"
#include "core/props/chutebloc.hpp"
#include "core/props/distance_correction.hpp"
#include "core/props/explosion.hpp"
#include "core/props/gare_manager.hpp"
#include "core/props/movible_object.hpp"
#include "core/props/piston_move.hpp"
#include "core/props/plate.hpp"
#include "core/props/prop_builders.hpp"
#include "core/props/props_settings.hpp"
#include "core/props/round_go.hpp"
#include "core/props/time_bomb.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace {

using namespace platform;
namespace ps = core::props::settings;

// Seconds in one fixed step. A speed times this value is the distance moved in a step, for example
// 5 m/s gives 0.1 m.
constexpr float kStep = 0.02f;

// ---- Shuttle

class ShuttlePause : public ::testing::TestWithParam<int> {};

// The shuttle starts in state 3, the pause. With n = 2, step 1 leaves it there, step 2 changes the
// state to 1 without moving, and step 3 makes the first move of 0.1 m.
TEST_P(ShuttlePause, PauseOfNStepsLastsNStepsAndItsLastStartsPhaseOne) {
  const int n = GetParam();
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Platform");
  auto* m = o->addComponent<core::MovibleObject>();
  m->Moove1 = {0.0f, 5.0f};
  m->time1Max = 4;
  m->Moove2 = {0.0f, -5.0f};
  m->time2Max = 4;
  m->timePauseMax = n;
  // Checks the first n - 1 steps. For n = 1 the loop does not run, because the single pause step
  // is already the one that changes the state.
  for (int i = 1; i < n; ++i) {
    h.steps(1);
    EXPECT_EQ(m->state, 3) << "step " << i;
  }
  h.steps(1);
  EXPECT_EQ(m->state, 1) << "the pause's last step starts phase 1";
  EXPECT_EQ(o->transform().position().y, 0.0f) << "the pause moves nothing";
  h.steps(1);
  EXPECT_NEAR(o->transform().position().y, 5.0f * kStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShuttlePause, ::testing::Values(1, 2, 7, 50));

TEST(Shuttle, RunsPhaseOnePhaseTwoPauseInOwnAxes) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Platform");
  o->transform().setRotation(90.0f);  // own x is world y
  auto* m = o->addComponent<core::MovibleObject>();
  m->Moove1 = {10.0f, 0.0f};
  m->time1Max = 5;
  m->Moove2 = {-5.0f, 0.0f};
  m->time2Max = 3;
  m->timePauseMax = 2;
  h.steps(2);  // the pause
  EXPECT_EQ(m->state, 1);
  h.steps(5);  // phase 1: 5 steps of 0.2 m up
  EXPECT_EQ(m->state, 2);
  EXPECT_NEAR(o->transform().position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(o->transform().position().x, 0.0f, 1e-4f);
  h.steps(3);  // phase 2: 3 steps of 0.1 m down
  EXPECT_EQ(m->state, 3);
  // Entering a phase finds its counter full again: the pause has its 2 steps here, and phase 1 has
  // its 5 once the pause is over. The height is 5 x 0.2 - 3 x 0.1 = 0.7 m.
  EXPECT_EQ(m->timePauseActual, 2);
  EXPECT_NEAR(o->transform().position().y, 0.7f, 1e-4f);
  h.steps(2);
  EXPECT_EQ(m->state, 1);
  EXPECT_EQ(m->time1Actual, 5);
}

// The move comes before the counter can end the phase. Step 1 is the pause; step 2 moves 1 m/s x
// 0.02 s = 0.02 m and passes straight on to phase 2.
TEST(Shuttle, PhaseOfZeroStepsStillMovesOnce) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Platform");
  auto* m = o->addComponent<core::MovibleObject>();
  m->Moove1 = {1.0f, 0.0f};
  m->time1Max = 0;
  m->time2Max = 10;
  m->timePauseMax = 1;
  h.steps(2);
  EXPECT_EQ(m->state, 2);
  EXPECT_NEAR(o->transform().position().x, kStep, 1e-6f);
}

TEST(Shuttle, PresetKeepsStateAndCountersAndSwitchingOnResetsTheRest) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Tile");
  auto* m = o->addComponent<core::MovibleObject>();
  // With preset on, the start values of the state and the counters survive creation: the shuttle
  // resumes phase 2 with 3 steps left and has 2 after one step.
  m->preset = true;
  m->state = 2;
  m->time1Max = 9;
  m->time2Max = 9;
  m->time2Actual = 3;
  h.steps(1);
  EXPECT_EQ(m->state, 2);
  EXPECT_EQ(m->time2Actual, 2);

  SceneObject* p = h.world().createObject("Platform");
  auto* q = p->addComponent<core::MovibleObject>();
  q->time1Max = 6;
  q->timePauseMax = 1;
  // One pause step and two steps of phase 1, so the phase is under way when the component is
  // switched off. Switching it on again must go back to the pause with a full counter of 6.
  h.steps(3);
  EXPECT_EQ(q->state, 1);
  q->setEnabled(false);
  q->setEnabled(true);
  EXPECT_EQ(q->state, 3);
  EXPECT_EQ(q->time1Actual, 6);
}

TEST(Piston, SetsVelocityAlongOwnXInPhasesAndKeepsItThroughThePause) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Rod");
  // A quarter turn makes the rod's own x point along world y, so a velocity wrongly set in world
  // axes would show up in x.
  o->transform().setRotation(90.0f);
  auto* body = o->addComponent<RigidBody>();
  body->setBodyType(BodyType::Kinematic);
  o->addComponent<BoxCollider>();
  auto* p = o->addComponent<core::PistonMove>();
  p->Moove1 = 3.0f;
  p->time1Max = 10;
  p->Moove2 = -1.0f;
  p->time2Max = 10;
  p->timePauseMax = 20;
  h.steps(21);  // the pause, then phase 1 sets the velocity
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 3.0f, 1e-4f);
  // Steps 22 to 31. Phase 1 covers steps 21 to 30, so step 31 is the first to set the phase 2
  // velocity.
  h.steps(10);  // into phase 2
  EXPECT_NEAR(body->velocity().y, -1.0f, 1e-4f);
  // Steps 32 to 41. Phase 2 ends with step 40 and step 41 belongs to the pause, which writes no
  // velocity, so the body keeps -1.
  h.steps(10);  // the pause keeps the last velocity
  EXPECT_EQ(p->state, 3);
  EXPECT_NEAR(body->velocity().y, -1.0f, 1e-4f);
}

TEST(Piston, TemplateRodReturnsToRestWhenSwitchedOn) {
  // Registration has to come before the spawn, which looks the piston up by its template name.
  core::props::registerPropTemplates();
  test_support::Harness h;
  SceneObject* piston = h.spawn(ps::kTemplatePiston, {0.0f, 0.0f});
  ASSERT_NE(piston, nullptr);
  SceneObject* rod = piston->findChild(ps::kPistonRodObject);
  ASSERT_NE(rod, nullptr);
  // Enough steps for the rod to leave its rest position of 0.04; otherwise the final check would
  // pass without any reset.
  h.steps(150);
  EXPECT_NE(rod->transform().localPosition().x, 0.04f);
  piston->setActive(false);
  piston->setActive(true);
  // No step runs after switching on, so the rod must be back at rest through the activation
  // itself.
  EXPECT_FLOAT_EQ(rod->transform().localPosition().x, 0.04f);
}

// ---- Station

class Station : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject* root = h.world().createObject("Station");
    gare = root->addComponent<core::GareManager>();
    // Builds a train that stays where a test puts it: its phase 1 has zero velocity, and preset
    // keeps the state and counters that the tests write by hand.
    auto train = [&](const char* name, core::MovibleObject*& move, SceneObject*& object) {
      object = h.world().createObject(name, root);
      move = object->addComponent<core::MovibleObject>();
      move->preset = true;
      move->state = 1;
      move->time1Max = 2000;
      move->Moove1 = {0.0f, 0.0f};
    };
    train("Top", topMove, top);
    train("Bottom", bottomMove, bottom);
    auto lit = [&](const char* name) {
      SceneObject* a = h.world().createObject(name, root);
      a->addComponent<Sprite>();
      return a;
    };
    // Zones start switched off, so finding one on means that the manager has done it.
    auto zone = [&](const char* name) {
      SceneObject* z = h.world().createObject(name, root);
      z->setActive(false);
      return z;
    };
    alarmTop = lit("AlarmTop");
    alarmBottom = lit("AlarmBottom");
    zoneTop = zone("ZoneTop");
    zoneBottom = zone("ZoneBottom");
    gare->Train1 = top->ref();
    gare->Train2 = bottom->ref();
    gare->TainHaut = topMove->ref<core::MovibleObject>();
    gare->TainBas = bottomMove->ref<core::MovibleObject>();
    gare->AlarmeHaut = alarmTop->ref();
    gare->AlarmeBas = alarmBottom->ref();
    gare->ZoneDangeHaut = zoneTop->ref();
    gare->ZoneDangeBas = zoneBottom->ref();
  }
  test_support::Harness h;
  core::GareManager* gare = nullptr;
  core::MovibleObject *topMove = nullptr, *bottomMove = nullptr;
  SceneObject *top = nullptr, *bottom = nullptr, *alarmTop = nullptr, *alarmBottom = nullptr;
  SceneObject *zoneTop = nullptr, *zoneBottom = nullptr;
};

TEST_F(Station, DangerZoneComesOnAtExactly900StepsLeftInEitherPhase) {
  // The counters run down by one a step: 901 reaches 900 after one step and 905 after five. The
  // two trains are in different phases, so the manager has to read the counter that belongs to the
  // current state.
  topMove->time1Actual = 901;             // phase 1: 900 after one step
  bottomMove->state = 2;
  bottomMove->time2Max = 2000;
  bottomMove->time2Actual = 905;          // phase 2: 900 after five steps
  h.steps(1);
  EXPECT_TRUE(zoneTop->activeSelf());
  EXPECT_FALSE(zoneBottom->activeSelf());
  h.steps(4);
  EXPECT_TRUE(zoneBottom->activeSelf());
  // The top counter stands at 896 by now and runs on to 891. A test for "900 or less" would switch
  // the zone back on here.
  zoneTop->setActive(false);
  h.steps(5);
  EXPECT_FALSE(zoneTop->activeSelf()) << "only the exact value switches it on";
}

TEST_F(Station, CounterThatSkips900BetweenFramesGivesNoWarning) {
  topMove->time1Actual = 902;
  // A single frame of 0.06 s runs three steps, and the manager looks at the counter once a frame,
  // not once a step. It sees 899 and the exact match with 900 is missed.
  h.frames(1, 3 * kStep);  // 902 -> 899 within one frame
  EXPECT_EQ(topMove->time1Actual, 899);
  EXPECT_FALSE(zoneTop->activeSelf());
}

TEST_F(Station, AlarmIsRedWhileItsTrainIsWithin80Metres) {
  struct Case {
    float x;
    bool red;
  };
  // The limit of 80 counts as near. Only the horizontal distance matters: at x = 80 and y = 5 the
  // straight distance would be about 80.16, yet the alarm is expected to be red.
  for (Case c : {Case{0.0f, true}, Case{-80.0f, true}, Case{80.0f, true}, Case{80.5f, false}, Case{-200.0f, false}}) {
    top->transform().setPosition({c.x, 5.0f});
    // Places the bottom train so that the alarms often differ: with the top train at 80 the bottom
    // one is at -300 and its alarm is off, with the top one at -200 it is the other way round.
    bottom->transform().setPosition({c.x > 0 ? -300.0f : 0.0f, -5.0f});
    h.steps(1);
    EXPECT_EQ(alarmTop->getComponent<Sprite>()->color, c.red ? core::GareManager::kAlarmOn : core::GareManager::kAlarmOff)
        << c.x;
    EXPECT_EQ(alarmBottom->getComponent<Sprite>()->color,
              c.x <= 0 ? core::GareManager::kAlarmOn : core::GareManager::kAlarmOff);
  }
}

TEST(StationTemplate, BuildsWithTrainsMovingAndZonesOff) {
  core::props::registerPropTemplates();
  test_support::Harness h;
  SceneObject* station = h.spawn(ps::kTemplateStation);
  ASSERT_NE(station, nullptr);
  auto* gare = station->getComponent<core::GareManager>();
  ASSERT_TRUE(gare->TainHaut && gare->TainBas && gare->ZoneDangeHaut && gare->ZoneDangeBas);
  EXPECT_FALSE(gare->ZoneDangeHaut->activeSelf());
  // Read from the template instead of written as a number, so the test still holds if the pause
  // length is changed.
  int pause = gare->TainHaut->timePauseMax;
  h.steps(pause + 100);  // 100 steps into the crossing: 900 left
  EXPECT_TRUE(gare->ZoneDangeHaut->activeSelf());
  EXPECT_TRUE(gare->ZoneDangeBas->activeSelf());
}

// ---- Time bomb

class Bomb : public ::testing::Test {
 protected:
  // Every bomb test calls this first, since the harness, the sound and the bomb are null until
  // then. The shelter, if wanted, is in the world before the bomb is spawned.
  void build(bool shelter) {
    core::props::registerPropTemplates();
    h = std::make_unique<test_support::Harness>();
    World& w = h->world();
    sound = w.createObject(std::string(core::settings::kSoundObject))->addComponent<AudioSource>();
    SceneObject* floor = w.createObject("Floor");
    // The box is 1 high, so its top is at -0.5. It holds the bomb, spawned at 0.2, which would
    // otherwise fall for the whole countdown.
    floor->transform().setPosition({0.0f, -1.0f});
    floor->addComponent<RigidBody>()->setBodyType(BodyType::Static);
    floor->addComponent<BoxCollider>()->setSize({20.0f, 1.0f});
    if (shelter) w.createObject(std::string(ps::kBombSafeObject))->addComponent<Sprite>();
    bomb = h->spawn(ps::kTemplateTimeBomb, {0.0f, 0.2f})->getComponent<core::TimeBomb>();
    ASSERT_NE(bomb, nullptr);
  }
  // Steps until the bomb has gone off; the game time then, or -1.
  float runUntilOff(int maxSteps) {
    // Advances one step at a time so that the returned time is exact to the step. A timeout gives
    // -1, which is why the callers assert a result above zero.
    for (int i = 0; i < maxSteps; ++i) {
      h->steps(1);
      if (bomb->explosion) return h->world().time();
    }
    return -1.0f;
  }
  std::unique_ptr<test_support::Harness> h;
  AudioSource* sound = nullptr;
  core::TimeBomb* bomb = nullptr;
};

TEST_F(Bomb, CountdownOf25GoesOff25Point1SecondsAfterStart) {
  build(false);
  h->steps(1);  // started: the fuse is drawn
  // The first step has already passed, so one step is taken off to get the moment of the start.
  float startedAt = h->world().time() - kStep;
  EXPECT_GE(bomb->timeToActivate, 25);
  EXPECT_LE(bomb->timeToActivate, 29);
  // The start draws a fuse of 25 to 29, so the value can be fixed only after the first step. Ticks
  // then come at 0.1 s (24), 1.1 s (23) and so on to 24.1 s (0), and the tick at 25.1 s finds 0
  // and sets the bomb off.
  bomb->timeToActivate = 25;
  h->steps(5);  // the first tick, 0.1 s after start
  EXPECT_EQ(bomb->timeToActivate, 24);
  EXPECT_EQ(bomb->TimeBombe->getComponent<TextMesh>()->text, "24");
  float offAt = runUntilOff(2000);
  ASSERT_GT(offAt, 0.0f);
  EXPECT_NEAR(offAt - startedAt, 25.1f, kStep * 0.5f);
  EXPECT_EQ(bomb->timeToActivate, 0);
}

TEST_F(Bomb, GoingOffShowsTheBlastFreezesTheBombAndBlanksIt) {
  build(false);
  h->steps(1);
  // The tick at 0.1 s brings this to 0 and the one at 1.1 s sets the bomb off, well within the 200
  // steps allowed.
  bomb->timeToActivate = 1;
  ASSERT_GT(runUntilOff(200), 0.0f);
  EXPECT_TRUE(bomb->Explosion->activeSelf());
  EXPECT_TRUE(sound->isPlayingOneShot());
  EXPECT_EQ(bomb->rb->constraints(), Constraints::FreezeAll);
  EXPECT_EQ(bomb->TimeBombe->getComponent<TextMesh>()->text, std::string(ps::kBombBlankText));
  EXPECT_FALSE(bomb->object().getComponent<Sprite>()->enabled());
  // 60 steps are 1.2 s, longer than the one second between ticks, so a tick that still wrote the
  // countdown would replace the blank text.
  h->steps(60);  // later ticks change nothing
  EXPECT_EQ(bomb->TimeBombe->getComponent<TextMesh>()->text, std::string(ps::kBombBlankText));
}

TEST_F(Bomb, ShownShelterKeepsTheBlastOffButTheBombStillStops) {
  build(true);
  h->steps(1);
  // With the fuse already at 0 the very first tick sets the bomb off, so 20 steps are enough.
  bomb->timeToActivate = 0;
  ASSERT_GT(runUntilOff(20), 0.0f);
  // The shelter holds back the blast and its sound, while the explosion flag and the freeze of the
  // body still come. The end of the countdown therefore can't be read from the blast object.
  EXPECT_FALSE(bomb->Explosion->activeSelf());
  EXPECT_FALSE(sound->isPlayingOneShot());
  EXPECT_EQ(bomb->rb->constraints(), Constraints::FreezeAll);
}

TEST(Blast, WaitsItsDelayThenGrowsByOneEachStep) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Blast");
  auto* e = o->addComponent<core::explosion>();
  e->timeToReset = 3;
  e->taille = 2.0f;
  // Two of the three delay steps leave the scale alone. The third sets it to taille, 2.0, and from
  // then on a step adds 1 on all axes.
  h.steps(2);
  EXPECT_EQ(o->transform().localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
  h.steps(1);
  EXPECT_EQ(o->transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
  h.steps(1);
  EXPECT_EQ(o->transform().localScale(), (Vec3{3.0f, 3.0f, 3.0f}));
  // The counter goes on falling after the delay is over: the blast appeared at -3 and one step
  // later it is at -4.
  EXPECT_EQ(e->timeToActivate, -4);
}

// ---- Blocks

// A box dropped from just above the prop; returns it.
RigidBody* dropBox(World& w, Vec2 at) {
  // The crate gets a fighter's body layer, so that it meets the prop as a fighter would. The world
  // owns the object; the returned pointer is for use while the crate exists.
  SceneObject* o = w.createObject("Crate");
  o->transform().setPosition(at);
  o->setLayer(core::layers::kBody[0]);
  auto* body = o->addComponent<RigidBody>();
  o->addComponent<BoxCollider>()->setSize({0.5f, 0.5f});
  return body;
}

TEST(CrumblingBlock, SwitchesOff272StepsAfterTheFirstContactAndIgnoresLaterOnes) {
  test_support::Harness h;
  SceneObject* block = h.world().createObject("Block");
  core::props::fillCrumbleBlock(*block, {{2.0f, 2.0f}});
  auto* crumble = block->getComponent<core::chutebloc>();
  dropBox(h.world(), {0.0f, 1.3f});
  int contactStep = 0;
  // A time of 0 means that the block is still untouched. The first contact sets it to kStartScale,
  // which ends the loop; the limit of 100 steps catches a crate that misses.
  for (int i = 1; i <= 100 && crumble->time == 0.0f; ++i) {
    h.steps(1);
    contactStep = i;
  }
  ASSERT_EQ(crumble->time, core::chutebloc::kStartScale) << "no contact";
  EXPECT_EQ(block->transform().localScale().x, core::chutebloc::kStartScale) << "drawn at its crumble size";
  h.steps(1);
  // The remaining time is also the drawn scale, so the block shrinks as the countdown runs.
  EXPECT_FLOAT_EQ(block->transform().localScale().x, 5.48f);
  dropBox(h.world(), {0.3f, 1.5f});  // a second touch while crumbling
  float last = crumble->time;
  // Starts at 1 because the step before the second crate already belongs to the countdown.
  int steps = 1;
  while (block->activeSelf() && steps < 400) {
    h.steps(1);
    ++steps;
    // The time has to fall in every step. A second contact that set it back to kStartScale would
    // raise it and fail here, at the step where it happened.
    ASSERT_LT(crumble->time, last) << "the countdown restarted at step " << steps;
    last = crumble->time;
  }
  EXPECT_EQ(steps, 272) << "after the contact in step " << contactStep;
  EXPECT_LT(block->transform().localScale().x, 0.1f);
}

class BreakableBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = h.world();
    // The block and one of the blades share the Map parent, while the other blade belongs to the
    // fighter. This difference in parent is what decides whether a hit counts.
    SceneObject* map = w.createObject("Map");
    SceneObject* o = w.createObject("Block", map);
    core::props::fillBreakableBlock(*o, {});
    block = o->getComponent<core::BlockDes>();
    SceneObject* fighter = w.createObject("Fighter");
    weapon = hitter(*fighter);
    sameOwner = hitter(*map);
    h.steps(1);
  }
  Collider* hitter(SceneObject& parent) {
    SceneObject* o = h.world().createObject("Blade", &parent);
    o->tag = std::string(core::settings::kTagWeaponPart);
    // Far above the block, so that physics makes no contacts of its own and the hits counted are
    // the ones that hit() delivers.
    o->transform().setPosition({0.0f, 50.0f});
    return o->addComponent<BoxCollider>();
  }
  // Hands the block a made-up contact directly, without a physics step, so one call is exactly one
  // hit.
  void hit(Collider* by) {
    Contact c;
    c.collider = block->object().getComponent<BoxCollider>();
    c.other = by;
    block->onContactBegin(c);
  }
  test_support::Harness h;
  core::BlockDes* block = nullptr;
  Collider* weapon = nullptr;
  Collider* sameOwner = nullptr;
};

TEST_F(BreakableBlock, BreaksOnThe17thHitShadingOnTheWay) {
  EXPECT_FLOAT_EQ(block->Hp, 1.0f);
  for (int i = 1; i <= 16; ++i) {
    hit(weapon);
    ASSERT_TRUE(block->object().activeSelf()) << "broke on hit " << i;
    // The block darkens with the share of health left. After 5 hits of 0.06 the share is 0.7, and
    // red, green and blue are all 0.7.
    float f = block->Hp / block->MaxHp;
    EXPECT_EQ(block->AppBlock->color, (Color{f, f, f, 1.0f}));
  }
  // 16 hits take 16 x 0.06 = 0.96 and leave 0.04, less than one more hit, so the 17th breaks the
  // block.
  EXPECT_NEAR(block->Hp, 0.04f, 1e-4f);
  hit(weapon);
  EXPECT_FALSE(block->object().activeSelf());
  // Switched off, it is whole again for reuse.
  EXPECT_FLOAT_EQ(block->Hp, 1.0f);
  EXPECT_EQ(block->AppBlock->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(BreakableBlock, IgnoresWeaponPartsUnderItsOwnParentAndOtherTags) {
  hit(sameOwner);
  EXPECT_FLOAT_EQ(block->Hp, 1.0f);
  // The same blade breaks the block in the test above. Only its tag is changed here, so the tag
  // alone is enough to have a hit ignored.
  weapon->object().tag = std::string(core::settings::kTagMember);
  hit(weapon);
  EXPECT_FLOAT_EQ(block->Hp, 1.0f);
}

TEST_F(BreakableBlock, RealWeaponOnAWeaponLayerStrikesIt) {
  // Weapons pass through the ground layer: the block's skin must still stop them, and strikes
  // once.
  core::applyFightCollisionMatrix(h.physics());
  SceneObject* blade = &weapon->object();
  blade->setLayer(core::layers::kWeapon[1]);
  blade->transform().setPosition({0.0f, 2.0f});
  auto* body = blade->addComponent<RigidBody>();
  // The blade starts at y = 2 and 20 steps last 0.4 s. Unhindered it would cover at least 4 m and
  // end below -2, so a final height above 0.5 proves that the block stopped it.
  body->setVelocity({0.0f, -10.0f});
  h.steps(20);
  // Exactly one hit's damage: a blade that stays in touch with the block over several steps must
  // not be counted again.
  EXPECT_NEAR(block->Hp, 1.0f - core::BlockDes::kHitDamage, 1e-5f);
  EXPECT_GT(body->position().y, 0.5f) << "the blade went through the block";
}

// ---- Plate, wheel, pose keeper

TEST(Plate, DropsAway0Point2SecondsAfterStart) {
  // The landing height is drawn at random, so several seeds are tried. The seed is set before the
  // plate exists, which makes the draw repeatable.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    platform::random().setSeed(seed);
    test_support::Harness h;
    SceneObject* o = h.world().createObject("Plate");
    o->transform().setPosition({2.0f, 5.0f});
    o->addComponent<core::plate>();
    h.steps(10);  // the drop comes with the step that reaches 0.2 s
    Vec3 p = o->transform().position();
    // Ten additions of 0.02 may end just below 0.2 in floating point. A depth still at 0 shows
    // that the drop has not come yet, and one more step is allowed for it.
    if (p.z == 0.0f) h.steps(1);
    p = o->transform().position();
    EXPECT_EQ(p.x, 2.0f);
    EXPECT_TRUE(p.y == -5.0f || p.y == -4.0f || p.y == -3.0f) << p.y;
    EXPECT_EQ(p.z, 30.0f);
    EXPECT_FLOAT_EQ(o->transform().rotation(), 45.0f);
  }
}

TEST(Wheel, TurnsFromItsStep150OnInTheDrawnSense) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    platform::random().setSeed(seed);
    test_support::Harness h;
    SceneObject* o = h.world().createObject("Wheel");
    auto* w = o->addComponent<core::roundGo>();
    w->turnSpeed = 2.0f;
    h.steps(150);
    EXPECT_EQ(o->transform().rotation(), 0.0f);
    // The drawn values run from -5 to 4 and only the sign counts. Zero falls in with the negative
    // ones, so it turns the wheel by +20 and does not stop it.
    EXPECT_GE(w->sens, -5);
    EXPECT_LE(w->sens, 4);
    h.steps(10);
    // 10 steps of 2 degrees make 20 whatever the size of sens: a draw of 4 turns the wheel no
    // faster than a draw of 1.
    EXPECT_NEAR(o->transform().rotation(), w->sens > 0 ? -20.0f : 20.0f, 1e-4f) << w->sens;
  }
}

TEST(PoseKeeper, ReturnsToThePoseRecordedWhenSwitchedOn) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Part");
  o->transform().setPose({1.0f, 2.0f, 5.0f}, 30.0f);
  o->addComponent<core::DistanceCorrection>();
  h.steps(1);
  o->transform().setPose({7.0f, -3.0f, 1.0f}, 100.0f);
  // Switching off is what puts the recorded pose back, at once and without a step. The depth is
  // not restored: the part was recorded at z = 5 and returns at z = 0.
  o->setActive(false);
  EXPECT_EQ(o->transform().position(), (Vec3{1.0f, 2.0f, 0.0f}));
  EXPECT_FLOAT_EQ(o->transform().rotation(), 30.0f);
  o->transform().setPose({4.0f, 4.0f, 0.0f}, 0.0f);
  o->setActive(true);  // records the new pose
  o->setActive(false);
  EXPECT_EQ(o->transform().position(), (Vec3{4.0f, 4.0f, 0.0f}));
}

}  // namespace
