/*
 * Claims limbs by testing and then setting flags on the owner; a refused claim changes nothing.
 * claimLimbSlot routes a slot number to a single flag or to a paired claim.
 */
#include "weapons/shared/limb_slots.hpp"

#include "core/fighter/player_direction.hpp"

namespace weapons {

namespace {

bool claimOne(bool& flag) {
  if (flag) return false;
  flag = true;
  return true;
}

}  // namespace

bool claimBothHands(core::PlayerDirection& owner) {
  // Both hands are tested before either is set, so a refusal leaves a free hand unclaimed.
  if (owner.main1eq || owner.main2eq) return false;
  owner.main1eq = owner.main2eq = true;
  return true;
}

bool claimBothFeet(core::PlayerDirection& owner) {
  if (owner.pied1eq) return false;
  owner.pied1eq = owner.pied2eq = true;
  return true;
}

bool claimLimbSlot(core::PlayerDirection& owner, int slot) {
  switch (slot) {
    case 0: return claimOne(owner.main1eq);
    case 1: return claimOne(owner.main2eq);
    case 2: return claimOne(owner.pied1eq);
    case 3: return claimOne(owner.pied2eq);
    case 4: return claimBothHands(owner);
    case 5: return claimBothFeet(owner);
    default: return false;
  }
}

}  // namespace weapons
