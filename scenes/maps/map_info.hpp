#pragma once
// What the fight set-up needs to know about each built-in map besides its template: the sky's
// colours (and, for three maps, its pose), the cloud layer and moons, where the four map limits
// go, and where the fighters of slots 1 to 4 start.
//
// The map limits (LimiteDeLaMap) are the fight scene's four kill-zone boxes, a unit box each,
// sized by their scale:
//   0 right, 1 left (tall boxes beyond the sides of the view),
//   2 top (a wide box high above the arena), 3 bottom (a wide box below the lowest ground).
// `limits` holds each one's final placement for the map, with the per-map moves already applied,
// so the set-up only copies them. None of the templates touches the sky, the clouds or the
// limits, so it makes no difference whether they are set before or after the template is created.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::maps {

enum class Moon { None, Full, Half };

struct LimitPlacement {
  bool active = true;          // false: the limit is switched off on this map
  platform::Vec3 position{};   // world position, metres
  platform::Vec3 scale{1.0f, 1.0f, 1.0f};  // the box's size, metres (x may be negative: mirrored)
};

constexpr int kLimitRight = 0, kLimitLeft = 1, kLimitTop = 2, kLimitBottom = 3, kLimitCount = 4;
using MapLimits = std::array<LimitPlacement, kLimitCount>;

struct MapInfo {
  int number = 0;                      // 0-20 and 22-41
  std::string_view templateName;       // the template that builds the map ("Map1" ...)
  platform::Color skyStart;            // sky top colour; also the camera's background
  platform::Color skyEnd;              // sky bottom colour
  bool cloudsOff = false;              // the cloud layer is switched off
  Moon moon = Moon::None;              // the moon switched on
  std::optional<platform::Vec3> skyPosition;  // the sky line's position, when the map moves it
  std::optional<platform::Vec3> skyScale;     // the sky line's scale, when the map changes it
  MapLimits limits;                    // final placement of limits 0 to 3
  std::array<platform::Vec2, 4> spawns;  // main-body start of slots 1 to 4, metres
  bool needsHealthBars = false;        // a random draw without health bars skips the map
};

// The limits as the fight scene places them before any map changes them.
const MapLimits& defaultMapLimits();
// The 41 built-in maps in number order (21, the random choice, has no entry).
std::span<const MapInfo> builtInMaps();
// The map of that number, or null (21, negative, 42 and above).
const MapInfo* findMapInfo(int number);

}  // namespace scenes::maps
