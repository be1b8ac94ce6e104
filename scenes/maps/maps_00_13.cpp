// Maps 0 to 13: plains, cliffs, hills, a valley, tiers, pillars, a bridge, forest steps, a walled
// arena, a ramp park, a tower, lava sides, mushrooms and a bowl. The main ground's top is at
// -7 m unless a map says otherwise; spawn heights in map_info.cpp follow these shapes.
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

// 0: a flat plain between deep lava pits that run out to its ends, a lava crack in its middle
// under a platform, under a dusky brown sky.
void map1(SceneObject& root) {
  Look earth{c(0.35f, 0.25f, 0.22f), c(0.55f, 0.4f, 0.33f)};
  // The crack ends level-2 fights that went to and fro across the bare plain for a minute or more.
  crackedGroundOverPools(root, -7.0f, -12.0f, earth);
  slab(root, kPlatform, -4.0f, 4.0f, 0.0f, 0.6f, {c(0.45f, 0.32f, 0.28f), c(0.62f, 0.45f, 0.38f)});
  decor(root, SpriteShape::Circle, {-12.0f, 6.0f}, {3.0f, 3.0f}, c(0.9f, 0.55f, 0.45f, 0.5f), kOrderBackDecor);
}

// 1: two cliffs with a pit between them and a small stepping platform that rises and sinks over it,
// ledges over the cliffs, lava beyond them.
void map2(SceneObject& root) {
  Look grass{c(0.42f, 0.36f, 0.3f), c(0.3f, 0.65f, 0.3f)};
  // Lava pits run from beyond the spawn points to the map's ends: on two long flat cliffs a fight
  // went to and fro for minutes.
  ground(root, -14.0f, -2.0f, -7.0f, grass);
  ground(root, 2.0f, 14.0f, -7.0f, grass);
  lavaPit(root, -21.0f, -14.0f, -7.0f, grass);
  lavaPit(root, 14.0f, 21.0f, -7.0f, grass);
  core::props::MovingPlatformDef lift{{3.0f, 0.5f}, c(0.5f, 0.42f, 0.35f), c(0.3f, 0.65f, 0.3f),
                                      {0.0f, 1.5f}, 150, {0.0f, -1.5f}, 150, 100};
  core::props::addMovingPlatform(root, {0.0f, -3.25f}, lift);
  // The ledges stand over the cliffs, not the pits: against a ledge's end over the lava, a computer
  // fighter walking away from the lava was held and waited there.
  slab(root, kPlatform, -14.0f, -9.0f, 0.5f, 0.5f, {c(0.5f, 0.42f, 0.35f), c(0.3f, 0.65f, 0.3f)});
  slab(root, kPlatform, 9.0f, 14.0f, 0.5f, 0.5f, {c(0.5f, 0.42f, 0.35f), c(0.3f, 0.65f, 0.3f)});
}

// 2: a grassy hill in the middle of a meadow, two side platforms over lava pits out to its ends.
void map3(SceneObject& root) {
  Color soil = c(0.33f, 0.5f, 0.25f);
  groundWithSidePits(root, -8.0f, {c(0.3f, 0.45f, 0.22f), c(0.4f, 0.7f, 0.3f)});
  polygon(root, settings::kSlopeObject, {{-8.5f, -8.0f}, {8.5f, -8.0f}, {5.0f, -6.0f}, {-5.0f, -6.0f}}, soil);
  // The side platforms run out to the map's ends, for the same reason as on map 1.
  slab(root, kPlatform, -21.0f, -11.0f, -2.0f, 0.6f, {c(0.45f, 0.35f, 0.25f), c(0.4f, 0.7f, 0.3f)});
  slab(root, kPlatform, 11.0f, 21.0f, -2.0f, 0.6f, {c(0.45f, 0.35f, 0.25f), c(0.4f, 0.7f, 0.3f)});
  decor(root, SpriteShape::Circle, {0.0f, -5.0f}, {1.6f, 1.6f}, c(0.95f, 0.85f, 0.3f), kOrderFrontDecor);
}

