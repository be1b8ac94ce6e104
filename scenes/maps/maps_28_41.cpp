// Maps 28 to 41: a closed hall and a cage (maps without limits are closed all round, lava pits
// inside them are the way to lose), a
// ziggurat, a graveyard, a skyscraper, a toxic swamp, a walled trench, a moon temple, a factory
// over lava, neon zigzags, a deep well, a closed lava pit, stepping stones and an archipelago.
// The main ground's top is at -7 m unless a map says otherwise; spawn heights in map_info.cpp
// follow these shapes.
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

// Side walls from below the view to `top`, just inside its edges.
void sideWalls(SceneObject& root, float top, const Look& look) {
  float bottom = settings::kViewBottom - 0.5f, h = top - bottom;
  box(root, kWall, {-20.75f, bottom + h * 0.5f}, {1.5f, h}, look);
  box(root, kWall, {20.75f, bottom + h * 0.5f}, {1.5f, h}, look);
}

// Walls and a ceiling: nothing can leave a map that has no limits.
void closedBox(SceneObject& root, float ceilingBottom, const Look& look) {
  sideWalls(root, settings::kViewTop, look);
  float h = settings::kViewTop - ceilingBottom;
  box(root, kWall, {0.0f, ceilingBottom + h * 0.5f}, {40.0f, h}, look);
}

// 28: a closed hall with lava pits along its walls and platforms climbing towards the roof. The
// pits reach well in from the walls: a fight in the middle of the hall reaches them.
void map28(SceneObject& root) {
  Look hall{c(0.2f, 0.25f, 0.45f), c(0.85f, 0.85f, 0.95f)};
  ground(root, -13.5f, 13.5f, -8.0f, hall);
  lavaPit(root, -20.0f, -13.5f, -8.0f, hall);
  lavaPit(root, 13.5f, 20.0f, -8.0f, hall);
  closedBox(root, 13.0f, {c(0.25f, 0.32f, 0.55f)});
  slab(root, kPlatform, -17.0f, -10.0f, -2.0f, 0.6f, hall);
  // High and narrow: under a lower, wider one fighters waited above each other.
  slab(root, kPlatform, -2.5f, 2.5f, 5.0f, 0.6f, hall);
  slab(root, kPlatform, 10.0f, 17.0f, 7.0f, 0.6f, hall);
}

// 29: a cage: bars all round, lava pits along its sides, a raised block in the middle, two perches.
void map29(SceneObject& root) {
  Look iron{c(0.3f, 0.22f, 0.25f), c(0.5f, 0.38f, 0.4f)};
  // The pits reach 7 m in from the bars: with narrower ones the fights in the middle seldom reached
  // them and dragged on.
  ground(root, -13.0f, 13.0f, -7.0f, iron);
  lavaPit(root, -20.0f, -13.0f, -7.0f, iron);
  lavaPit(root, 13.0f, 20.0f, -7.0f, iron);
  closedBox(root, 10.0f, {c(0.25f, 0.18f, 0.2f)});
  // Low enough that the fighters see each other over it (a taller one hid them, and a computer
  // fighter that sees nobody and has no reason to move stood still).
  box(root, kPlatform, {0.0f, -6.0f}, {3.0f, 2.0f}, iron);
  slab(root, kPlatform, -15.0f, -9.0f, 2.0f, 0.6f, iron);
  slab(root, kPlatform, 9.0f, 15.0f, 2.0f, 0.6f, iron);
  for (float x = -18.0f; x <= 18.0f; x += 3.0f)
    decor(root, SpriteShape::Rectangle, {x, 1.5f}, {0.15f, 17.0f}, c(0.2f, 0.15f, 0.17f, 0.6f), kOrderBackDecor);
}

