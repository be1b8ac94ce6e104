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
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/battle_axe/battle_axe_template.hpp"
#include "weapons/boomerang/boomerang_template.hpp"
#include "weapons/bow/bow_template.hpp"
#include "weapons/portal_gun/portal_gun_template.hpp"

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
