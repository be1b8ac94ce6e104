// The limb-slot table weapons claim their owner's limbs by.
#include <gtest/gtest.h>

#include "core/fighter/player_direction.hpp"
#include "weapons/shared/limb_slots.hpp"

namespace weapons {
namespace {

using core::PlayerDirection;

// Runs claimLimbSlot over a table of cases, each giving the four limb flags before the call, the
// slot asked for, the answer, and the flags after it. Slots 0 to 3 claim one limb each, 4 claims
// both hands and 5 both feet. A refused claim must leave the flags exactly as they were, so every
// case compares all four.
struct Limbs {
  bool main1 = false, main2 = false, pied1 = false, pied2 = false;
  bool operator==(const Limbs&) const = default;
};

struct SlotCase {
  const char* name;
  Limbs before;
  int slot;
  bool accepted;
  Limbs after;
};

// The two pair slots differ. Slot 4 is refused when either hand is taken, while slot 5 looks at
// foot 1 alone: with only foot 2 taken it is accepted and both feet end up marked. Numbers outside
// 0 to 5 are refused and change nothing.
TEST(LimbSlotTest, EachSlotClaimsItsLimbsAndIsRefusedOnlyWhenTheTableSays) {
  const SlotCase cases[] = {
      {"hand 1 free", {}, 0, true, {true, false, false, false}},
      {"hand 1 taken", {true, false, false, false}, 0, false, {true, false, false, false}},
      {"hand 2 free beside a taken hand 1", {true, false, false, false}, 1, true, {true, true, false, false}},
      {"hand 2 taken", {false, true, false, false}, 1, false, {false, true, false, false}},
      {"foot 1 free", {}, 2, true, {false, false, true, false}},
      {"foot 1 taken", {false, false, true, false}, 2, false, {false, false, true, false}},
      {"foot 2 free", {}, 3, true, {false, false, false, true}},
      {"foot 2 taken", {false, false, false, true}, 3, false, {false, false, false, true}},
      {"both hands free", {}, 4, true, {true, true, false, false}},
      {"both hands, hand 2 taken", {false, true, false, false}, 4, false, {false, true, false, false}},
      {"both hands, hand 1 taken", {true, false, false, false}, 4, false, {true, false, false, false}},
      {"both feet free", {}, 5, true, {false, false, true, true}},
      {"both feet, only foot 2 taken: accepted", {false, false, false, true}, 5, true, {false, false, true, true}},
      {"both feet, foot 1 taken", {false, false, true, false}, 5, false, {false, false, true, false}},
      {"slot 6 is no slot", {}, 6, false, {}},
      {"slot -1 is no slot", {}, -1, false, {}},
  };
  for (const SlotCase& c : cases) {
    // A new owner for each case, so no claim carries over into the next one.
    PlayerDirection owner;  // only its flags are used
    owner.main1eq = c.before.main1;
    owner.main2eq = c.before.main2;
    owner.pied1eq = c.before.pied1;
    owner.pied2eq = c.before.pied2;
    EXPECT_EQ(claimLimbSlot(owner, c.slot), c.accepted) << c.name;
    EXPECT_EQ((Limbs{owner.main1eq, owner.main2eq, owner.pied1eq, owner.pied2eq}), c.after) << c.name;
  }
}

}  // namespace
}  // namespace weapons
