// The scepter on the real fighter: the ready power drawn from all three at the start and at each
// cooldown's end (repeats allowed), shown as the sparkles' start colour (white once fired), the
// release firing the ready power, and the head kept on the handle's top with the grip in the hand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/scepter/scepter_cont.hpp"
#include "weapons/scepter/scepter_template.hpp"

namespace weapons::testing {
namespace {

// Fires the scepter through its full cycle of draw, release and cooldown, then checks how its two
// bodies hold together while the stick moves. The first test follows AbilityActive from one draw
// to the next and compares it with the colour shown and with the activation counts of the three
// powers. The second works out where the handle's top should be from the handle's own pose and
// compares the head with it.
class ScepterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

platform::Color startColour(const ScepterCont& c) { return c.spParticles->startColor.min; }

TEST_F(ScepterTest, TheSparklesShowTheReadyPowerWhichTheReleaseFiresAndEachCooldownDrawsAgain) {
  // Seeded before the weapon is built, so the shared generator gives the same sequence in each
  // run; the checks for all three powers and for a repeat depend on what is drawn.
  platform::random().setSeed(5);
  WeaponOnFighter w(scepterTemplate());
  auto* cont = w.weapon->getComponent<ScepterCont>();
  w.step({}, false);
  for (int i = 0; i < 100; ++i) w.release();
  std::set<int> seen;
  bool repeat = false;
  // No power has the number -1, so the first draw cannot count as a repeat: 14 shots give 14 draws
  // and 13 comparisons.
  int last = -1;
  for (int shot = 0; shot < 14; ++shot) {
    const int ready = cont->AbilityActive;
    ASSERT_GE(ready, 0);
    ASSERT_LE(ready, 2);
    EXPECT_EQ(startColour(*cont), cont->colSch->Colors[static_cast<size_t>(ready)]);
    // The counts before the shot are kept so that the ready power must rise by exactly one and the
    // other two by nothing.
    std::vector<int> before;
    for (core::ABILITY_CLASS* p : cont->Abilities) before.push_back(p->activations());
    w.push(2, {0.5f, 1.0f});
    w.release();
    for (size_t p = 0; p < 3; ++p)
      EXPECT_EQ(cont->Abilities[p]->activations() - before[p], static_cast<int>(p) == ready ? 1 : 0) << "power " << p;
    EXPECT_EQ(startColour(*cont), ScepterCont::kFiredColour);
    while (cont->TimeAbilityActive > 1) w.release();
    EXPECT_EQ(startColour(*cont), ScepterCont::kFiredColour) << "white through the cooldown";
    // The cooldown stands at 1 here, so this step ends it and draws the next power.
    w.release();
    if (cont->AbilityActive == last) repeat = true;
    last = cont->AbilityActive;
    seen.insert(last);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(repeat) << "the same power can come twice in a row";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(ScepterTest, TheHeadStaysOnTheHandleWhoseGripStaysInTheHandAndBothPartsHitForTheTeam) {
  WeaponOnFighter w(scepterTemplate(), 1);
  auto* cont = w.weapon->getComponent<ScepterCont>();
  EXPECT_EQ(cont->rbManche->object().layer(), w.weapon->layer());
  EXPECT_EQ(cont->colWeap2->teamEffect, 1);
  EXPECT_EQ(cont->colWeap2->PlayerBout2.get(), w.hub);
  for (const Vec2 stick : {Vec2{1.0f, 0.0f}, Vec2{-1.0f, 0.5f}, Vec2{0.0f, 1.0f}}) {
    w.push(40, stick);
    platform::RigidBody* handle = cont->rbManche;
    EXPECT_LT(Vec2::distance(handle->position(), w.hub->mainsR[0]->position()), 0.15f) << "grip in hand";
    const float a = handle->rotation() * platform::kDegToRad;
    // The handle's own up direction, turned counter-clockwise by a: at 0 degrees it is (0, 1), at
    // 90 degrees (-1, 0). The head belongs headAbove along it from the handle's position.
    const Vec2 top = handle->position() + Vec2{-std::sin(a), std::cos(a)} * cont->headAbove;
    EXPECT_LT(Vec2::distance(cont->Rb->position(), top), 0.1f) << "head on the handle";
  }
}

}  // namespace
}  // namespace weapons::testing
