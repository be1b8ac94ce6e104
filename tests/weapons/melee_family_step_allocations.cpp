// A running fight's steps allocate nothing once a weapon's pools and effects are made, for the
// spear, dagger, gauntlet, iron hand and blades: each fires its powers several times, then a
// further stretch of pushes and releases is counted. Its own program, because it counts every
// allocation of the process.
//
// Not listed, because what they cost is the engine's or the fighter's, not theirs: the hammer's
// and the flail's swings meet new colliders, and the contact tracker and Box2D allocate each new
// pair; the bomb's and the potion's thrown bombs carry children, and the engine copies an object's
// child list as it wakes it; the giant potion's giant state collects the fighter's bodies.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/blades/blades_template.hpp"
#include "weapons/dagger/dagger_template.hpp"
#include "weapons/gauntlet/gauntlet_template.hpp"
#include "weapons/iron_hand/iron_hand_template.hpp"
#include "weapons/spear/spear_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

struct Case {
  const char* name;
  const platform::Template& (*build)();
};

TEST(MeleeFamilyStepAllocations, PushesAndReleasesAllocateNothingOnceThePoolsAreMade) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  const Case cases[] = {{"spear", &spearTemplate},
                        {"dagger", &daggerTemplate},
                        {"gauntlet", &gauntletTemplate},
                        {"iron hand", &ironHandTemplate},
                        {"blades", &bladesTemplate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponOnFighter w(c.build());
    // Past the start lock, every power fired a few times (pools and effects made).
    w.push(110);
    for (int i = 0; i < 8; ++i) {
      w.release();
      w.push(220, i % 2 ? Vec2{-1.0f, 0.3f} : Vec2{1.0f, 0.3f});
    }
    allocations = 0;
    counting = true;
    for (int i = 0; i < 2; ++i) {
      w.release();
      w.push(220, i % 2 ? Vec2{-1.0f, 0.3f} : Vec2{1.0f, 0.3f});
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace weapons::testing
