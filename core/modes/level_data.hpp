#pragma once
// LevelData: the level fights' data asset, a list of level codes of 24 characters each (see
// animeFightData for the layout). The codes themselves are authored with the fight scene.
#include <string>
#include <vector>

namespace core {

struct LevelData {
  std::vector<std::string> levels;  // the level codes
};

}  // namespace core
