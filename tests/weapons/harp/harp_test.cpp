// The harp on the real fighter: the ready power drawn from all three at the start and at each
// cooldown's end (repeats allowed), its colour on the harp and white while cooling, the release
// firing the ready power, and the up-down flip with its dead band.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/harp/harp_cont.hpp"
#include "weapons/harp/harp_template.hpp"

namespace weapons::testing {
namespace {

class HarpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(HarpTest, EachFiringStartsTheReadyPowerAndTheCooldownsEndDrawsTheNextFromAllThree) {
  platform::random().setSeed(11);
  WeaponOnFighter w(harpTemplate());
  auto* cont = w.weapon->getComponent<HarpCont>();
  w.step({}, false);
  for (int i = 0; i < 100; ++i) w.release();
  std::vector<int> drawn;
  std::set<int> seen;
  bool repeat = false;
  for (int shot = 0; shot < 14; ++shot) {
    const int ready = cont->AbilityActive;
    ASSERT_GE(ready, 0);
    ASSERT_LE(ready, 2);
    EXPECT_EQ(cont->sp->color, cont->colSch->Colors[static_cast<size_t>(ready)]) << "the harp shows the ready power";
    std::vector<int> before;
    for (core::ABILITY_CLASS* p : cont->Abilities) before.push_back(p->activations());
    w.push(2, {-1.0f, 0.2f});
    w.release();
    for (size_t p = 0; p < 3; ++p)
      EXPECT_EQ(cont->Abilities[p]->activations() - before[p], static_cast<int>(p) == ready ? 1 : 0) << "power " << p;
    EXPECT_EQ(cont->sp->color, HarpCont::kCooldownTint);
    // White through the cooldown; the new power's colour in the step it ends.
    while (cont->TimeAbilityActive > 1) w.release();
    EXPECT_EQ(cont->sp->color, HarpCont::kCooldownTint);
    w.release();
    ASSERT_EQ(cont->TimeAbilityActive, 0);
    if (!drawn.empty() && drawn.back() == cont->AbilityActive) repeat = true;
    drawn.push_back(cont->AbilityActive);
    seen.insert(cont->AbilityActive);
  }
  EXPECT_EQ(seen.size(), 3u) << "every power comes up";
  EXPECT_TRUE(repeat) << "the draw is from all three: the same power can come twice in a row";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(HarpTest, TheHarpFlipsUpDownWhenTheStickPointsLeftOutsideADeadBand) {
  WeaponOnFighter w(harpTemplate());
  auto* cont = w.weapon->getComponent<HarpCont>();
  const struct {
    float x;
    bool flipped;
  } cases[] = {{-0.5f, true}, {0.05f, true}, {0.1f, true}, {0.2f, false}, {-0.1f, false}, {-0.11f, true}, {0.0f, true}};
  for (const auto& c : cases) {
    w.step({c.x, 0.0f}, true);
    EXPECT_EQ(cont->sp->flipY, c.flipped) << "stick x " << c.x;
  }
}

}  // namespace
}  // namespace weapons::testing
