// A shuriken's running steps allocate nothing: its stars are made when it is equipped and only
// switched on and off after that, its flame is readied then too, and the fire dash gathers the
// owner's sprites and bodies into lists sized beforehand. Counted over a whole cycle (three throws
// with the stars in flight, then the fire dash) after three have brought the engine's own buffers
// to their size: the dash throws the fighter along the ground, and Box2D's broad phase grows its
// pair buffer as it meets more overlapping pairs than before. Its own program, because it counts
// every allocation of the process.
#include <gtest/gtest.h>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/shuriken/fire_dash.hpp"
#include "weapons/shuriken/shuriken_cont.hpp"
#include "weapons/shuriken/shuriken_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

// Three throws up and over (nothing to strike), then the dash along the ground; each firing once
// the cooldown has run out, the stick let go while waiting.
void runCycle(WeaponOnFighter& w, const ShurikenCont& cont) {
  const Vec2 aims[] = {{0.3f, 1.0f}, {-0.3f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
  for (Vec2 aim : aims) {
    for (int i = 0; i < 400 && (cont.TimeAbilityActive > 0 || cont.StartGame > 0); ++i) w.step({}, false);
    w.push(2, aim);
    w.release();
  }
  for (int i = 0; i < 120; ++i) w.step({}, false);  // the dash runs out, the stars come home
}

TEST(ShurikenAllocations, AWholeCycleOfThrowsAndTheFireDashAllocatesNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  WeaponOnFighter w(shurikenTemplate());
  auto* cont = w.weapon->getComponent<ShurikenCont>();
  ASSERT_NE(cont, nullptr);
  w.step({}, false);  // it starts: the start lock runs
  for (int i = 0; i < 3; ++i) runCycle(w, *cont);
  ASSERT_EQ(cont->FireDash->activations(), 3);
  allocations = 0;
  counting = true;
  runCycle(w, *cont);
  counting = false;
  EXPECT_EQ(cont->FireDash->activations(), 4);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace weapons::testing
