// A running fight's steps allocate nothing once a weapon's pools and effects are made: the bow's
// draws and arrows, and a held stick with its powers' effects made on the portal gun, the battle
// axe and the boomerang. Its own program, because it counts every
// allocation of the process.
//
// Not listed, because what they cost is the engine's, not theirs: the grappling hook's stow switches
// off the rope's object, and the engine copies an object's child list as it puts it to sleep; the
// paintbrush's drops and pieces and the crossbow's held body and bolts meet new colliders as the
// fighter moves, and the contact tracker allocates each new pair (as Box2D does).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/battle_axe/battle_axe_template.hpp"
#include "weapons/boomerang/boomerang_template.hpp"
#include "weapons/bow/bow_template.hpp"
#include "weapons/portal_gun/portal_gun_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

struct Case {
  const char* name;
  const platform::Template& (*build)();
};

TEST(FamilyStepAllocations, AHeldStickAllocatesNothingOnceThePoolsAreMade) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  const Case cases[] = {{"bow", &bowTemplate},
                        {"portal gun", &portalGunTemplate},
                        {"battle axe", &battleAxeTemplate},
                        {"boomerang", &boomerangTemplate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponOnFighter w(c.build());
    // Past the start lock, a power fired twice (pools and effects made), arrows and bolts going.
    w.push(150);
    w.release();
    w.push(200);
    w.release();
    w.push(200);
    allocations = 0;
    counting = true;
    w.push(200);
    counting = false;
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace weapons::testing
