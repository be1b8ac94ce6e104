// The bow on the real fighter: the draw cycle of a held stick (one arrow per 50 counts, none in
// the start lock), the rapid volley of its power (an arrow every 16 counts with the stick let go,
// the archer standing on switched-off feet, legs and balance), the single-precision draw level,
// the steering division that must not compound, the hop and lift, the empty pool, and the equip.
#include <gtest/gtest.h>

#include <vector>

#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/shared/arrow_flight.hpp"
#include "weapons/bow/bow_cont.hpp"
#include "weapons/bow/bow_shot.hpp"
#include "weapons/bow/bow_template.hpp"

namespace weapons::testing {
namespace {

// The bow on a fighter, with a log of the steps in which arrows left.
class BowOnFighter : public WeaponOnFighter {
 public:
  explicit BowOnFighter(int slot = 0) : WeaponOnFighter(bowTemplate(), 0, slot) {
    bow = weapon->getComponent<BowCont>();
    shot = bow->FastShots;
  }
  // One step; records the arrows that left in it.
  void tick(Vec2 stick, bool finger) {
    std::vector<bool> before = flying();
    step(stick, finger);
    ++stepNo;
    std::vector<bool> after = flying();
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] && (i >= before.size() || !before[i])) {
        shots.push_back(stepNo);
        launched.push_back(shot->bullets.at(static_cast<int>(i)));
      }
  }
  void hold(int n, Vec2 stick = kPushed) {
    for (int i = 0; i < n; ++i) tick(stick, true);
  }
  void idle(int n) {
    for (int i = 0; i < n; ++i) tick({}, false);
  }
  std::vector<bool> flying() const {
    std::vector<bool> on;
    for (int i = 0; i < shot->bullets.size(); ++i) {
      platform::RigidBody* b = shot->bullets.at(i);
      on.push_back(b && b->object().activeSelf());
    }
    return on;
  }
  std::vector<int> gaps() const {
    std::vector<int> g;
    for (size_t i = 1; i < shots.size(); ++i) g.push_back(shots[i] - shots[i - 1]);
    return g;
  }
  bool footing(bool on) const {
    for (core::Pied* f : hub->pieds)
      if (f->enabled() != on) return false;
    for (core::Jambe* j : hub->jambes)
      if (j->enabled() != on) return false;
    for (core::Equilibre* e : hub->corps)
      if (e->enabled() != on) return false;
    return true;
  }

  BowCont* bow = nullptr;
  BowShot* shot = nullptr;
  int stepNo = 0;
  std::vector<int> shots;
  std::vector<platform::RigidBody*> launched;
};

class BowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(BowTest, EquipHoldsTheBowInTheGivenHandAndDrawsWithTheOther) {
  struct Case {
    int slot;
    size_t drawingHand, drawingArm, holdingArm;
  };
  for (const Case c : {Case{0, 1, 1, 0}, Case{1, 0, 0, 1}}) {
    SCOPED_TRACE(c.slot);
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f);
    platform::SceneObject* weapon = arena.harness.world().instantiateUnder(bowTemplate(), &hub->object());
    auto* bow = weapon->getComponent<BowCont>();
    platform::RigidBody* holding = hub->mainsR[c.slot == 0 ? 0 : 1];
    bow->InitWeapon(holding, 0, hub, 1, c.slot);
    EXPECT_TRUE(hub->main1eq && hub->main2eq) << "both hands are claimed whatever the slot";
    EXPECT_EQ(bow->Bras.get(), hub->mainsR[c.drawingHand]);
    EXPECT_EQ(bow->AvantBras.get(), hub->BrasR[c.drawingArm]);
    EXPECT_EQ(bow->AvantBras2.get(), hub->BrasR[c.holdingArm]);
    EXPECT_EQ(bow->BrasCorrection.get(), holding);
    EXPECT_EQ(bow->fj->connectedBody(), holding);
    auto* wrist = holding->object().getComponent<platform::HingeJoint>();
    EXPECT_TRUE(wrist->useLimits());
    EXPECT_FLOAT_EQ(wrist->lowerLimit(), -1.0f);
    EXPECT_FLOAT_EQ(wrist->upperLimit(), 1.0f);
    EXPECT_EQ(weapon->layer(), core::layers::kWeapon[1]);
    EXPECT_EQ(bow->spIndic->color, bow->weapData->col[0]);
  }
}

