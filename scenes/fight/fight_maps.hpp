#pragma once
// The fight set-up's rows of the built-in maps, made from the map table and the registered map
// templates.
#include <vector>

#include "core/fight/game_begin.hpp"

namespace scenes::fight {

// Registers the map templates (once) and returns one row per built-in map, in number order.
std::vector<core::FightMap> fightMaps();

}  // namespace scenes::fight
