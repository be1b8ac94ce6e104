// The crossbow on the real fighter: the draw of a held stick and the auto-fire (no bolt in the
// start lock, then one per 50 draw steps), the draw held while the stick is centred, the two
// multishot powers (a bolt every 16 counts with the stick released, balance off for the whole
// power, the recoil factors 1, 5 and then 1.5), the lift of bolts shot downwards, the random draw
// of the next power, and a shot time of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/fighter/equilibre.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/crossbow/crossbow_cont.hpp"
#include "weapons/crossbow/crossbow_shot.hpp"
#include "weapons/crossbow/crossbow_template.hpp"

namespace weapons::testing {
namespace {

// Adds a bolt recorder to the fighter harness, from which the tests read the crossbow's timing.
// tick() runs one step and compares which pooled bolts were active before and after it; each newly
// active one is noted with its step number and its body. hold(), idle() and firePower() are all
// built on tick(), and a test has to step through them, because a plain step() would move the
// fight on without being counted. The gaps between noted steps then give the rate of the auto-fire
// and of the two powers.
class CrossbowOnFighter : public WeaponOnFighter {
 public:
  explicit CrossbowOnFighter(int slot = 0) : WeaponOnFighter(crossbowTemplate(), 0, slot) {
    xbow = weapon->getComponent<CrossBowCont>();
    shots = {xbow->RepeatShots, xbow->abilities[0], xbow->abilities[1]};
  }
  // One step; records the steps in which bolts of any pool left.
  void tick(Vec2 stick, bool finger) {
    // A launch is a change from inactive to active across the step. A bolt that is active in both
    // snapshots is taken to be the same flight.
    const std::vector<bool> before = flying();
    step(stick, finger);
    ++stepNo;
    const std::vector<bool> after = flying();
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] && !before[i]) {
        bolts.push_back(stepNo);
        launched.push_back(bodies[i]);
      }
  }
  void hold(int n, Vec2 stick = kPushed) {
    for (int i = 0; i < n; ++i) tick(stick, true);
  }
  void idle(int n) {
    for (int i = 0; i < n; ++i) tick({}, false);
  }
  std::vector<bool> flying() {
    // Refilled on each call in the same order as the flags, so after the second call in tick()
    // bodies[i] belongs to after[i].
    bodies.clear();
    std::vector<bool> on;
    for (CrossBowShot* s : shots)
      for (int i = 0; i < s->bullets.size(); ++i) {
        platform::RigidBody* b = s->bullets.at(i);
        bodies.push_back(b);
        // A slot without a body still gets an entry, counted as not flying, which keeps the flags
        // and the bodies the same length.
        on.push_back(b && b->object().activeSelf());
      }
    return on;
  }
  // `first` is an index into bolts, not a step. The wait before that bolt is left out, so bolts at
  // steps 100, 150 and 200 give 50, 50 from index 0, and fewer than two bolts give nothing.
  std::vector<int> gapsFrom(size_t first) const {
    std::vector<int> g;
    for (size_t i = first + 1; i < bolts.size(); ++i) g.push_back(bolts[i] - bolts[i - 1]);
    return g;
  }
  bool balanced() const { return hub->corps[0]->enabled() && hub->corps[1]->enabled(); }
  // Not the negation of balanced(): with just one of the two parts enabled, both functions return
  // false.
  bool unbalanced() const { return !hub->corps[0]->enabled() && !hub->corps[1]->enabled(); }
  // Holds the stick until armed past the start lock, rests the finger on the centred stick until
  // the auto-fire is over (the draw holds), then lets go: power `power` fires alone.
  void firePower(int power, Vec2 stick = kPushed) {
    hold(130, stick);
    // A finger on a centred stick is not a release, so no power starts while the auto-fire runs
    // out. The limit of 80 keeps the wait finite.
    for (int i = 0; i < 80 && xbow->RepeatShots->enabled(); ++i) tick({}, true);
    // Overwrites the power drawn at random. It has to come before the next tick, because the
    // release in that tick fires whichever power is set.
    xbow->AbilityActive = power;
    tick({}, false);
  }

