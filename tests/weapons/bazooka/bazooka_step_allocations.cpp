// A bazooka's running steps allocate nothing once its pools and its blast are made: the auto-fire's
// rockets going round, and bananas fired in turn from the made pool (one taken back in flight).
// Its own program, because it counts every allocation of the process.
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/bazooka/bazooka_cont.hpp"
#include "weapons/bazooka/bazooka_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

// Pushed for two steps with the cooldown run out, then let go: one banana.
void fireBanana(WeaponOnFighter& w, BazookaCont& cont) {
  cont.TimeAbilityActive = 0;
  w.push(2, {-1.0f, 0.0f});
  w.release();
}

TEST(BazookaAllocations, ABazookasStepsWithRocketsAndBananasAllocateNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  WeaponOnFighter w(bazookaTemplate());
  auto* cont = w.weapon->getComponent<BazookaCont>();
  ASSERT_NE(cont, nullptr);
  w.push(150);  // past the start lock, the rocket pool made and going round
  for (int i = 0; i < 4; ++i) fireBanana(w, *cont);  // the banana pool and the blast made
  w.push(600);  // long enough for the engine's contact free list to reach its size
  allocations = 0;
  counting = true;
  w.push(300);  // 300 steps of auto-fire
  counting = false;
  EXPECT_EQ(allocations, 0) << "auto-fire";
  allocations = 0;
  for (int i = 0; i < 4; ++i) {
    cont->TimeAbilityActive = 0;
    w.push(2, {-1.0f, 0.0f});
    counting = true;
    w.release();
    counting = false;
    w.push(20);
  }
  EXPECT_EQ(allocations, 0) << "bananas";
}

}  // namespace
}  // namespace weapons::testing
