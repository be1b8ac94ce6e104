/*
 * Makes the pieces of the maps as child objects of a map's root. Solid pieces go through the same
 * steps: create the child, give it layer, tag and static body, then add a collider and a sprite
 * from the same measurements, so that what is seen is what is hit. Slabs, grounds and ramps only
 * convert their arguments and call box or polygon, and the pit builders put whole stretches of map
 * together from ground and lava. Heights and ends are in the root's own coordinates.
 */
#include "scenes/maps/map_kit.hpp"

#include <vector>

#include "core/fight/endgame.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/polygon_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/maps/map_settings.hpp"

namespace scenes::maps::kit {

using platform::SpriteShape;

namespace {

constexpr Color kLavaColor{1.0f, 0.35f, 0.05f, 1.0f};
constexpr Color kLavaCrust{1.0f, 0.78f, 0.2f, 1.0f};

SceneObject* child(SceneObject& root, std::string_view name, Vec2 centre, float degrees) {
  SceneObject* o = root.world().createObject(std::string(name), &root);
  o->transform().setLocalPose({centre.x, centre.y, 0.0f}, degrees);
  return o;
}

// Ground pieces do not move: a static body of their own, so their colliders never join a parent's.
void makeSolid(SceneObject& o, int layer, std::string_view tag) {
  o.setLayer(layer);
  o.tag = std::string(tag);
  o.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
}

// The strip is drawn just above its block.
void addStrip(SceneObject& block, Vec2 size, Color color, int blockOrder = settings::kOrderGround) {
  if (color.a <= 0.0f) return;
  // At most half the block's height, so a thin slab still shows its fill: on a block 0.2 m thick
  // the strip is no more than 0.1 m.
  float h = std::min(settings::kSurfaceStripHeight, size.y * 0.5f);
  SceneObject* strip = block.world().createObject(std::string(settings::kSurfaceStripObject), &block);
  // Puts the strip's upper edge level with the block's. For a block 2 m high and a strip of 0.2 m
  // the centre is at 1 - 0.1 = 0.9. As a child of the block, the strip also turns with a tilted
  // box.
  strip->transform().setLocalPosition({0.0f, size.y * 0.5f - h * 0.5f, 0.0f});
  auto* s = strip->addComponent<platform::Sprite>(SpriteShape::Rectangle, Vec2{size.x, h}, color);
  // Keeps the same distance in order whatever the block's own order is, so the crust on lava lies
  // over the lava just as grass lies over ground.
  s->sortingOrder = blockOrder + (settings::kOrderSurface - settings::kOrderGround);
}

// A kill zone: the endgame component with an upward push; it plays no sound until the fight scene
// gives it the weapon sound asset.
void addKillZone(SceneObject& o, Vec2 push) {
  auto* zone = o.addComponent<core::endgame>();
  zone->dirKnockBack = push;
}

// Splits an outline into a centre, returned through `centre`, and points relative to it. The
// centre is the mean of the corners, not of the area, and there must be at least one point because
// the sum is divided by their number. Corners (0, -12), (4, -12), (4, -7) and (0, -9) give the
// centre (2, -10), and (4, -7) becomes (2, 3).
std::vector<Vec2> localPoints(std::initializer_list<Vec2> points, Vec2& centre) {
  Vec2 sum;
  for (Vec2 p : points) sum += p;
  centre = sum / static_cast<float>(points.size());
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (Vec2 p : points) out.push_back(p - centre);
  return out;
}

}  // namespace

Color shade(Color c, float f) {
  if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
  // Above 1 the excess is the share of white mixed in: 0.5 with f = 1.4 gives 0.5 + 0.5 * 0.4 =
  // 0.7. The share stops at 1, so from f = 2 on the result is white.
  float t = std::min(f - 1.0f, 1.0f);
  return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

SceneObject* box(SceneObject& root, std::string_view name, Vec2 centre, Vec2 size, const Look& look, float degrees) {
  SceneObject* o = child(root, name, centre, degrees);
  makeSolid(*o, core::layers::kGround, core::settings::kTagGround);
  o->addComponent<platform::BoxCollider>()->setSize(size);
  auto* s = o->addComponent<platform::Sprite>(SpriteShape::Rectangle, size, look.fill);
  s->sortingOrder = settings::kOrderGround;
  addStrip(*o, size, look.top);
  return o;
}

SceneObject* slab(SceneObject& root, std::string_view name, float left, float right, float top, float thickness,
                  const Look& look) {
  // For example, left -3, right 5, top -6 and thickness 1 give the centre (1, -6.5) and the size
  // (8, 1).
  return box(root, name, {(left + right) * 0.5f, top - thickness * 0.5f}, {right - left, thickness}, look);
}

SceneObject* ground(SceneObject& root, float left, float right, float top, const Look& look) {
  // Half a metre below the view, so the lower edge stays out of sight. `top` must be above this,
  // or the thickness is not positive.
  constexpr float kBottom = settings::kViewBottom - 0.5f;
  return slab(root, settings::kGroundObject, left, right, top, top - kBottom, look);
}

SceneObject* polygon(SceneObject& root, std::string_view name, std::initializer_list<Vec2> points, Color fill) {
  Vec2 centre;
  std::vector<Vec2> local = localPoints(points, centre);
  SceneObject* o = child(root, name, centre, 0.0f);
  makeSolid(*o, core::layers::kGround, core::settings::kTagGround);
  o->addComponent<platform::PolygonCollider>()->setPoints(local);
  auto* s = o->addComponent<platform::Sprite>(SpriteShape::Polygon, Vec2{1.0f, 1.0f}, fill);
  // Moved only now, because the collider above needed the same points.
  s->points = std::move(local);
  s->sortingOrder = settings::kOrderGround;
  return o;
}

SceneObject* ramp(SceneObject& root, float left, float topLeft, float right, float topRight, Color fill, float bottom) {
  // Neighbouring ramps join without a step when one's right end and height are the next one's left
  // end and height.
  return polygon(root, settings::kSlopeObject, {{left, bottom}, {right, bottom}, {right, topRight}, {left, topLeft}},
                 fill);
}

SceneObject* lava(SceneObject& root, Vec2 centre, Vec2 size) {
  SceneObject* o = child(root, settings::kLavaObject, centre, 0.0f);
  makeSolid(*o, core::layers::kLava, core::settings::kTagLavaGround);
  o->addComponent<platform::BoxCollider>()->setSize(size);
  auto* s = o->addComponent<platform::Sprite>(SpriteShape::Rectangle, size, kLavaColor);
  s->sortingOrder = settings::kOrderLava;
  addStrip(*o, size, kLavaCrust, settings::kOrderLava);
  addKillZone(*o, {0.0f, settings::kLavaPushUp});
  return o;
}

void lavaPit(SceneObject& root, float left, float right, float groundTop, const Look& look) {
  constexpr float kDepth = 3.0f, kLavaDepth = 1.2f;
  // With groundTop = -8 the floor is at -11 and the lava, 1.2 m deep, is centred at -10.4. Its
  // surface is at -9.8, which is 1.8 m below the ground around it.
  ground(root, left, right, groundTop - kDepth, look);
  lava(root, {(left + right) * 0.5f, groundTop - kDepth + kLavaDepth * 0.5f}, {right - left, kLavaDepth});
}

void groundWithSidePits(SceneObject& root, float top, const Look& look, float inner, float outer) {
  constexpr float kEdge = 21.0f;
  // With the default `outer` of 21 nothing is left beyond the pits, and the test avoids grounds of
  // no width. With 14 and 18 there would be ground from -21 to -18 and from 18 to 21.
  if (outer < kEdge) ground(root, -kEdge, -outer, top, look);
  ground(root, -inner, inner, top, look);
  if (outer < kEdge) ground(root, outer, kEdge, top, look);
  lavaPit(root, -outer, -inner, top, look);
  lavaPit(root, inner, outer, top, look);
}

void crackedGroundOverPools(SceneObject& root, float top, float poolFloor, const Look& look, float inner) {
  constexpr float kEdge = 21.0f, kCrackHalf = 1.0f, kPoolDepth = 1.2f;
  ground(root, -inner, -kCrackHalf, top, look);
  ground(root, kCrackHalf, inner, top, look);
  lavaPit(root, -kCrackHalf, kCrackHalf, top, look);
  ground(root, -kEdge, -inner, poolFloor, look);
  ground(root, inner, kEdge, poolFloor, look);
  // With `inner` = 14 each pool is 7 m wide, centred 17.5 m off the middle, and its surface is 1.2
  // m above poolFloor. For the pools to lie below the main ground, poolFloor must be more than 1.2
  // m under `top`.
  const Vec2 pool{kEdge - inner, kPoolDepth};
  const float middle = (kEdge + inner) * 0.5f, y = poolFloor + kPoolDepth * 0.5f;
  lava(root, {-middle, y}, pool);
  lava(root, {middle, y}, pool);
}

SceneObject* abyss(SceneObject& root, float left, float right) {
  const Vec2 size{right - left, settings::kAbyssThickness};
  // The height is set by the surface: the box hangs down from kAbyssTop, so a change of thickness
  // moves only its bottom.
  SceneObject* o = lava(root, {(left + right) * 0.5f, settings::kAbyssTop - size.y * 0.5f}, size);
  o->name = std::string(settings::kAbyssObject);
  return o;
}

SceneObject* toxicPool(SceneObject& root, Vec2 centre, Vec2 size, Color fill) {
  SceneObject* o = child(root, settings::kToxicObject, centre, 0.0f);
  // Layer and tag differ on purpose from lava's pairing: code that goes by layer meets ground
  // here, code that goes by tag meets lava.
  makeSolid(*o, core::layers::kGround, core::settings::kTagLavaGround);
  o->addComponent<platform::BoxCollider>()->setSize(size);
  auto* s = o->addComponent<platform::Sprite>(SpriteShape::Rectangle, size, fill);
  s->sortingOrder = settings::kOrderLava;
  addStrip(*o, size, shade(fill, 1.4f), settings::kOrderLava);
  addKillZone(*o, {0.0f, settings::kLavaPushUp});
  return o;
}

SceneObject* decor(SceneObject& root, SpriteShape shape, Vec2 centre, Vec2 size, Color color, int order,
                   float degrees) {
  SceneObject* o = child(root, settings::kDecorObject, centre, degrees);
  auto* s = o->addComponent<platform::Sprite>(shape, size, color);
  s->sortingOrder = order;
  // Three tenths of the shorter side: 0.3 m on a piece of 2 by 1 m.
  s->cornerRadius = std::min(size.x, size.y) * 0.3f;
  return o;
}

SceneObject* decorPolygon(SceneObject& root, std::initializer_list<Vec2> points, Color color, int order) {
  Vec2 centre;
  std::vector<Vec2> local = localPoints(points, centre);
  SceneObject* o = child(root, settings::kDecorObject, centre, 0.0f);
  auto* s = o->addComponent<platform::Sprite>(SpriteShape::Polygon, Vec2{1.0f, 1.0f}, color);
  s->points = std::move(local);
  s->sortingOrder = order;
  return o;
}

}  // namespace scenes::maps::kit