// 3: a valley: straight slopes down to a flat floor with a lava pit in its middle, a platform over
// each slope.
void map4(SceneObject& root) {
  Color rock = c(0.3f, 0.42f, 0.3f);
  ramp(root, -21.0f, -2.0f, -10.5f, -8.0f, rock);
  ramp(root, 10.5f, -8.0f, 21.0f, -2.0f, rock);
  Look floor{c(0.28f, 0.38f, 0.28f), c(0.45f, 0.65f, 0.35f)};
  ground(root, -10.5f, -2.0f, -8.0f, floor);
  ground(root, 2.0f, 10.5f, -8.0f, floor);
  lavaPit(root, -2.0f, 2.0f, -8.0f, floor);
  slab(root, kPlatform, -17.0f, -12.0f, 4.0f, 0.6f, {c(0.4f, 0.4f, 0.4f), c(0.45f, 0.65f, 0.35f)});
  slab(root, kPlatform, 12.0f, 17.0f, 4.0f, 0.6f, {c(0.4f, 0.4f, 0.4f), c(0.45f, 0.65f, 0.35f)});
}

// 4: tiers: two platforms at head height and one above them that slides from side to side, a
// lava pit in the floor between them.
void map5(SceneObject& root) {
  Look stone{c(0.45f, 0.45f, 0.5f), c(0.35f, 0.65f, 0.35f)};
  Look plank{c(0.55f, 0.4f, 0.25f), c(0.7f, 0.55f, 0.35f)};
  ground(root, -21.0f, -1.0f, -7.0f, stone);
  ground(root, 1.0f, 21.0f, -7.0f, stone);
  lavaPit(root, -1.0f, 1.0f, -7.0f, stone);
  // Beside the spawn points, not over them: a fighter on a platform above its enemy lost sight
  // of it and waited there.
  slab(root, kPlatform, -17.0f, -11.0f, -1.0f, 0.6f, plank);
  slab(root, kPlatform, 11.0f, 17.0f, -1.0f, 0.6f, plank);
  // From 3 m left of the middle to 3 m right and back.
  core::props::MovingPlatformDef ferry{{8.0f, 0.6f}, plank.fill, plank.top, {2.0f, 0.0f}, 150, {-2.0f, 0.0f}, 150, 60};
  core::props::addMovingPlatform(root, {-3.0f, 4.7f}, ferry);
}

// 5: pillars of grey stone standing near the ends of a violet-lit floor, a lava pit between them
// under a floating slab.
void map16(SceneObject& root) {
  Look marble{c(0.55f, 0.55f, 0.62f), c(0.75f, 0.75f, 0.82f)};
  ground(root, -21.0f, -2.0f, -7.0f, marble);
  ground(root, 2.0f, 21.0f, -7.0f, marble);
  lavaPit(root, -2.0f, 2.0f, -7.0f, marble);
  slab(root, kPlatform, -2.0f, 2.0f, -1.4f, 0.6f, marble);
  // The pillars stand 9 m beyond the spawn points: 6 m beyond them, a fighter pushed outwards was
  // held there and the fight dragged on.
  for (float x : {-18.0f, 18.0f}) {
    box(root, kWall, {x, -4.5f}, {2.0f, 5.0f}, {c(0.5f, 0.5f, 0.6f), c(0.7f, 0.7f, 0.8f)});
    slab(root, kPlatform, x - 2.0f, x + 2.0f, -1.4f, 0.6f, marble);
  }
  slab(root, kPlatform, -9.0f, -5.0f, 4.0f, 0.5f, marble);
  slab(root, kPlatform, 5.0f, 9.0f, 4.0f, 0.5f, marble);
}

// 6: a long plank bridge between two high cliffs, over a deep gorge; its middle plank is gone.
void map7(SceneObject& root) {
  Look cliff{c(0.45f, 0.38f, 0.32f), c(0.35f, 0.6f, 0.3f)};
  ground(root, -21.0f, -12.0f, -3.0f, cliff);
  ground(root, 12.0f, 21.0f, -3.0f, cliff);
  // The bridge has lost its middle plank.
  for (float side : {-1.0f, 1.0f})
    slab(root, settings::kGroundObject, side > 0 ? 1.5f : -12.0f, side > 0 ? 12.0f : -1.5f, -5.0f, 0.6f,
         {c(0.55f, 0.38f, 0.2f), c(0.68f, 0.5f, 0.3f)});
  for (float x : {-12.0f, -6.0f, -1.6f, 1.6f, 6.0f, 12.0f})
    decor(root, SpriteShape::Rectangle, {x, -4.4f}, {0.25f, 1.2f}, c(0.4f, 0.27f, 0.15f), kOrderFrontDecor);
  for (float x : {-6.75f, 6.75f})
    decor(root, SpriteShape::Rectangle, {x, -3.8f}, {10.5f, 0.08f}, c(0.4f, 0.27f, 0.15f), kOrderFrontDecor);
}