// 30: a ziggurat: wide stone steps up to a small top, on a mesa whose edges are the way to lose.
void map31(SceneObject& root) {
  Look brick{c(0.5f, 0.38f, 0.3f), c(0.7f, 0.55f, 0.42f)};
  // The mesa ends 2 m beyond the lowest step: with ground to the edges of the view the fights on
  // the steps seldom reached an edge and dragged on.
  ground(root, -16.0f, 16.0f, -8.0f, brick);
  float half = 14.0f;
  for (float top = -7.0f; top <= -3.0f; top += 1.0f, half -= 3.0f) slab(root, kPlatform, -half, half, top, 1.0f, brick);
  decor(root, SpriteShape::Rectangle, {0.0f, -2.0f}, {1.2f, 2.0f}, c(0.2f, 0.15f, 0.12f), kOrderBackDecor);
}

// 31: a graveyard under the full moon: a mound, tombstones, a bare tree, an open grave of fire in
// the middle and a second one among the tombstones on the right.
void map30(SceneObject& root) {
  Look earth{c(0.2f, 0.22f, 0.3f), c(0.25f, 0.35f, 0.3f)};
  Look tomb{c(0.55f, 0.58f, 0.62f)};
  ground(root, -21.0f, -1.0f, -7.0f, earth);
  ground(root, 1.0f, 14.0f, -7.0f, earth);
  ground(root, 17.0f, 21.0f, -7.0f, earth);
  lavaPit(root, -1.0f, 1.0f, -7.0f, earth);
  lavaPit(root, 14.0f, 17.0f, -7.0f, earth);
  polygon(root, settings::kSlopeObject, {{-21.0f, -7.0f}, {-12.0f, -7.0f}, {-15.0f, -5.0f}, {-21.0f, -5.0f}},
          c(0.2f, 0.22f, 0.3f));
  for (float x : {-18.0f, 12.0f, 19.0f}) box(root, kPlatform, {x, x < 0.0f ? -4.25f : -6.25f}, {1.0f, 1.5f}, tomb);
  decor(root, SpriteShape::Rectangle, {0.0f, -3.5f}, {0.6f, 7.0f}, c(0.12f, 0.1f, 0.12f), kOrderBackDecor);
  decor(root, SpriteShape::Rectangle, {1.5f, -1.0f}, {3.5f, 0.3f}, c(0.12f, 0.1f, 0.12f), kOrderBackDecor, 30.0f);
  decor(root, SpriteShape::Rectangle, {-1.3f, 0.0f}, {3.0f, 0.3f}, c(0.12f, 0.1f, 0.12f), kOrderBackDecor, -35.0f);
  slab(root, kPlatform, -8.0f, -2.0f, 1.0f, 0.5f, {c(0.3f, 0.25f, 0.2f)});
  slab(root, kPlatform, 4.0f, 10.0f, 3.0f, 0.5f, {c(0.3f, 0.25f, 0.2f)});
}

// 32: a skyscraper: floors stacked up to the top of the view, alternating sides, over a street
// with a molten shaft.
void map32(SceneObject& root) {
  Look steel{c(0.4f, 0.5f, 0.65f), c(0.7f, 0.8f, 0.9f)};
  Look street{c(0.35f, 0.4f, 0.45f), c(0.5f, 0.55f, 0.6f)};
  ground(root, -21.0f, -1.0f, -7.0f, street);
  ground(root, 1.0f, 21.0f, -7.0f, street);
  lavaPit(root, -1.0f, 1.0f, -7.0f, street);
  decor(root, SpriteShape::Rectangle, {0.0f, 3.0f}, {16.0f, 20.0f}, c(0.6f, 0.7f, 0.85f, 0.35f), kOrderBackDecor);
  slab(root, kPlatform, -12.0f, -4.0f, -1.5f, 0.5f, steel);
  slab(root, kPlatform, 4.0f, 12.0f, 2.5f, 0.5f, steel);
  slab(root, kPlatform, -10.0f, -3.0f, 6.5f, 0.5f, steel);
  slab(root, kPlatform, 2.0f, 8.0f, 10.5f, 0.5f, steel);
}

