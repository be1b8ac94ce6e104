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
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/axe/axe_template.hpp"
#include "weapons/boots/boots_template.hpp"
#include "weapons/guitar/guitar_template.hpp"
#include "weapons/lamp/lamp_template.hpp"
#include "weapons/lance/lance_template.hpp"
#include "weapons/shield/shield_template.hpp"
#include "weapons/staff/staff_template.hpp"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// A place to stop a debugger at a counted allocation.
extern "C" __attribute__((noinline)) void countedAllocation() {
  ++allocations;
  asm volatile("");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounts = false;
#else
constexpr bool kCounts = true;
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* malloc(std::size_t size) {
  if (counting) countedAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (counting) countedAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (counting) countedAllocation();
  return __libc_realloc(p, size);
}
}
#endif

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
