#pragma once
// The pickaxe's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::pickaxe_settings {

inline constexpr std::string_view kPickaxeTemplate = "Pickaxe";
inline constexpr std::string_view kPickaxeShardTemplate = "PickaxeShard";
inline constexpr std::string_view kPickaxeSparkTemplate = "PickaxeSpark";
inline constexpr std::string_view kPickaxeBoulderTemplate = "PickaxeBoulder";

}  // namespace weapons::pickaxe_settings
