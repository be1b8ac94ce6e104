#pragma once
// TileData: one placed tile of a user map, as stored in its map file.
#include <array>
#include <cstdint>

struct TileData {
  std::int32_t id = 0;                  // tile kind: index of its template in the palette
  std::array<float, 2> scale{};         // own scale x, y
  std::array<float, 2> position{};      // world position x, y in metres (depth not stored)
  float rotation = 0.0f;                // degrees about the depth axis, from 0 up to 360
};

// An angle in degrees brought into [0, 360): -90 gives 270, 360 gives 0. Non-finite gives 0.
float wrapRotationDegrees(float degrees);