// 33: a swamp under the full moon: a mossy bank between toxic pools, a narrow deep one in its
// middle, logs over them. The middle pool lies low enough that a fighter walking over it clears it.
void map33(SceneObject& root) {
  Look bank{c(0.15f, 0.3f, 0.2f), c(0.2f, 0.5f, 0.25f)};
  Color toxic = c(0.45f, 0.9f, 0.2f);
  ground(root, -21.0f, -18.0f, -7.0f, bank);
  ground(root, -15.0f, -1.0f, -7.0f, bank);
  ground(root, 1.0f, 15.0f, -7.0f, bank);
  ground(root, 18.0f, 21.0f, -7.0f, bank);
  ground(root, -1.0f, 1.0f, -11.0f, bank);
  toxicPool(root, {0.0f, -10.3f}, {2.0f, 1.4f}, toxic);
  for (float x : {-16.5f, 16.5f}) {
    constexpr float w = 3.0f;
    ground(root, x - w * 0.5f, x + w * 0.5f, -9.0f, bank);
    toxicPool(root, {x, -8.3f}, {w, 1.4f}, toxic);
  }
  Look log{c(0.4f, 0.28f, 0.15f), c(0.5f, 0.36f, 0.2f)};
  slab(root, kPlatform, -20.0f, -15.0f, -2.0f, 0.6f, log);
  slab(root, kPlatform, 15.0f, 20.0f, -2.0f, 0.6f, log);
  // Short and high: on a wider, lower one a fighter stood over the middle pool, out of reach.
  slab(root, kPlatform, -2.0f, 2.0f, 3.0f, 0.6f, log);
}

// 34: a walled trench: the floor runs wall to wall (no bottom limit), a lava trench in the middle
// and lava pits along the walls, where a fighter knocked away from the middle ends.
void map34(SceneObject& root) {
  Look rock{c(0.35f, 0.5f, 0.65f), c(0.5f, 0.75f, 0.85f)};
  // A trench a little wider than a stride: a wider one made the computer fighters leap it and
  // fall in.
  ground(root, -15.0f, -1.5f, -7.0f, rock);
  ground(root, 1.5f, 15.0f, -7.0f, rock);
  lavaPit(root, -1.5f, 1.5f, -7.0f, rock);
  lavaPit(root, -20.0f, -15.0f, -7.0f, rock);
  lavaPit(root, 15.0f, 20.0f, -7.0f, rock);
  sideWalls(root, 9.0f, {c(0.3f, 0.42f, 0.55f)});
  slab(root, kPlatform, -14.0f, -8.0f, 0.0f, 0.6f, rock);
  slab(root, kPlatform, 8.0f, 14.0f, 0.0f, 0.6f, rock);
}

// 35: a moon temple: a roof on pillars over the middle, a pediment on top, fire pits beyond it.
void map35(SceneObject& root) {
  Look marble{c(0.75f, 0.78f, 0.88f), c(0.9f, 0.92f, 1.0f)};
  // The fire pits begin 5 m beyond the spawn points: a metre further out, fewer fights reached them.
  groundWithSidePits(root, -7.0f, {c(0.3f, 0.35f, 0.55f), c(0.45f, 0.5f, 0.75f)}, 13.0f);
  slab(root, kPlatform, -7.5f, 7.5f, -6.0f, 1.0f, marble);
  // The pillars stand behind the fight: solid ones between the spawn points hid the fighters from
  // each other and penned them in.
  for (float x : {-6.5f, -2.5f, 2.5f, 6.5f})
    decor(root, SpriteShape::Rectangle, {x, -2.0f}, {0.8f, 8.0f}, c(0.65f, 0.68f, 0.8f), kOrderBackDecor);
  slab(root, kPlatform, -8.0f, 8.0f, 2.8f, 0.8f, marble);
  polygon(root, settings::kSlopeObject, {{-8.0f, 2.8f}, {8.0f, 2.8f}, {0.0f, 5.5f}}, c(0.8f, 0.82f, 0.92f));
}