TEST_F(BowTest, AHeldStickDrawsOneArrowPerFiftyCountsOnceTheStartLockIsOut) {
  BowOnFighter b;
  b.hold(99);
  EXPECT_TRUE(b.shots.empty()) << "no draw run in the start lock";
  EXPECT_FALSE(b.shot->enabled());
  EXPECT_GE(b.bow->CoolDownShoot, 50) << "the counter passed the top meanwhile";
  b.hold(2);
  // The lock is out in step 100: the first run starts, and its arrow leaves in that step or the
  // next (the power's first step).
  ASSERT_EQ(b.shots.size(), 1u);
  EXPECT_GE(b.shots[0], 100);
  EXPECT_LE(b.shots[0], 101);
  b.hold(260);
  ASSERT_GE(b.shots.size(), 5u);
  for (int gap : b.gaps()) EXPECT_EQ(gap, 50);
  // Arrows leave against the aim (pushed right: they fly left), from the bow.
  platform::RigidBody* arrow = b.launched.back();
  b.tick(kPushed, true);
  EXPECT_LT(arrow->velocity().x, -15.0f);
  // The string is drawn to the drawing hand near the top of a run's draw, and slack after a release.
  const platform::LineRenderer& string = *b.bow->ArcFil;
  for (int i = 0; i < 100 && !(b.shot->enabled() && b.bow->drawLevel() > BowShot::kStringDrawnAbove); ++i)
    b.tick(kPushed, true);
  ASSERT_TRUE(b.shot->enabled());
  EXPECT_LT(Vec2::distance(string.getPosition(1).xy(), b.bow->Bras->position()), 0.05f);
  EXPECT_FLOAT_EQ(string.getPosition(1).z, -2.0f);
  for (int i = 0; i < 100 && b.bow->drawLevel() > BowShot::kStringDrawnAbove; ++i) b.tick(kPushed, true);
  EXPECT_EQ(string.getPosition(1), string.getPosition(0));
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(BowTest, LettingGoDuringARunHoldsTheArrowButTheDrawGoesOn) {
  BowOnFighter b;
  b.hold(101);
  ASSERT_EQ(b.shots.size(), 1u);
  b.hold(10);
  // The finger rests on the centred stick (no release, no power): no arrow while centred.
  for (int i = 0; i < 60; ++i) b.tick({}, true);
  EXPECT_EQ(b.shots.size(), 1u);
  EXPECT_GE(b.bow->CoolDownShoot, 50) << "the stored aim keeps the count rising";
  b.tick(kPushed, true);
  EXPECT_EQ(b.shots.size(), 2u) << "the next push looses at once";
}

TEST_F(BowTest, ThePowerLoosesAnArrowEverySixteenStepsWithTheStickReleasedAndStandsTheArcherStill) {
  BowOnFighter b;
  b.hold(140);
  const size_t before = b.shots.size();
  b.tick({}, false);  // the release fires the power
  ASSERT_TRUE(b.bow->multishot);
  EXPECT_FLOAT_EQ(b.bow->reduce, 0.3f);
  EXPECT_FLOAT_EQ(b.bow->knockback, 5.0f);
  EXPECT_EQ(b.bow->TimeAbilityActive, b.bow->weapData->Cooldown[0]);
  EXPECT_EQ(b.bow->spIndic->color, BowCont::kCooldownTint);
  EXPECT_TRUE(b.footing(false));
  const int duration = b.bow->weapData->ActiveDuration[0];
  int steps = 0;
  while (b.shot->enabled() && steps < duration + 5) {
    EXPECT_TRUE(b.footing(false)) << "step " << steps;
    b.tick({}, false);
    ++steps;
  }
  EXPECT_LE(steps, duration);
  const std::vector<int> gaps = b.gaps();
  ASSERT_GE(b.shots.size() - before, 4u);
  for (size_t i = before; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 16) << "count 16, not 15";
  // The run's end gives the archer back its footing and the normal draw.
  EXPECT_TRUE(b.footing(true));
  EXPECT_FALSE(b.bow->multishot);
  EXPECT_FLOAT_EQ(b.bow->reduce, 1.0f);
  EXPECT_FLOAT_EQ(b.bow->knockback, 1.5f);
  const size_t after = b.shots.size();
  b.idle(60);
  EXPECT_EQ(b.shots.size(), after) << "no arrows once the volley is over and the stick is let go";
}

TEST_F(BowTest, TheDrawLevelIsASinglePrecisionDivision) {
  struct Case {
    int count;
    float reduce;
    bool due;
  };
  BowOnFighter b;
  for (const Case c : {Case{49, 1.0f, false}, Case{50, 1.0f, true}, Case{15, 0.3f, false}, Case{16, 0.3f, true},
                       Case{9, 0.3f, false}}) {
    b.bow->CoolDownShoot = c.count;
    b.bow->reduce = c.reduce;
    EXPECT_EQ(b.bow->drawLevel() >= BowCont::kDrawTop, c.due) << c.count << " / " << c.reduce;
  }
}

TEST_F(BowTest, TheDrawPullDividesEachWriteOfTheSteeringOnce) {
  // Written once (a bot's decision holds for many steps): divided once, not once per step.
  {  // Its life runs out (the fighter in the other arena would keep the settings store).
    BowOnFighter b;
    b.hold(101);
    b.hold(34);  // into the pull (count above 30)
    ASSERT_GT(b.bow->drawLevel(), BowShot::kPullFrom);
    ASSERT_TRUE(b.shot->enabled());
    b.hub->direction = {0.8f, 0.6f};
    b.arena.harness.steps(4);
    EXPECT_FLOAT_EQ(b.hub->direction.x, 0.16f);
    EXPECT_FLOAT_EQ(b.hub->direction.y, 0.6f);
  }
  // Written every step (a human's stick): each write is divided.
  {
    BowOnFighter b;
    b.hold(135);
    ASSERT_GT(b.bow->drawLevel(), BowShot::kPullFrom);
    for (int i = 0; i < 3; ++i) {
      b.step(kPushed, true);
      EXPECT_FLOAT_EQ(b.hub->direction.x, 0.2f);
    }
  }
}

TEST_F(BowTest, AStickHeldDownHopsTheArcherAtTheTenthLastStepAndTheVolleyLiftsIt) {
  const Vec2 down{0.0f, -1.0f};
  BowOnFighter b;
  b.hold(101, down);
  ASSERT_TRUE(b.shot->enabled());
  // Let the stick go so the run ends without restarts, and watch the head around time 10.
  while (b.shot->time > BowShot::kHopStep) b.tick({}, true);
  const float before = b.hub->tete->position().y;
  b.tick({}, true);
  b.tick({}, true);
  EXPECT_GT(b.hub->tete->position().y - before, 0.3f) << "the hop moves the archer up";

  // The volley shot downwards: every arrow lifts the archer.
  BowOnFighter v;
  v.hold(140, down);
  v.tick({}, false);
  ASSERT_TRUE(v.bow->multishot);
  float lifted = 0.0f;
  for (int i = 0; i < 40; ++i) {
    const float y = v.hub->corpsR->position().y;
    const size_t n = v.shots.size();
    v.tick({}, false);
    if (v.shots.size() > n) lifted = std::max(lifted, v.hub->corpsR->position().y - y);
  }
  EXPECT_GT(lifted, 0.3f);
  EXPECT_GT(v.launched.back()->velocity().y, 10.0f) << "the arrows leave upwards";
}

TEST_F(BowTest, AnEmptyPoolSkipsTheReleaseAndRestartsTheCount) {
  BowOnFighter b;
  b.hold(101);
  ASSERT_EQ(b.shots.size(), 1u);
  // Every arrow still out (a long life): the next release finds none.
  for (int i = 0; i < b.shot->bullets.size(); ++i) b.shot->bullets.at(i)->object().setActive(true);
  const size_t out = b.shots.size();
  b.hold(49);
  b.hold(2);
  EXPECT_LT(b.bow->CoolDownShoot, 3) << "the counter was reset all the same";
  EXPECT_EQ(b.shots.size(), out);
}

TEST_F(BowTest, AnArrowGoesBackToThePoolAfterItsLifeOrItsFirstContact) {
  {  // one arena at a time: a second settings store removes itself, and the hit needs one
    BowOnFighter b;
    b.hold(101);
    ASSERT_EQ(b.launched.size(), 1u);
    platform::RigidBody* arrow = b.launched[0];
    auto* life = arrow->object().getComponent<ArrowFlight>();
    for (int i = 0; i < life->lifeSteps - 2; ++i) b.tick({}, true);
    EXPECT_TRUE(arrow->object().activeSelf());
    b.idle(3);
    EXPECT_FALSE(arrow->object().activeSelf());
  }
  // Shot into an enemy standing in its path: it strikes, hurts and goes.
  BowOnFighter e;
  e.arena.gameManager->damageMult = 1.0f;
  e.arena.gameManager->HealthBar = true;
  e.hold(101);
  ASSERT_EQ(e.launched.size(), 1u);
  platform::RigidBody* flying = e.launched[0];
  core::PlayerDirection* enemy = e.arena.spawnFighter(flying->position().x - 4.0f, 1);
  enemy->CharData->damRedu = 1.0f;
  int steps = 0;
  while (flying->object().activeSelf() && steps < 40) {
    e.tick({}, true);
    ++steps;
  }
  EXPECT_LT(steps, 20) << "it went on its first contact, well before the end of its life";
  EXPECT_LT(enemy->CharData->Hp, 1.0f) ;
}

}  // namespace
}  // namespace weapons::testing
