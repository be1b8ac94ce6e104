#pragma once
// The level fights' codes (the LevelData asset of the fight scene).
namespace core {
struct LevelData;
}

namespace scenes::fight {

const core::LevelData& levelCodes();

}  // namespace scenes::fight