// 36: a factory at night: a lava pit under a catwalk, chimneys behind.
void map36(SceneObject& root) {
  Look metal{c(0.22f, 0.24f, 0.28f), c(0.9f, 0.7f, 0.1f)};
  // The pit is narrow enough to leap and the catwalk high enough that a leap over the pit does not
  // hit it and drop the jumper in.
  ground(root, -21.0f, -2.0f, -7.0f, metal);
  ground(root, 2.0f, 21.0f, -7.0f, metal);
  ground(root, -2.0f, 2.0f, -11.0f, metal);
  lava(root, {0.0f, -10.25f}, {4.0f, 1.5f});
  slab(root, kPlatform, -5.0f, 5.0f, 4.0f, 0.4f, {c(0.35f, 0.38f, 0.42f)});
  for (float x : {-15.0f, 12.0f}) {
    decor(root, SpriteShape::Rectangle, {x, 0.0f}, {2.5f, 14.0f}, c(0.15f, 0.16f, 0.2f), kOrderBackDecor);
    decor(root, SpriteShape::Rectangle, {x, 6.5f}, {2.8f, 0.5f}, c(0.8f, 0.2f, 0.1f), kOrderBackDecor);
  }
  box(root, kPlatform, {17.0f, -5.5f}, {3.0f, 3.0f}, metal);
}

// 37: neon zigzags: thin glowing bars tilted in turn above a dark floor with a glowing pit.
void map37(SceneObject& root) {
  Look dark{c(0.05f, 0.05f, 0.2f), c(0.1f, 1.0f, 0.4f)};
  Look neon{c(0.1f, 0.95f, 0.45f)};
  ground(root, -21.0f, -1.0f, -7.0f, dark);
  ground(root, 1.0f, 21.0f, -7.0f, dark);
  lavaPit(root, -1.0f, 1.0f, -7.0f, dark);
  box(root, kPlatform, {-15.0f, -1.0f}, {7.0f, 0.4f}, neon, 12.0f);
  box(root, kPlatform, {-6.0f, 2.5f}, {7.0f, 0.4f}, neon, -12.0f);
  box(root, kPlatform, {6.0f, 2.5f}, {7.0f, 0.4f}, neon, 12.0f);
  box(root, kPlatform, {15.0f, -1.0f}, {7.0f, 0.4f}, neon, -12.0f);
  box(root, kPlatform, {0.0f, 7.0f}, {5.0f, 0.4f}, {c(0.9f, 0.2f, 0.9f)});
}

// 38: a deep well: high walls with ledges climbing them; the floor closes the bottom, wide lava
// pits lie along the walls, near enough to the middle that a fight there reaches them.
void map38(SceneObject& root) {
  Look brick{c(0.35f, 0.15f, 0.15f), c(0.55f, 0.3f, 0.28f)};
  ground(root, -12.0f, 12.0f, -9.0f, brick);
  lavaPit(root, -20.0f, -12.0f, -9.0f, brick);
  lavaPit(root, 12.0f, 20.0f, -9.0f, brick);
  sideWalls(root, settings::kViewTop, {c(0.3f, 0.12f, 0.12f)});
  // High enough that a fighter knocked into the pit below does not hang under it against the wall,
  // pinned by its own arms, as one did a metre lower.
  slab(root, kPlatform, -20.0f, -15.0f, -2.0f, 0.6f, brick);
  slab(root, kPlatform, 15.0f, 20.0f, 1.0f, 0.6f, brick);
  slab(root, kPlatform, -20.0f, -15.0f, 5.0f, 0.6f, brick);
  slab(root, kPlatform, 15.0f, 20.0f, 9.0f, 0.6f, brick);
  slab(root, kPlatform, -3.0f, 3.0f, 2.0f, 0.6f, brick);
}

