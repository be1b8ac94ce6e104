// A running fight's steps allocate nothing once a weapon's pools and effects are made, for the
// wielded families of this program: the scythe, katana, whip, claws, wheels, harp, ice cream,
// pickaxe and scepter, each fired again and again (every power of the three-power families comes
// up) before a held stick and a release are counted. Its own program, because it counts every
// allocation of the process.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/claws/claws_template.hpp"
#include "weapons/harp/harp_template.hpp"
#include "weapons/ice_cream/ice_cream_template.hpp"
#include "weapons/katana/katana_template.hpp"
#include "weapons/pickaxe/pickaxe_template.hpp"
#include "weapons/scepter/scepter_template.hpp"
#include "weapons/scythe/scythe_template.hpp"
#include "weapons/wheels/wheels_template.hpp"
#include "weapons/whip/whip_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

struct Case {
  const char* name;
  const platform::Template& (*build)();
};

TEST(WieldedStepAllocations, FiringAndSteeringAllocateNothingOnceThePoolsAreMade) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  const Case cases[] = {{"scythe", &scytheTemplate},   {"katana", &katanaTemplate},   {"whip", &whipTemplate},
                        {"claws", &clawsTemplate},     {"wheels", &wheelsTemplate},   {"harp", &harpTemplate},
                        {"ice cream", &iceCreamTemplate}, {"pickaxe", &pickaxeTemplate}, {"scepter", &scepterTemplate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::random().setSeed(9);
    WeaponOnFighter w(c.build(), 0, 5);  // slot 5 for the wheels; the others claim their own limbs
    w.push(150);
    for (int shot = 0; shot < 16; ++shot) {
      w.release();
      w.push(160, shot % 2 ? Vec2{-1.0f, 0.3f} : Vec2{1.0f, 0.3f});
    }
    allocations = 0;
    counting = true;
    w.release();
    w.push(120, {-1.0f, 0.3f});
    w.release();
    counting = false;
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace weapons::testing
