#pragma once
// The accessories' drawings by kind, in number order: the hats from number 2, then what crowns or
// bands the head (halo, horns, ears, hair, antennae, bands, bow, flower, wreath), then what is worn
// on the face. accessoryCatalogue() puts them together, entry k accessory number k + 2, with two
// pairs swapped for the menu's previews (see there).
#include <span>
#include <vector>

#include "scenes/accessories/accessory_pieces.hpp"

namespace scenes::accessories {

const std::vector<AccessoryArt>& hatArt();
const std::vector<AccessoryArt>& crestArt();
const std::vector<AccessoryArt>& faceArt();

// Every drawn accessory: numbers 2 to kAccessoryCount.
std::span<const AccessoryArt* const> accessoryCatalogue();

}  // namespace scenes::accessories