// 39: a closed lava pit: banks on both sides of a lava floor, an island over it, ledges high up by
// the walls.
void map39(SceneObject& root) {
  Look rock{c(0.35f, 0.4f, 0.5f), c(0.7f, 0.75f, 0.85f)};
  ground(root, -20.0f, -8.0f, -7.0f, rock);
  ground(root, 8.0f, 20.0f, -7.0f, rock);
  ground(root, -8.0f, 8.0f, -11.0f, rock);
  lava(root, {0.0f, -10.25f}, {16.0f, 1.5f});
  closedBox(root, 12.0f, {c(0.3f, 0.35f, 0.45f)});
  slab(root, kPlatform, -6.0f, 6.0f, -4.0f, 0.8f, rock);
  // Short side ledges near the walls, clear of the spawn points: under longer ones a fighter hung
  // at their outer ends, and over the spawn points fighters waited on them.
  slab(root, kPlatform, -19.5f, -16.5f, 2.0f, 0.6f, rock);
  slab(root, kPlatform, 16.5f, 19.5f, 2.0f, 0.6f, rock);
}

// 40: stepping stones over a chasm, at varied heights, around one wide stone in the middle.
void map40(SceneObject& root) {
  Look stone{c(0.4f, 0.5f, 0.6f), c(0.6f, 0.85f, 0.95f)};
  struct Stone { float x, top; };
  // The gaps are wider than a fighter's stride: over narrower ones fighters stood astride and
  // nobody ever fell. The gap beside the middle stone is the widest: a fight there ends.
  for (Stone s : {Stone{-19.5f, -4.0f}, Stone{-15.0f, -5.5f}, Stone{-12.0f, -7.0f}, Stone{12.0f, -7.0f},
                  Stone{15.0f, -5.5f}, Stone{19.5f, -4.0f}})
    ground(root, s.x - 1.5f, s.x + 1.5f, s.top, stone);
  // The middle: one wide stone with a hump, where the fight goes on until someone is knocked off.
  ground(root, -4.5f, 4.5f, -7.0f, stone);
  polygon(root, settings::kSlopeObject, {{-2.5f, -7.0f}, {2.5f, -7.0f}, {1.0f, -6.0f}, {-1.0f, -6.0f}}, stone.fill);
}

// 41: an archipelago under the full moon: one big island and floating rocks far out.
void map41(SceneObject& root) {
  Look turf{c(0.35f, 0.25f, 0.4f), c(0.3f, 0.75f, 0.85f)};
  Color rock = c(0.3f, 0.2f, 0.35f);
  // The big island is small enough that a fight on it reaches its shores.
  slab(root, settings::kGroundObject, -11.0f, 11.0f, -7.0f, 1.5f, turf);
  decorPolygon(root, {{-10.5f, -8.5f}, {10.5f, -8.5f}, {5.5f, -11.8f}, {-5.5f, -11.8f}}, rock, kOrderBackDecor);
  for (float x : {-17.0f, 17.0f}) {
    slab(root, kPlatform, x - 2.5f, x + 2.5f, -2.0f, 0.8f, turf);
    decorPolygon(root, {{x - 2.3f, -2.8f}, {x + 2.3f, -2.8f}, {x, -5.0f}}, rock, kOrderBackDecor);
  }
  slab(root, kPlatform, -3.0f, 3.0f, 3.0f, 0.8f, turf);
  decorPolygon(root, {{-2.8f, 2.2f}, {2.8f, 2.2f}, {0.0f, 0.2f}}, rock, kOrderBackDecor);
}

const MapBuilder kBuilders[] = {
    {28, map28}, {29, map29}, {30, map31}, {31, map30}, {32, map32}, {33, map33}, {34, map34},
    {35, map35}, {36, map36}, {37, map37}, {38, map38}, {39, map39}, {40, map40}, {41, map41},
};

}  // namespace

std::span<const MapBuilder> mapBuilders28To41() { return kBuilders; }

}  // namespace scenes::maps
