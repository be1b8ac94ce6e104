#pragma once
// The limb slots a weapon claims on its owner. Every controller that takes a slot number claims
// limbs through claimLimbSlot; two-handed and two-footed controllers ignore the slot number and
// call claimBothHands / claimBothFeet.
//
//   slot  limb        refused when               flags set
//   0     hand 1      main1eq                    main1eq
//   1     hand 2      main2eq                    main2eq
//   2     foot 1      pied1eq                    pied1eq
//   3     foot 2      pied2eq                    pied2eq
//   4     both hands  main1eq or main2eq         main1eq, main2eq
//   5     both feet   pied1eq (foot 2 untested)  pied1eq, pied2eq
namespace core {
class PlayerDirection;
}

namespace weapons {

inline constexpr int kLimbSlotCount = 6;

// Claims `slot` on `owner`; false (and nothing set) when it is taken or outside 0 to 5.
bool claimLimbSlot(core::PlayerDirection& owner, int slot);
// Both hands: refused when either hand is taken.
bool claimBothHands(core::PlayerDirection& owner);
// Both feet: refused when foot 1 is taken (foot 2 is not tested).
bool claimBothFeet(core::PlayerDirection& owner);

}  // namespace weapons
