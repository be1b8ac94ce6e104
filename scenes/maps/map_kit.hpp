#pragma once
// The pieces the built-in maps are made of. Every solid piece is a static body on the ground
// layer with the ground tag and a box or polygon collider, drawn by a sprite of the same shape;
// kill zones (lava, toxic pools) carry the kill-zone component. Sizes are metres at scale 1.
#include <initializer_list>
#include <string_view>

#include "platform/render/sprite.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class SceneObject;
}

namespace scenes::maps::kit {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// How a solid piece is drawn: its fill and the strip along its top (grass, snow, paint); a strip
// with alpha 0 is left out.
struct Look {
  Color fill;
  Color top{0.0f, 0.0f, 0.0f, 0.0f};
};

// A solid box centred at `centre`, turned by `degrees`.
SceneObject* box(SceneObject& root, std::string_view name, Vec2 centre, Vec2 size, const Look& look,
                 float degrees = 0.0f);
// A solid box given by its left and right ends, its top height and its thickness.
SceneObject* slab(SceneObject& root, std::string_view name, float left, float right, float top,
                  float thickness, const Look& look);
// The main ground from `left` to `right` with its top at `top`, reaching down below the view.
SceneObject* ground(SceneObject& root, float left, float right, float top, const Look& look);
// A solid polygon (world points of the map, either winding; convex outlines of up to eight points
// are one shape, others are cut into triangles).
SceneObject* polygon(SceneObject& root, std::string_view name, std::initializer_list<Vec2> points, Color fill);
// A ground column under the polygon's top edge: the quad (left, bottom)-(right, bottom)-
// (right, topRight)-(left, topLeft). Ramps, hills and dunes are rows of these.
SceneObject* ramp(SceneObject& root, float left, float topLeft, float right, float topRight, Color fill,
                  float bottom = -12.5f);

// Lava: a solid pool on the lava layer that throws a fighter up and kills it (or hurts it in the
// damage rule with health bars).
SceneObject* lava(SceneObject& root, Vec2 centre, Vec2 size);
// A lava pit sunk into the ground from `left` to `right`: its floor 3 m below `groundTop`, the
// lava on it. The ground on either side is the caller's. A pit between the spawn points is 2 m
// wide: a fighter striding or leaping over it clears it (a computer fighter's leap from where it
// first sees a wider pit lands in it), one knocked down falls in.
void lavaPit(SceneObject& root, float left, float right, float groundTop, const Look& look);
// The main ground from -21 to 21 with its top at `top`, broken on each side by a lava pit from
// `inner` to `outer` metres off the middle: beyond the spawn points, where a fighter knocked back
// from the middle falls in. By default the pits run out to the map's ends: with ground beyond a
// pit, a knock sent a fighter over the pit onto the far side, and the computer fighter following
// it leapt after it into the lava.
void groundWithSidePits(SceneObject& root, float top, const Look& look, float inner = 14.0f, float outer = 21.0f);
// The main ground from -`inner` to `inner` with its top at `top`, split by a stride-wide lava crack
// in the middle, and beyond it to the map's ends ground at `poolFloor` holding lava pools: a fighter
// knocked off the ends falls in, and the crack ends fights that went to and fro in the middle.
void crackedGroundOverPools(SceneObject& root, float top, float poolFloor, const Look& look, float inner = 14.0f);
// The abyss from `left` to `right` (see settings::kAbyssTop): lava below every gap of the map.
SceneObject* abyss(SceneObject& root, float left, float right);
// A toxic pool: ground-layer solid with the lava-ground tag, a kill zone like lava.
SceneObject* toxicPool(SceneObject& root, Vec2 centre, Vec2 size, Color fill);

// Drawing only (no collider): behind the ground with a negative order, in front with a positive one.
SceneObject* decor(SceneObject& root, platform::SpriteShape shape, Vec2 centre, Vec2 size, Color color,
                   int order, float degrees = 0.0f);
SceneObject* decorPolygon(SceneObject& root, std::initializer_list<Vec2> points, Color color, int order);

// A colour scaled towards black (f < 1) or white (f > 1), alpha kept.
Color shade(Color c, float f);

}  // namespace scenes::maps::kit
