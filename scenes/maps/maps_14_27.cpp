// Maps 14 to 27: a warehouse, rooftops at night, tall cliffs, a cave, sky islands, a canyon, a
// volcano, a lava lake, crossed beams, dunes, a crater, ice, and a colosseum. The main ground's
// top is at -7 m unless a map says otherwise; spawn heights in map_info.cpp follow these shapes.
#include <algorithm>

#include "core/props/prop_builders.hpp"
#include "platform/runtime/scene_object.hpp"
#include "scenes/maps/map_builders.hpp"
#include "scenes/maps/map_kit.hpp"
#include "scenes/maps/map_settings.hpp"

namespace scenes::maps {
namespace {

using namespace kit;
using platform::SpriteShape;
using settings::kOrderBackDecor;
using settings::kOrderFrontDecor;
constexpr auto kPlatform = settings::kPlatformObject;
constexpr auto kWall = settings::kWallObject;

constexpr Color c(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// A floating island: a flat top and a rocky point underneath (drawn only), its point kept inside
// the view.
void island(SceneObject& root, float left, float right, float top, const Look& look, Color rock) {
  slab(root, kPlatform, left, right, top, 0.8f, look);
  float mid = (left + right) * 0.5f, depth = std::min((right - left) * 0.45f, top - 0.8f - settings::kViewBottom);
  decorPolygon(root, {{left + 0.2f, top - 0.8f}, {right - 0.2f, top - 0.8f}, {mid, top - 0.8f - depth}}, rock,
               kOrderBackDecor);
}

// 14: a warehouse: crates (one breakable) on a concrete floor under a low roof, a furnace pit
// under a hanging shelf.
void map15(SceneObject& root) {
  Look concrete{c(0.42f, 0.42f, 0.44f), c(0.55f, 0.55f, 0.2f)};
  Look crate{c(0.6f, 0.45f, 0.25f), c(0.7f, 0.55f, 0.32f)};
  ground(root, -21.0f, -1.0f, -7.0f, concrete);
  ground(root, 1.0f, 21.0f, -7.0f, concrete);
  lavaPit(root, -1.0f, 1.0f, -7.0f, concrete);
  box(root, kWall, {0.0f, 10.0f}, {41.0f, 1.2f}, {c(0.35f, 0.35f, 0.37f)});
  box(root, kPlatform, {-16.0f, -6.0f}, {2.0f, 2.0f}, crate);
  box(root, kPlatform, {-14.0f, -6.0f}, {2.0f, 2.0f}, crate);
  // The crate on top of the stack breaks under weapon blows.
  core::props::addBreakableBlock(root, {-15.0f, -4.0f}, {{2.0f, 2.0f}, crate.fill, crate.top});
  box(root, kPlatform, {16.0f, -6.0f}, {2.0f, 2.0f}, crate);
  box(root, kPlatform, {16.0f, -4.0f}, {2.0f, 2.0f}, crate);
  slab(root, kPlatform, -5.0f, 5.0f, 0.5f, 0.4f, {c(0.3f, 0.35f, 0.45f)});
  for (float x : {-4.5f, 4.5f})
    decor(root, SpriteShape::Rectangle, {x, 5.0f}, {0.1f, 9.0f}, c(0.2f, 0.2f, 0.2f), kOrderBackDecor);
}

// 15: rooftops at night: four buildings with narrow gaps, lit windows.
void map6(SceneObject& root) {
  Look roof{c(0.15f, 0.15f, 0.25f), c(0.35f, 0.35f, 0.45f)};
  ground(root, -21.0f, -12.0f, -3.0f, roof);
  // The middle gap is wider than a fighter's stride: fighters straddled a narrower one and fought
  // on over it for ever.
  ground(root, -10.5f, -3.0f, -7.0f, roof);
  ground(root, 3.0f, 10.5f, -7.0f, roof);
  ground(root, 12.0f, 21.0f, -3.0f, roof);
  Color window = c(1.0f, 0.9f, 0.5f, 0.8f);
  for (float x : {-18.0f, -15.0f, 14.5f, 17.5f})
    for (float y : {-6.0f, -9.0f}) decor(root, SpriteShape::Rectangle, {x, y}, {1.2f, 1.5f}, window, kOrderFrontDecor);
  for (float x : {-8.0f, -4.5f, 4.5f, 8.0f})
    decor(root, SpriteShape::Rectangle, {x, -9.5f}, {1.2f, 1.5f}, window, kOrderFrontDecor);
  box(root, kPlatform, {-6.0f, -6.0f}, {1.5f, 2.0f}, {c(0.25f, 0.25f, 0.3f)});
  decor(root, SpriteShape::Rectangle, {6.0f, -4.0f}, {0.2f, 6.0f}, c(0.3f, 0.3f, 0.35f), kOrderBackDecor);
}

// 16: tall cliffs on both sides with lava at their feet, a lava crack in the middle, ledges high
// up the cliffs' inner faces.
void map14(SceneObject& root) {
  Look cliff{c(0.3f, 0.35f, 0.25f), c(0.35f, 0.6f, 0.3f)};
  // The crack between the spawn points ends fights that went on in the middle for a minute.
  ground(root, -12.5f, -1.0f, -7.0f, cliff);
  ground(root, 1.0f, 12.5f, -7.0f, cliff);
  lavaPit(root, -1.0f, 1.0f, -7.0f, cliff);
  // Pits so wide that one knocked towards a cliff drops into the lava before it meets the face:
  // one that hit the face of a narrower pit clung there, and the computer fighter walked in after it.
  lavaPit(root, -19.0f, -12.5f, -7.0f, cliff);
  lavaPit(root, 12.5f, 19.0f, -7.0f, cliff);
  ground(root, -21.0f, -19.0f, 8.0f, cliff);
  ground(root, 19.0f, 21.0f, 8.0f, cliff);
  // Narrow ledges out of reach from the pits: under a low ledge as wide as the pit a fighter
  // hung, pinned by its own arm.
  slab(root, kPlatform, -19.0f, -17.0f, 2.5f, 0.6f, cliff);
  slab(root, kPlatform, 17.0f, 19.0f, 2.5f, 0.6f, cliff);
  slab(root, kPlatform, -3.0f, 3.0f, 4.0f, 0.6f, cliff);
}

// 17: a cave: rock floor with lava vents near its ends and in its middle, a ceiling of hanging
// stalactites.
void map18(SceneObject& root) {
  Color rock = c(0.3f, 0.2f, 0.22f);
  Look floor{c(0.32f, 0.22f, 0.24f), c(0.45f, 0.32f, 0.32f)};
  // The middle vent ends fights that went back and forth for a minute on a floor with nothing
  // between the fighters.
  ground(root, -14.0f, -1.0f, -7.0f, floor);
  ground(root, 1.0f, 14.0f, -7.0f, floor);
  lavaPit(root, -1.0f, 1.0f, -7.0f, floor);
  lavaPit(root, -21.0f, -14.0f, -7.0f, floor);
  lavaPit(root, 14.0f, 21.0f, -7.0f, floor);
  box(root, kWall, {0.0f, 12.0f}, {41.0f, 4.0f}, {rock});
  for (float x : {-15.0f, -8.0f, 6.0f, 13.0f})
    polygon(root, kWall, {{x - 1.5f, 10.0f}, {x + 1.5f, 10.0f}, {x, 5.5f}}, rock);
  slab(root, kPlatform, -21.0f, -16.0f, 1.0f, 0.8f, {rock});
  slab(root, kPlatform, 16.0f, 21.0f, 1.0f, 0.8f, {rock});
}

// 18: sky islands: two big islands split by a narrow gap and three small ones above.
void map19(SceneObject& root) {
  Look turf{c(0.5f, 0.4f, 0.5f), c(0.45f, 0.75f, 0.45f)};
  Color rock = c(0.45f, 0.35f, 0.5f);
  // A gap a fighter strides over: over a wider one the computer fighter leapt at its enemy and fell.
  island(root, -12.0f, -1.0f, -7.0f, turf, rock);
  island(root, 1.0f, 12.0f, -7.0f, turf, rock);
  island(root, -19.0f, -14.0f, -1.0f, turf, rock);
  island(root, 14.0f, 19.0f, -1.0f, turf, rock);
  // Small and high: on a wider, lower one over the gap a fighter lost sight of its enemy below and
  // waited.
  island(root, -2.0f, 2.0f, 2.0f, turf, rock);
}

// 19: a canyon: a deep floor between high plateaus with a lava crack in its middle and along the
// feet of its walls, a ledge on each wall.
void map20(SceneObject& root) {
  Look sand{c(0.55f, 0.35f, 0.3f), c(0.75f, 0.5f, 0.4f)};
  // Lava also runs along the walls' feet, where a fighter knocked outwards lands; the floor is wide
  // enough that the fighters start 5 m from both.
  ground(root, -11.5f, -1.0f, -8.0f, sand);
  ground(root, 1.0f, 11.5f, -8.0f, sand);
  lavaPit(root, -1.0f, 1.0f, -8.0f, sand);
  lavaPit(root, -14.0f, -11.5f, -8.0f, sand);
  lavaPit(root, 11.5f, 14.0f, -8.0f, sand);
  ground(root, -21.0f, -14.0f, -1.0f, sand);
  ground(root, 14.0f, 21.0f, -1.0f, sand);
  slab(root, kPlatform, -14.0f, -12.0f, -4.5f, 0.6f, sand);
  slab(root, kPlatform, 12.0f, 14.0f, -4.5f, 0.6f, sand);
  for (float x : {-6.25f, 6.25f})
    decor(root, SpriteShape::Rectangle, {x, -9.5f}, {9.5f, 0.2f}, c(0.45f, 0.28f, 0.25f), kOrderFrontDecor);
}

// 20: a volcano with a glowing crater between two plains, lava flows beyond them.
void map21(SceneObject& root) {
  Color ash = c(0.28f, 0.2f, 0.22f);
  groundWithSidePits(root, -8.0f, {c(0.3f, 0.22f, 0.22f), c(0.42f, 0.3f, 0.28f)});
  polygon(root, settings::kSlopeObject, {{-3.5f, -8.0f}, {3.5f, -8.0f}, {1.6f, -3.5f}, {-1.6f, -3.5f}}, ash);
  // The crater glows but holds its lava down inside: what kills are the flows at the cone's feet.
  decor(root, SpriteShape::Rectangle, {0.0f, -3.6f}, {3.0f, 0.25f}, c(1.0f, 0.45f, 0.1f), kOrderFrontDecor);
  slab(root, kPlatform, -17.0f, -12.0f, -1.0f, 0.6f, {ash});
  slab(root, kPlatform, 12.0f, 17.0f, -1.0f, 0.6f, {ash});
  decor(root, SpriteShape::Circle, {0.0f, -1.0f}, {3.0f, 2.0f}, c(0.5f, 0.45f, 0.45f, 0.5f), kOrderBackDecor);
}

// 22: a lava lake under the full moon: only stone islands stand out of it.
void map22(SceneObject& root) {
  Look stone{c(0.2f, 0.25f, 0.3f), c(0.35f, 0.42f, 0.45f)};
  ground(root, -21.0f, 21.0f, -11.0f, stone);
  lava(root, {0.0f, -10.0f}, {41.0f, 2.0f});
  slab(root, kPlatform, -13.0f, -6.5f, -6.0f, 5.0f, stone);
  slab(root, kPlatform, -5.0f, 5.0f, -4.5f, 6.5f, stone);
  slab(root, kPlatform, 6.5f, 13.0f, -6.0f, 5.0f, stone);
  slab(root, kPlatform, -19.0f, -15.0f, -2.0f, 0.6f, stone);
  slab(root, kPlatform, 15.0f, 19.0f, -2.0f, 0.6f, stone);
  // No slab over the middle island: a fighter on one lost sight of its enemy below and waited.
}

// 23: two beams tilted towards each other above a teal floor with a lava pit between them.
void map23(SceneObject& root) {
  Look floor{c(0.2f, 0.35f, 0.4f), c(0.3f, 0.6f, 0.6f)};
  Look beam{c(0.45f, 0.3f, 0.6f), c(0.65f, 0.5f, 0.8f)};
  ground(root, -21.0f, -1.0f, -7.0f, floor);
  ground(root, 1.0f, 21.0f, -7.0f, floor);
  lavaPit(root, -1.0f, 1.0f, -7.0f, floor);
  box(root, kPlatform, {-8.0f, 0.0f}, {10.0f, 0.6f}, beam, -15.0f);
  box(root, kPlatform, {8.0f, 0.0f}, {10.0f, 0.6f}, beam, 15.0f);
  slab(root, kPlatform, -2.0f, 2.0f, 6.0f, 0.6f, beam);
}

// 24: dunes: a rolling sand floor with a tar pit in its lowest hollow, an oasis palm.
void map24(SceneObject& root) {
  Color sand = c(0.85f, 0.75f, 0.5f);
  const float xs[] = {-21.0f, -14.0f, -8.0f, -3.0f, 3.0f, 8.0f, 14.0f, 21.0f};
  const float ys[] = {-5.0f, -7.5f, -6.5f, -8.0f, -8.0f, -6.5f, -7.5f, -5.0f};
  for (int i = 0; i + 1 < 8; ++i)
    if (i != 3) ramp(root, xs[i], ys[i], xs[i + 1], ys[i + 1], sand);
  // The lowest hollow holds a tar pit.
  ground(root, -3.0f, -1.5f, -8.0f, {sand});
  ground(root, 1.5f, 3.0f, -8.0f, {sand});
  lavaPit(root, -1.5f, 1.5f, -8.0f, {sand});
  slab(root, kPlatform, -3.0f, 3.0f, 0.0f, 0.5f, {c(0.7f, 0.55f, 0.35f)});
  decor(root, SpriteShape::Rectangle, {16.0f, -3.5f}, {0.5f, 7.0f}, c(0.5f, 0.35f, 0.2f), kOrderBackDecor, -6.0f);
  decor(root, SpriteShape::Capsule, {16.5f, 0.2f}, {5.0f, 1.0f}, c(0.2f, 0.6f, 0.25f), kOrderBackDecor, 15.0f);
  decor(root, SpriteShape::Capsule, {15.5f, 0.0f}, {5.0f, 1.0f}, c(0.2f, 0.55f, 0.25f), kOrderBackDecor, -25.0f);
}

// 25: a moon crater: grey rims around a sunken floor with a molten core, small craters drawn on.
void map25(SceneObject& root) {
  Look dust{c(0.55f, 0.55f, 0.6f), c(0.7f, 0.7f, 0.75f)};
  Color rim = c(0.5f, 0.5f, 0.56f);
  ground(root, -21.0f, -8.0f, -6.0f, dust);
  ground(root, 8.0f, 21.0f, -6.0f, dust);
  ground(root, -5.0f, -1.5f, -9.0f, dust);
  ground(root, 1.5f, 5.0f, -9.0f, dust);
  lavaPit(root, -1.5f, 1.5f, -9.0f, dust);
  ramp(root, -8.0f, -6.0f, -5.0f, -9.0f, rim);
  ramp(root, 5.0f, -9.0f, 8.0f, -6.0f, rim);
  for (float x : {-15.0f, -10.0f, 13.0f})
    decor(root, SpriteShape::Circle, {x, -8.5f}, {1.8f, 0.8f}, c(0.42f, 0.42f, 0.48f), kOrderFrontDecor);
  // High over the core: under a lower slab a fighter hung, pinned by its own arm.
  slab(root, kPlatform, -2.5f, 2.5f, 2.0f, 0.5f, dust);
}

// 26: ice: a frozen floor broken by a hot spring, ice blocks and tilted floes.
void map26(SceneObject& root) {
  Look ice{c(0.7f, 0.85f, 0.95f), c(0.95f, 0.98f, 1.0f)};
  Look block{c(0.55f, 0.75f, 0.9f), c(0.85f, 0.93f, 1.0f)};
  ground(root, -21.0f, -1.0f, -7.0f, ice);
  ground(root, 1.0f, 21.0f, -7.0f, ice);
  lavaPit(root, -1.0f, 1.0f, -7.0f, ice);
  box(root, kPlatform, {-15.0f, -5.75f}, {2.5f, 2.5f}, block);
  // One block a side: a second one stacked under the floe left a gap that a fighter wedged into.
  box(root, kPlatform, {15.0f, -5.75f}, {2.5f, 2.5f}, block);
  box(root, kPlatform, {-11.0f, 0.0f}, {6.0f, 0.6f}, block, 8.0f);
  box(root, kPlatform, {11.0f, 0.0f}, {6.0f, 0.6f}, block, -8.0f);
  slab(root, kPlatform, -2.5f, 2.5f, 4.5f, 0.6f, block);
}

// 27: a colosseum: two stone arches and a fire pit in the middle.
void map27(SceneObject& root) {
  Look stone{c(0.75f, 0.68f, 0.55f), c(0.88f, 0.8f, 0.65f)};
  Look sand{c(0.6f, 0.5f, 0.38f), c(0.8f, 0.7f, 0.5f)};
  ground(root, -21.0f, -1.0f, -7.0f, sand);
  ground(root, 1.0f, 21.0f, -7.0f, sand);
  lavaPit(root, -1.0f, 1.0f, -7.0f, sand);
  for (float side : {-1.0f, 1.0f}) {
    box(root, kWall, {side * 13.0f, -4.0f}, {1.2f, 6.0f}, stone);
    box(root, kWall, {side * 18.0f, -4.0f}, {1.2f, 6.0f}, stone);
    slab(root, kPlatform, side > 0 ? 12.0f : -19.0f, side > 0 ? 19.0f : -12.0f, 0.0f, 1.0f, stone);
  }
  slab(root, kPlatform, -4.0f, 4.0f, 4.0f, 0.6f, stone);
}

const MapBuilder kBuilders[] = {
    {14, map15}, {15, map6},  {16, map14}, {17, map18}, {18, map19}, {19, map20}, {20, map21},
    {22, map22}, {23, map23}, {24, map24}, {25, map25}, {26, map26}, {27, map27},
};

}  // namespace

std::span<const MapBuilder> mapBuilders14To27() { return kBuilders; }

}  // namespace scenes::maps
