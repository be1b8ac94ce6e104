#pragma once
// Fixed texts and shared numbers of the built-in maps: object names and the placement rules the
// fight set-up, the maps and their tests agree on.
#include <string_view>

namespace scenes::maps::settings {

// Object names inside a map template.
constexpr std::string_view kGroundObject = "Ground";        // the main ground under the spawn points
constexpr std::string_view kPlatformObject = "Platform";    // floating or raised ground
constexpr std::string_view kWallObject = "Wall";            // side walls and ceilings
constexpr std::string_view kSlopeObject = "Slope";          // ramps and hills (polygon ground)
constexpr std::string_view kLavaObject = "Lava";            // layer 13, a kill zone
constexpr std::string_view kAbyssObject = "Abyss";        // layer 13 under the whole map: the void's floor
constexpr std::string_view kToxicObject = "ToxicPool";      // ground layer, lava-ground tag, a kill zone
constexpr std::string_view kSurfaceStripObject = "Surface"; // the drawn top strip of a block (no collider)
constexpr std::string_view kDecorObject = "Decor";          // drawing only

// Heights, metres. Fighters are about 4.5 m tall; a spawn point is where a fighter's main body
// (its torso) is placed, this far above the ground it should land on.
constexpr float kSpawnAboveGround = 3.0f;
constexpr float kDefaultGroundTop = -7.0f;  // top of the main ground on most maps
constexpr float kSurfaceStripHeight = 0.35f;

// The part of the world every map stays inside: the fight camera's base view (half-height
// 11.69 m, 16:9) with a little margin above for tall maps.
constexpr float kViewLeft = -22.0f, kViewRight = 22.0f, kViewBottom = -12.0f, kViewTop = 14.0f;

// The kill-zone push of lava and toxic pools (endgame dirKnockBack; the push is this times
// 200 m/s): it throws the fighter up out of the pool.
constexpr float kLavaPushUp = 0.12f;

// The abyss: a lava-layer floor at the bottom of every gap and beyond every edge, just above the
// bottom limit. A fall ends there as it does on the limit, and a computer fighter's terrain ray
// that looks over an edge finds lava (a drop it keeps away from) where it found nothing before.
constexpr float kAbyssTop = -20.0f;
constexpr float kAbyssThickness = 2.0f;

// Draw order of the map's sprites.
constexpr int kOrderBackDecor = -5;
constexpr int kOrderGround = 0;
constexpr int kOrderSurface = 1;
constexpr int kOrderFrontDecor = 2;
constexpr int kOrderLava = 3;

// Log texts.
constexpr std::string_view kLogBuilderWithoutRow = "maps: a map builder has no row in the map table: ";

}  // namespace scenes::maps::settings
