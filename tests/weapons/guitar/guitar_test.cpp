// The guitar on the real fighter: the draw table of the next power (worked from its chances over
// many draws), the draw at each cooldown's end and its colour, and the three effects: the chord
// locking the guitar's turning for 79 steps, the rise following the guitar, the drone left where it
// was played.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/guitar/guitar_template.hpp"
#include "weapons/guitar/guitare_abilities.hpp"
#include "weapons/guitar/guitare_cont.hpp"

namespace weapons::testing {
namespace {

class GuitarTest : public ::testing::Test {
 protected:
  // The log's counters outlive a single test, so they are cleared here; otherwise errors from an
  // earlier test would spoil the check for zero errors at the end of the last one.
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// The power just played and the chances of what follows it; each row's chances add up to 1.
struct DrawCase {
  int used;
  std::array<double, 3> chances;  // of powers 0, 1 and 2 coming next
};

// GuitarTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class GuitarDraws : public GuitarTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(GuitarDraws, TheNextPowerFollowsTheTableOfChances) {
  const DrawCase c = GetParam();
  // The fixed seed gives the same counts on every run.
  platform::Random random(7);
  std::array<int, 3> counts{};
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    const int next = GuitareCont::nextPower(c.used, random);
    // The range is asserted before the result is used as an index, since a -1 cast to size_t would
    // write far outside the counts.
    ASSERT_GE(next, 0);
    ASSERT_LT(next, 3);
    ++counts[static_cast<size_t>(next)];
  }
  // For a chance of one half, 6000 draws spread by about 0.0065, so the tolerance of 0.025 is
  // almost four times the expected scatter.
  for (size_t p = 0; p < 3; ++p) EXPECT_NEAR(counts[p] / double(kDraws), c.chances[p], 0.025) << "power " << p;
}

// After power 1, about 4000 of the 6000 draws should give power 0 and about 2000 power 2. Powers 1
// and 2 do not follow themselves, while power 0 may repeat.
INSTANTIATE_TEST_SUITE_P(Table, GuitarDraws,
                         ::testing::Values(DrawCase{2, {0.5, 0.5, 0.0}}, DrawCase{1, {2.0 / 3.0, 0.0, 1.0 / 3.0}},
                                           DrawCase{0, {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0}}));

TEST_F(GuitarTest, NoDrawAfterAnUnknownPower) {
  platform::Random random(1);
  // The two arguments lie just outside the known powers 0 to 2, one on each side, and -1 stands
  // for no draw.
  EXPECT_EQ(GuitareCont::nextPower(3, random), -1);
  EXPECT_EQ(GuitareCont::nextPower(-1, random), -1);
}

struct Guitar {
  Guitar() : w(guitarTemplate()) {
    cont = w.weapon->getComponent<GuitareCont>();
    power = w.weapon->getComponent<GuitareAbilities>();
    body = w.weapon->getComponent<platform::RigidBody>();
    // Five steps let the equipped guitar settle in the hand. The tests then call activePower
    // themselves instead of letting go of the stick.
    w.push(5);
  }
  platform::SceneObject* effect(int i) const { return power->bullets[static_cast<size_t>(i)].get(); }
  platform::Vec2 spawn() const { return power->SpawnPoint->position().xy(); }
  WeaponOnFighter w;
  GuitareCont* cont = nullptr;
  GuitareAbilities* power = nullptr;
  platform::RigidBody* body = nullptr;
};

TEST_F(GuitarTest, AfterARiseTheNextDrawnIsNeverARiseAndShowsItsColour) {
  std::set<int> next;
  for (int seed = 1; seed <= 12; ++seed) {
    // The seed is set before the guitar is built, so whatever is drawn from the shared generator
    // while equipping also repeats from run to run.
    platform::random().setSeed(static_cast<uint64_t>(seed));
    Guitar g;
    EXPECT_EQ(g.cont->sp->color, g.cont->colSch->Colors[static_cast<size_t>(g.cont->AbilityActive)]);
    g.cont->activePower(1, 0);
    EXPECT_EQ(g.cont->sp->color, GuitareCont::kCoolingTint);
    // Exactly the cooldown of power 1 is stepped through, so the draw being tested happens in the
    // last of these steps.
    for (int i = 0; i < g.cont->weapData->cooldown(1); ++i) g.w.step({}, false);
    ASSERT_EQ(g.cont->TimeAbilityActive, 0);
    next.insert(g.cont->AbilityActive);
    EXPECT_EQ(g.cont->sp->color, g.cont->colSch->Colors[static_cast<size_t>(g.cont->AbilityActive)]);
  }
  // With chances of two thirds and one third, twelve draws would all agree less than once in a
  // hundred tries, so both 0 and 2 are expected to turn up, and 1 must not.
  EXPECT_EQ(next, (std::set<int>{0, 2}));
}

TEST_F(GuitarTest, AChordLocksTheGuitarsTurningFor79StepsAndRingsWithIt) {
  Guitar g;
  g.cont->activePower(0, 0);
  ASSERT_NE(g.effect(0), nullptr);
  EXPECT_TRUE(g.effect(0)->activeSelf());
  EXPECT_FALSE(g.effect(1)->activeSelf());
  EXPECT_FALSE(g.effect(2)->activeSelf());
  EXPECT_LT(Vec2::distance(g.effect(0)->transform().position().xy(), g.spawn()), 1e-4f);
  // The lock is checked after each step, so a release that came early would be reported with its
  // step number; the one step after the loop must free the guitar.
  for (int k = 1; k <= 78; ++k) {
    g.w.step({}, false);
    ASSERT_EQ(g.body->constraints(), platform::Constraints::FreezeRotation) << k;
  }
  g.w.step({}, false);  // the 79th power step
  EXPECT_EQ(g.body->constraints(), platform::Constraints::None);
}

TEST_F(GuitarTest, TheRiseFollowsTheGuitarAndTheDroneStaysWhereItWasPlayed) {
  Guitar g;
  // The drone is played first and its place noted, so the rise and the walk that follow can show
  // whether anything drags it along.
  g.cont->activePower(2, 0);
  const platform::Vec2 played = g.effect(2)->transform().position().xy();
  EXPECT_LT(Vec2::distance(played, g.spawn()), 1e-4f);
  g.cont->activePower(1, 0);
  for (int k = 0; k < 30; ++k) g.w.step({1.0f, 0.0f}, true);  // the guitar is carried about
  // The rise must still be running after the 30 steps, or the distance below would say nothing
  // about following.
  ASSERT_TRUE(g.power->enabled());
  EXPECT_LT(Vec2::distance(g.effect(1)->transform().position().xy(), g.spawn()), 0.5f);
  // The guitar has to have moved clearly away, otherwise a drone that followed it would pass the
  // next check too.
  EXPECT_GT(Vec2::distance(g.spawn(), played), 0.5f);
  EXPECT_LT(Vec2::distance(g.effect(2)->transform().position().xy(), played), 0.05f);
  // A drone played again while it still hums moves to the spawn point.
  g.cont->activePower(2, 0);
  // The spawn point was more than 0.5 m from the old place, so a match this close means that the
  // drone was moved.
  EXPECT_LT(Vec2::distance(g.effect(2)->transform().position().xy(), g.spawn()), 1e-4f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