// 7: forest steps: terraces down to a clearing with a fire pit, trees behind.
void map8(SceneObject& root) {
  Look moss{c(0.3f, 0.25f, 0.18f), c(0.25f, 0.55f, 0.2f)};
  ground(root, -10.0f, -1.0f, -7.0f, moss);
  ground(root, 1.0f, 10.0f, -7.0f, moss);
  lavaPit(root, -1.0f, 1.0f, -7.0f, moss);
  ground(root, -14.0f, -10.0f, -5.0f, moss);
  ground(root, 10.0f, 14.0f, -5.0f, moss);
  ground(root, -21.0f, -14.0f, -3.0f, moss);
  ground(root, 14.0f, 21.0f, -3.0f, moss);
  for (float x : {-17.0f, -6.0f, 5.0f, 16.0f}) {
    float base = (x < -14.0f || x > 14.0f) ? -3.0f : -7.0f;
    decor(root, SpriteShape::Rectangle, {x, base + 3.0f}, {0.8f, 6.0f}, c(0.3f, 0.2f, 0.12f), kOrderBackDecor);
    decor(root, SpriteShape::Circle, {x, base + 7.0f}, {5.0f, 4.5f}, c(0.1f, 0.45f, 0.15f), kOrderBackDecor);
  }
}

// 8: a walled arena with ledges high on the walls, deep lava moats at their feet and a lava gutter
// across the middle of its floor.
void map9(SceneObject& root) {
  Look tiles{c(0.35f, 0.3f, 0.55f), c(0.6f, 0.5f, 0.8f)};
  // The gutter ends level-2 fights that went to and fro across the bare floor for minutes.
  // The moats begin 5 m beyond the spawn points, their lava far down.
  crackedGroundOverPools(root, -7.0f, -12.0f, tiles);
  // The walls stand at the far side of the moats, which are wider than a stride.
  box(root, kWall, {-21.25f, 0.0f}, {1.5f, 14.0f}, {c(0.3f, 0.25f, 0.5f)});
  box(root, kWall, {21.25f, 0.0f}, {1.5f, 14.0f}, {c(0.3f, 0.25f, 0.5f)});
  slab(root, kPlatform, -20.5f, -15.0f, 0.0f, 0.6f, tiles);
  slab(root, kPlatform, 15.0f, 20.5f, 0.0f, 0.6f, tiles);
  slab(root, kPlatform, -3.0f, 3.0f, 3.0f, 0.6f, tiles);
}

// 9: a ramp park: two kickers rising outwards to decks at the ends, a rail above a lava gap in the
// middle.
void map10(SceneObject& root) {
  Color concrete = c(0.62f, 0.62f, 0.66f);
  Look floor{c(0.5f, 0.5f, 0.55f), c(0.7f, 0.7f, 0.74f)};
  ground(root, -21.0f, -1.0f, -7.0f, floor);
  ground(root, 1.0f, 21.0f, -7.0f, floor);
  lavaPit(root, -1.0f, 1.0f, -7.0f, floor);
  polygon(root, settings::kSlopeObject, {{-16.0f, -7.0f}, {-10.5f, -7.0f}, {-16.0f, -4.0f}}, concrete);
  polygon(root, settings::kSlopeObject, {{10.5f, -7.0f}, {16.0f, -7.0f}, {16.0f, -4.0f}}, concrete);
  // The rail is high enough that no fighter hangs under it, and the decks beyond the kickers are
  // solid to the floor: a fighter in the hollow under a deck lost sight of its enemy and waited.
  slab(root, kPlatform, -5.0f, 5.0f, 2.0f, 0.3f, {c(0.85f, 0.3f, 0.2f)});
  ground(root, -21.0f, -16.0f, -4.0f, floor);
  ground(root, 16.0f, 21.0f, -4.0f, floor);
}

// 10: a low tower in the middle of the field under a floating roof, with balconies on both sides
// over lava pits that run out to the field's ends.
void map11(SceneObject& root) {
  Look field{c(0.3f, 0.35f, 0.28f), c(0.35f, 0.55f, 0.3f)};
  Look brick{c(0.5f, 0.42f, 0.38f), c(0.62f, 0.55f, 0.5f)};
  // No ground beyond the pits: a computer fighter leapt after an enemy knocked over a ditch.
  groundWithSidePits(root, -7.0f, field);
  // A low tower: the fighters see each other over it, and no overhang holds a jumper under it.
  box(root, kWall, {0.0f, -6.0f}, {3.0f, 2.0f}, brick);
  decor(root, SpriteShape::Rectangle, {0.0f, -1.75f}, {2.2f, 6.5f}, c(0.42f, 0.35f, 0.32f), kOrderBackDecor);
  slab(root, kPlatform, -3.5f, 3.5f, 1.6f, 0.6f, brick);
  slab(root, kPlatform, -15.0f, -9.0f, 3.0f, 0.6f, brick);
  slab(root, kPlatform, 9.0f, 15.0f, 3.0f, 0.6f, brick);
  decorPolygon(root, {{-3.5f, 1.6f}, {3.5f, 1.6f}, {0.0f, 4.5f}}, c(0.55f, 0.25f, 0.2f), kOrderBackDecor);
}

