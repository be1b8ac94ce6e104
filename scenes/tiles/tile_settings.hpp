#pragma once
// The tile templates' names and their palette: the template at index k builds tiles whose records
// carry id k, in the editor's palette and in the fight's user-map build alike.
#include <array>
#include <string_view>

namespace scenes::tiles {

inline constexpr std::array<std::string_view, 12> kTileTemplateNames = {
    "TileGround", "TileLoose",  "TileBouncy", "TileFrozen", "TileBlinking",  "TileShrinking",
    "TileStone",  "TileWood",   "TilePlatformSide", "TilePlatformUp", "TileHinged", "TileBumper"};
// What the palette shows under each template.
inline constexpr std::array<std::string_view, 12> kTileLabels = {
    "Ground", "Loose", "Bouncy", "Frozen", "Blink", "Shrink", "Stone", "Wood", "Lift <>", "Lift ^v", "Hinge", "Bumper"};
inline constexpr int kTileCount = static_cast<int>(kTileTemplateNames.size());

}  // namespace scenes::tiles