  CrossBowCont* xbow = nullptr;
  std::vector<CrossBowShot*> shots;
  std::vector<platform::RigidBody*> bodies;
  int stepNo = 0;
  std::vector<int> bolts;
  std::vector<platform::RigidBody*> launched;
};

class CrossbowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(CrossbowTest, EquipHoldsItInTheGivenHandWithTheOtherSupportingAndDrawsAPower) {
  struct Case {
    int slot;
    size_t supportingHand, supportingArm, holdingArm;
  };
  // Slot 0 holds the crossbow in hand 0 and supports it with hand 1; slots 1 and 2 both hold it in
  // hand 1. Bras and AvantBras belong to the supporting side, AvantBras2 to the holding side.
  for (const Case c : {Case{0, 1, 1, 0}, Case{1, 0, 0, 1}, Case{2, 0, 0, 1}}) {
    SCOPED_TRACE(c.slot);
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f);
    platform::SceneObject* weapon = arena.harness.world().instantiateUnder(crossbowTemplate(), &hub->object());
    auto* xbow = weapon->getComponent<CrossBowCont>();
    platform::RigidBody* holding = hub->mainsR[c.slot == 0 ? 0 : 1];
    xbow->InitWeapon(holding, 0, hub, 2, c.slot);
    EXPECT_TRUE(hub->main1eq && hub->main2eq);
    EXPECT_EQ(xbow->Bras.get(), hub->mainsR[c.supportingHand]);
    EXPECT_EQ(xbow->AvantBras.get(), hub->BrasR[c.supportingArm]);
    EXPECT_EQ(xbow->AvantBras2.get(), hub->BrasR[c.holdingArm]);
    EXPECT_EQ(xbow->fj->connectedBody(), holding);
    auto* wrist = holding->object().getComponent<platform::HingeJoint>();
    EXPECT_TRUE(wrist->useLimits());
    EXPECT_FLOAT_EQ(wrist->upperLimit(), 1.0f);
    EXPECT_EQ(weapon->layer(), core::layers::kWeapon[2]);
    ASSERT_TRUE(xbow->AbilityActive == 0 || xbow->AbilityActive == 1);
    EXPECT_EQ(xbow->spIndic->color, xbow->weapData->col[static_cast<size_t>(xbow->AbilityActive)]);
    EXPECT_FLOAT_EQ(xbow->viseur->color.a, 0.0f) << "no draw yet: the sight is clear";
  }
}