// 11: a plateau between two lava pools, cracked by a lava seam in its middle, with a stone perch over
// each pool that crumbles once stood on.
void map12(SceneObject& root) {
  Look basalt{c(0.25f, 0.15f, 0.22f), c(0.45f, 0.25f, 0.35f)};
  // The plateau reaches 5 m past the spawn points: with the pools 3 m away, a computer fighter
  // pushing its enemy there leapt after it. The crack in the middle ends fights that went to and
  // fro on the bare plateau.
  crackedGroundOverPools(root, -7.0f, -10.0f, basalt);
  for (float x : {-16.0f, 16.0f}) core::props::addCrumbleBlock(root, {x, -3.35f}, {{4.0f, 0.7f}, basalt.fill, basalt.top});
}

// 12: giant mushrooms: caps to stand on over a mossy floor, the middle one floating over a lava
// pit, lava pits at the feet of the outer ones (the fighters start closer in than on other maps).
void map13(SceneObject& root) {
  Look moss{c(0.25f, 0.4f, 0.2f), c(0.45f, 0.7f, 0.3f)};
  Look cap{c(0.75f, 0.2f, 0.45f), c(0.95f, 0.6f, 0.75f)};
  // The side pits start 5 m beyond the spawn points; a pit under the floating cap ends fights that
  // went to and fro between the stems.
  ground(root, -13.0f, -1.0f, -7.0f, moss);
  ground(root, 1.0f, 13.0f, -7.0f, moss);
  lavaPit(root, -1.0f, 1.0f, -7.0f, moss);
  lavaPit(root, -21.0f, -13.0f, -7.0f, moss);
  lavaPit(root, 13.0f, 21.0f, -7.0f, moss);
  struct Shroom { float x, top, half; };
  for (Shroom s : {Shroom{-16.5f, -1.0f, 3.0f}, Shroom{16.5f, -1.0f, 3.0f}}) {
    box(root, kWall, {s.x, (s.top - 0.8f - 7.0f) * 0.5f}, {1.0f, s.top - 0.8f + 7.0f}, {c(0.9f, 0.85f, 0.7f)});
    slab(root, kPlatform, s.x - s.half, s.x + s.half, s.top, 0.8f, cap);
  }
  // The big cap floats, its stem gone.
  slab(root, kPlatform, -3.5f, 3.5f, 3.0f, 0.8f, cap);
}

// 13: a bowl: curved sides down to a round floor with a narrow lava pit at the bottom.
void map17(SceneObject& root) {
  Color rim = c(0.35f, 0.45f, 0.25f);
  Look floor{c(0.3f, 0.4f, 0.22f), c(0.55f, 0.75f, 0.35f)};
  // A stride wide: a computer fighter walks over it, where it leapt into a wider one.
  ground(root, -8.0f, -1.0f, -9.0f, floor);
  ground(root, 1.0f, 8.0f, -9.0f, floor);
  lavaPit(root, -1.0f, 1.0f, -9.0f, floor);
  ramp(root, -13.0f, -8.0f, -8.0f, -9.0f, rim);
  ramp(root, -17.0f, -6.0f, -13.0f, -8.0f, rim);
  ramp(root, -21.0f, -1.0f, -17.0f, -6.0f, rim);
  ramp(root, 8.0f, -9.0f, 13.0f, -8.0f, rim);
  ramp(root, 13.0f, -8.0f, 17.0f, -6.0f, rim);
  ramp(root, 17.0f, -6.0f, 21.0f, -1.0f, rim);
  slab(root, kPlatform, -3.0f, 3.0f, 0.0f, 0.5f, {c(0.6f, 0.2f, 0.3f), c(0.85f, 0.4f, 0.45f)});
}

const MapBuilder kBuilders[] = {
    {0, map1},   {1, map2},   {2, map3},   {3, map4},   {4, map5},   {5, map16},  {6, map7},
    {7, map8},   {8, map9},   {9, map10},  {10, map11}, {11, map12}, {12, map13}, {13, map17},
};

}  // namespace

std::span<const MapBuilder> mapBuilders0To13() { return kBuilders; }

}  // namespace scenes::maps
