// A running fight's steps allocate nothing once a weapon's effects and projectiles are made: the
// shield, staff, axe, lance, boots, guitar and lamp fire their powers again and run them through.
// Its own program, because it counts every allocation of the process.
//
// Not listed, because what it costs is the engine's: the double saber's spin throws its fighter
// about so that Box2D's broad phase meets more overlapping pairs than before and grows its pair
// buffer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/axe/axe_template.hpp"
#include "weapons/boots/boots_template.hpp"
#include "weapons/guitar/guitar_template.hpp"
#include "weapons/lamp/lamp_template.hpp"
#include "weapons/lance/lance_template.hpp"
#include "weapons/shield/shield_template.hpp"
#include "weapons/staff/staff_template.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

struct Case {
  const char* name;
  const platform::Template& (*build)();
};

// Each power fired again and run through, once its effects and projectiles were made by the
// first firings: the steps of the firing and of the power allocate nothing.
TEST(PowerStepAllocations, ARefiredPowerAllocatesNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  const Case cases[] = {{"shield", &shieldTemplate}, {"staff", &staffTemplate},   {"axe", &axeTemplate},
                        {"lance", &lanceTemplate},   {"boots", &bootsTemplate},
                        {"guitar", &guitarTemplate}, {"lamp", &lampTemplate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponOnFighter w(c.build());
    // Every power of the drawn families comes up within a few firings (each cooldown is under
    // 4 s), and the physics engine's own buffers reach their size.
    w.push(110);
    for (int round = 0; round < 10; ++round) {
      w.release();
      w.push(220);
    }
    allocations = 0;
    counting = true;
    for (int round = 0; round < 3; ++round) {
      w.release();
      w.push(220);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
  }
}

}  // namespace
}  // namespace weapons::testing