TEST_F(CrossbowTest, AHeldStickDrawsFromTheStartAndAutoFiresOneBoltPerFiftyDrawStepsAfterTheLock) {
  CrossbowOnFighter x;
  x.hold(1);
  EXPECT_EQ(x.xbow->CoolDownShoot, 1) << "the draw starts at step 1";
  x.hold(98);
  EXPECT_TRUE(x.bolts.empty());
  EXPECT_FALSE(x.xbow->RepeatShots->enabled()) << "no auto-fire in the start lock";
  // The sight is turned against the aim and has faded in with the draw.
  EXPECT_NEAR(std::fabs(platform::wrapAngle(x.xbow->viseurPoint->transform().rotation())), 180.0f, 1e-3f);
  // The alpha is not capped at 1: after 99 steps of draw it is 0.5 x 99 / 40 = 1.2375.
  EXPECT_FLOAT_EQ(x.xbow->viseur->color.a, 0.5f * 99.0f / 40.0f);
  x.hold(3);
  ASSERT_EQ(x.bolts.size(), 1u);
  EXPECT_GE(x.bolts[0], 100);
  EXPECT_LE(x.bolts[0], 101);
  // This makes 402 steps in all. One bolt per 50 steps from step 100 or 101 gives 7; the count
  // below asks for at least 6 and the gaps carry the exact check.
  x.hold(300);
  ASSERT_GE(x.bolts.size(), 6u);
  for (int gap : x.gapsFrom(0)) EXPECT_EQ(gap, 50);
  platform::RigidBody* bolt = x.launched.back();
  EXPECT_LT(bolt->velocity().x, -15.0f) << "bolts leave against the aim";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(CrossbowTest, ACentredStickHoldsTheDrawAndTheStringWherTheyAre) {
  CrossbowOnFighter x;
  x.hold(20);
  ASSERT_EQ(x.xbow->CoolDownShoot, 20);
  const platform::Vec3 middle = x.xbow->ArcFil->getPosition(1);
  for (int i = 0; i < 30; ++i) x.tick({}, true);
  EXPECT_EQ(x.xbow->CoolDownShoot, 20);
  EXPECT_FLOAT_EQ(x.xbow->viseur->color.a, 0.0f);
  // The string's middle sits half-way from its rest point to its full-draw point.
  const Vec2 rest = x.xbow->AttachFil[2]->transform().position().xy();
  // The draw stands at 20, half of the 40 that the sight's fade divides by, hence the factor 0.5
  // between the two points.
  const Vec2 full = x.xbow->AttachFil[3]->transform().position().xy();
  EXPECT_LT(Vec2::distance(x.xbow->ArcFil->getPosition(1).xy(), rest + (full - rest) * 0.5f), 1e-3f);
  EXPECT_FLOAT_EQ(middle.z, -2.0f);
  x.hold(1);
  EXPECT_EQ(x.xbow->CoolDownShoot, 21) << "the draw resumes from where it was";
}

TEST_F(CrossbowTest, EachPowerLoosesABoltEverySixteenCountsWithTheStickReleasedAndKeepsTheBalanceOff) {
  for (int power : {0, 1}) {
    SCOPED_TRACE(power);
    CrossbowOnFighter x;
    EXPECT_FLOAT_EQ(x.xbow->knockback, 1.0f) << "the first ordinary recoil";
    x.firePower(power);
    CrossBowShot* shot = x.xbow->abilities[power];
    ASSERT_TRUE(shot->enabled());
    EXPECT_TRUE(x.xbow->multishot);
    EXPECT_FLOAT_EQ(x.xbow->reduce, 0.3f);
    EXPECT_FLOAT_EQ(x.xbow->knockback, 5.0f);
    EXPECT_EQ(x.xbow->TimeAbilityActive, x.xbow->weapData->Cooldown[static_cast<size_t>(power)]);
    EXPECT_EQ(x.xbow->spIndic->color, CrossBowCont::kCooldownTint);
    // Bolts of the auto-fire are already in the list, so the power's own gaps are taken from this
    // index on.
    const size_t first = x.bolts.size();
    int steps = 0;
    const int duration = x.xbow->weapData->ActiveDuration[static_cast<size_t>(power)];
    // The five spare steps let a power that runs too long fail the check on its duration without
    // looping for ever.
    while (shot->enabled() && steps < duration + 5) {
      EXPECT_TRUE(x.unbalanced()) << "step " << steps;
      x.tick({}, false);
      ++steps;
    }
    EXPECT_LE(steps, duration);
    ASSERT_GE(x.bolts.size() - first, 3u);
    const std::vector<int> gaps = x.gapsFrom(first);
    // The count is divided by the factor 0.3 and has to reach 50. In single precision 15 / 0.3 is
    // about 49.999996, just short, so the bolt leaves at 16, where the quotient is about 53.3.
    for (int gap : gaps) EXPECT_EQ(gap, 16) << "15 / 0.3 falls short of 50 in single precision";
    EXPECT_FALSE(x.xbow->RepeatShots->enabled()) << "the power ran alone";
    EXPECT_TRUE(x.balanced());
    EXPECT_FALSE(x.xbow->multishot);
    EXPECT_FLOAT_EQ(x.xbow->reduce, 1.0f);
    EXPECT_FLOAT_EQ(x.xbow->knockback, 1.5f) << "ordinary recoil after a power";
    // Its own pool: the power's bolts, not the auto-fire's.
    EXPECT_TRUE(shot->FirstTime);
    EXPECT_FALSE(x.xbow->abilities[1 - power]->FirstTime);
  }
}

TEST_F(CrossbowTest, AnAutoFireStillRunningWhenThePowerStartsCountsTheDrawWithIt) {
  CrossbowOnFighter x;
  // Unlike firePower(), this does not wait for the auto-fire to finish, so the release below
  // starts the power on top of it.
  x.hold(130);
  ASSERT_TRUE(x.xbow->RepeatShots->enabled());
  x.xbow->AbilityActive = 0;
  x.tick({}, false);
  ASSERT_TRUE(x.xbow->multishot);
  // Both shot components count during the power: 16 counts every 8 steps while both run.
  const size_t first = x.bolts.size();
  x.idle(40);
  ASSERT_GE(x.bolts.size() - first, 3u);
  // Only the first gap is compared: once the auto-fire stops, a single component is counting and
  // the gaps grow longer.
  EXPECT_EQ(x.gapsFrom(first).front(), 8);
}

TEST_F(CrossbowTest, APowerAimedDownLiftsTheOwnerAtEveryBoltAndBoltsLeaveUpwards) {
  CrossbowOnFighter x;
  const Vec2 down{0.0f, -1.0f};
  x.firePower(0, down);
  ASSERT_TRUE(x.xbow->multishot);
  const size_t first = x.bolts.size();
  float lifted = 0.0f;
  for (int i = 0; i < 40; ++i) {
    const float y = x.hub->corpsR->position().y;
    const size_t n = x.bolts.size();
    x.tick({}, false);
    // Only steps in which a bolt left are measured, so swaying between shots does not count. The
    // largest rise is kept, which makes the 0.3 below a move within one step and not a total.
    if (x.bolts.size() > n) lifted = std::max(lifted, x.hub->corpsR->position().y - y);
  }
  ASSERT_GT(x.bolts.size(), first);
  EXPECT_GT(lifted, 0.3f);
  EXPECT_GT(x.launched.back()->velocity().y, 10.0f);
}

TEST_F(CrossbowTest, TheNextPowerIsDrawnAtRandomWhenTheCooldownRunsOut) {
  // Seeded before the crossbow exists, because equipping it already draws a power. The fixed seed
  // makes the outcome repeatable; with even, unseeded draws, 12 rounds would all give the same
  // power about once in 2048 runs.
  platform::random().setSeed(7);
  CrossbowOnFighter x;
  std::set<int> seen;
  for (int round = 0; round < 12; ++round) {
    // Puts the cooldown on its last count, so the single idle step runs it out and triggers the
    // draw.
    x.xbow->TimeAbilityActive = 1;
    x.idle(1);
    ASSERT_TRUE(x.xbow->AbilityActive == 0 || x.xbow->AbilityActive == 1);
    EXPECT_EQ(x.xbow->spIndic->color, x.xbow->weapData->col[static_cast<size_t>(x.xbow->AbilityActive)]);
    seen.insert(x.xbow->AbilityActive);
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CrossbowTest, AShotTimeOfZeroCountsAsFullyDrawnInsteadOfDividingByZero) {
  CrossbowOnFighter x;
  x.xbow->SHOT_TIME = 0;
  x.hold(120);
  // With no shot time the draw ratio is 1 whatever the count, giving 0.5 x 1, while the ordinary
  // shot time lets the alpha go on rising with the draw.
  EXPECT_FLOAT_EQ(x.xbow->viseur->color.a, 0.5f);
  // A floating-point division by zero would not stop the program but spread infinities or NaNs
  // into the colour and the string, so those values are checked directly.
  EXPECT_TRUE(std::isfinite(x.xbow->ArcFil->startColor.g));
  for (const platform::Vec3& p : x.xbow->ArcFil->positions()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  x.tick({}, true);  // the auto-fire's string drawing stops once the run is over; the controller's takes over
  for (int i = 0; i < 80 && x.xbow->RepeatShots->enabled(); ++i) x.tick({}, true);
  x.tick({}, true);
  const Vec2 full = x.xbow->AttachFil[3]->transform().position().xy();
  EXPECT_LT(Vec2::distance(x.xbow->ArcFil->getPosition(1).xy(), full), 1e-3f);
  EXPECT_FALSE(x.bolts.empty()) << "it still shoots";
}

}  // namespace
}  // namespace weapons::testing
