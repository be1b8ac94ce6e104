/*
 * Builds the twelve kinds of tile and hands them out by tile number. The first request registers
 * one builder per number; each builder dispatches to a block, platform, plank or bumper routine,
 * which starts from the same base of record, static body and hidden highlight and then adds its
 * own collider, picture and behaviour. Blinking, shrinking, moving, hinge and bumper components
 * are created switched off, so those behaviours wait until other code enables them. The palette
 * colours come from the same constants as the pictures, so the two cannot drift apart.
 */
#include "scenes/tiles/tile_templates.hpp"

#include <string>

#include "core/game_settings.hpp"
#include "core/props/movible_object.hpp"
#include "editor/adapt_sprite.hpp"
#include "editor/blink_block.hpp"
#include "editor/break_block.hpp"
#include "editor/bumper.hpp"
#include "editor/connected_block.hpp"
#include "editor/editor_settings.hpp"
#include "editor/small.hpp"
#include "editor/tile.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/tiles/tile_settings.hpp"

namespace scenes::tiles {

using platform::Color;
using platform::SceneObject;
using platform::Sprite;
using platform::SpriteShape;
using platform::Vec2;

namespace {

namespace es = editor_settings;

// ---- Tuning
constexpr float kCellSize = 1.25f;          // the tiled picture's cell, world units (half a grid step)
constexpr float kSizeMod = 1.0f;            // adaptSprite's sizeMod
constexpr Vec2 kPlatformSize{5.0f, 0.8f};   // moving platforms, units
constexpr float kPlatformSpeed = 2.0f;      // units per second
constexpr int kPlatformPhaseSteps = es::kPlatformRestartSteps;  // each way, physics steps (3.2 s)
constexpr int kPlatformPauseSteps = 50;     // rest at each end, physics steps
constexpr Vec2 kPlankSize{7.0f, 0.7f};      // the hinged plank, units
constexpr float kBumperRadius = 1.0f;       // units
constexpr float kBumperImageScale = 0.8f;   // the picture's rest scale, a circle of size 1 (2 units on the tile)
constexpr float kPointScale = 2.5f;         // point objects' own scale: the editor's smallest tile size
constexpr int kPictureOrder = 0;
constexpr int kHighlightOrder = 5;

struct BlockLook {
  Color color;
  Color tileColor;
  platform::TilePattern pattern;
};

// Indexed directly by tile id, so the order must follow the tile numbers, and there must be a row
// for each number below es::kFirstPointTile. build and tileColour compare the number with that
// limit before it is used here.
constexpr BlockLook kBlockLooks[8] = {
    {{0.47f, 0.33f, 0.20f, 1.0f}, {0.42f, 0.29f, 0.17f, 1.0f}, platform::TilePattern::Checker},  // ground
    {{0.80f, 0.58f, 0.30f, 1.0f}, {0.68f, 0.47f, 0.22f, 1.0f}, platform::TilePattern::Stripes},  // loose
    {{0.35f, 0.85f, 0.35f, 1.0f}, {0.22f, 0.68f, 0.25f, 1.0f}, platform::TilePattern::Stripes},  // bouncy
    {{0.65f, 0.88f, 1.00f, 1.0f}, {0.52f, 0.78f, 0.96f, 1.0f}, platform::TilePattern::Checker},  // frozen
    {{0.66f, 0.42f, 0.92f, 1.0f}, {0.55f, 0.33f, 0.80f, 1.0f}, platform::TilePattern::Checker},  // blinking
    {{1.00f, 0.62f, 0.22f, 1.0f}, {0.90f, 0.50f, 0.15f, 1.0f}, platform::TilePattern::Stripes},  // shrinking
    {{0.52f, 0.53f, 0.58f, 1.0f}, {0.45f, 0.46f, 0.51f, 1.0f}, platform::TilePattern::Checker},  // stone
    {{0.45f, 0.28f, 0.16f, 1.0f}, {0.38f, 0.23f, 0.13f, 1.0f}, platform::TilePattern::Stripes},  // wood
};
constexpr Color kPlatformColours[2] = {{0.96f, 0.80f, 0.28f, 1.0f}, {0.30f, 0.78f, 0.96f, 1.0f}};
constexpr Color kPlankColour{0.62f, 0.40f, 0.22f, 1.0f};
constexpr Color kPivotColour{0.2f, 0.2f, 0.2f, 1.0f};
constexpr Color kBumperColour{0.92f, 0.18f, 0.22f, 1.0f};
constexpr Color kBumperRing{1.0f, 0.85f, 0.85f, 1.0f};

// The tile's own object: its record, its body (still in the editor), the ground tag on the tile
// layer and the highlight, hidden until the tile is selected.
editor::Tile* tileBase(SceneObject& root, int id, Vec2 highlightSize, SpriteShape highlightShape) {
  root.tag = std::string(core::settings::kTagGround);
  root.setLayer(es::kTileLayer);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Static);
  auto* highlight = root.addComponent<Sprite>(highlightShape, highlightSize, Color{1.0f, 1.0f, 0.0f, 0.5f});
  highlight->sortingOrder = kHighlightOrder;
  highlight->setEnabled(false);
  auto* tile = root.addComponent<editor::Tile>();
  tile->tileData = std::make_shared<TileData>();
  tile->tileData->id = id;
  tile->tileData->scale = {1.0f, 1.0f};
  tile->rb = body;
  return tile;
}

// A point object keeps its template's scale when placed: at least the smallest size a placed tile gets.
void pointScale(SceneObject& root, editor::Tile& tile) {
  // The scale goes into both the transform and the record; tileBase gave the record 1, which would
  // otherwise disagree with the object. Sizes of point objects are therefore divided by
  // kPointScale: a 5 unit platform is built 2 wide, and 2 * 2.5 gives 5 again.
  root.transform().setLocalScale({kPointScale, kPointScale, 1.0f});
  tile.tileData->scale = {kPointScale, kPointScale};
}

// The collider, highlight and picture all start as one unit square, so the block's size comes from
// the root's scale. `id` must be a block number, since it indexes kBlockLooks.
void buildBlock(SceneObject& root, int id) {
  editor::Tile* tile = tileBase(root, id, {1.0f, 1.0f}, SpriteShape::Rectangle);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize({1.0f, 1.0f});
  tile->bc = box;

  SceneObject* picture = root.world().createObject(std::string(es::kTilePictureObject), &root);
  const BlockLook& look = kBlockLooks[id];
  auto* sprite = picture->addComponent<Sprite>(SpriteShape::Tiled, Vec2{1.0f, 1.0f}, look.color);
  sprite->tilePattern = look.pattern;
  sprite->tileColor = look.tileColor;
  sprite->tileSize = {kCellSize, kCellSize};
  sprite->sortingOrder = kPictureOrder;
  tile->sp = sprite;
  // The tiled picture has a fixed cell size; the sizer is handed the sprite together with the
  // root's transform, which carries the block's drawn size.
  auto* sizer = picture->addComponent<editor::adaptSprite>();
  sizer->sprite = sprite;
  sizer->parent = &root.transform();
  sizer->sizeMod = kSizeMod;

  // Ids 0, 1, 2 and 6 (ground, loose, bouncy, stone) reach the default and get no component of
  // their own here.
  switch (id) {
    case editor::kFrozenTile: {
      tile->rb->setConstraints(platform::Constraints::FreezeAll);
      root.addComponent<editor::breakBlock>()->rb = tile->rb;
      break;
    }
    case editor::kBlinkingTile: {
      auto* blink = root.addComponent<editor::blinkBlock>();
      blink->sp = sprite;
      blink->bc = box;
      blink->setEnabled(false);
      tile->bb = blink;
      break;
    }
    case editor::kShrinkingTile: {
      auto* shrink = root.addComponent<editor::small>();
      shrink->sm = shrink;
      shrink->bx = box;
      shrink->sp = sprite;
      shrink->setEnabled(false);
      tile->sm = shrink;
      break;
    }
    case 7: root.addComponent<editor::ConnectedBlock>(); break;
    default: break;
  }
}

// A moving platform: the platform itself (picture, collider, motion) is a child that leaves the
// tile while it moves.
void buildPlatform(SceneObject& root, int id, Vec2 motion) {
  // The root gets no collider of its own: the box belongs to the child that moves, so what is
  // touched and what is seen travel together. For the same reason tile->bc is not assigned here.
  editor::Tile* tile = tileBase(root, id, kPlatformSize / kPointScale, SpriteShape::RoundedRectangle);
  pointScale(root, *tile);
  SceneObject* platformObject = root.world().createObject(std::string(es::kTilePictureObject), &root);
  platformObject->tag = std::string(core::settings::kTagGround);
  platformObject->setLayer(es::kTileLayer);
  auto* sprite =
      platformObject->addComponent<Sprite>(SpriteShape::RoundedRectangle, kPlatformSize / kPointScale, kPlatformColours[id - 8]);
  sprite->cornerRadius = 0.3f / kPointScale;
  sprite->sortingOrder = kPictureOrder;
  tile->sp = sprite;
  platformObject->addComponent<platform::BoxCollider>()->setSize(kPlatformSize / kPointScale);
  auto* mover = platformObject->addComponent<core::MovibleObject>();
  mover->Moove1 = motion;
  // Equal and opposite to Moove1, and run for the same number of steps, so a full cycle ends where
  // it began and the platform does not creep. For kMovingTileA that is +2 and then -2 along x.
  mover->Moove2 = motion * -1.0f;
  mover->time1Max = kPlatformPhaseSteps;
  mover->time2Max = kPlatformPhaseSteps;
  mover->timePauseMax = kPlatformPauseSteps;
  mover->state = 1;
  mover->time1Actual = kPlatformPhaseSteps;
  mover->time2Actual = 0;
  mover->preset = true;
  mover->setEnabled(false);
  tile->mo = mover;
}

void buildHinged(SceneObject& root) {
  // The plank's box sits on the root, not on a child, so the body, the joint and the collider
  // belong to one object and swing as one. The local size is 7 / 2.5 = 2.8 by 0.7 / 2.5 = 0.28.
  editor::Tile* tile = tileBase(root, editor::kHingedTile, kPlankSize / kPointScale, SpriteShape::Rectangle);
  pointScale(root, *tile);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize(kPlankSize / kPointScale);
  tile->bc = box;
  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setEnabled(false);
  tile->hj = hinge;
  SceneObject* picture = root.world().createObject(std::string(es::kTilePictureObject), &root);
  auto* sprite = picture->addComponent<Sprite>(SpriteShape::RoundedRectangle, kPlankSize / kPointScale, kPlankColour);
  sprite->cornerRadius = 0.2f / kPointScale;
  sprite->sortingOrder = kPictureOrder;
  tile->sp = sprite;
  SceneObject* pivot = root.world().createObject("Pivot", picture);
  pivot->addComponent<Sprite>(SpriteShape::Circle, Vec2{0.2f, 0.2f}, kPivotColour)->sortingOrder = kPictureOrder + 1;
}

void buildBumper(SceneObject& root) {
  // The local radius is 1 / 2.5 = 0.4, which the root's scale brings back to 1 unit. The picture
  // reaches the same 2 units across by another route, 1 * 0.8 * 2.5, so changing one of these
  // constants alone separates what is seen from what is hit.
  const float radius = kBumperRadius / kPointScale;
  editor::Tile* tile = tileBase(root, 11, {2.0f * radius, 2.0f * radius}, SpriteShape::Circle);
  pointScale(root, *tile);
  root.addComponent<platform::CircleCollider>()->setRadius(radius);
  SceneObject* picture = root.world().createObject(std::string(es::kTilePictureObject), &root);
  picture->transform().setLocalScale({kBumperImageScale, kBumperImageScale, es::kBumperImageDepthScale});
  auto* sprite = picture->addComponent<Sprite>(SpriteShape::Circle, Vec2{1.0f, 1.0f}, kBumperColour);
  sprite->sortingOrder = kPictureOrder;
  tile->sp = sprite;
  SceneObject* ring = root.world().createObject("Ring", picture);
  ring->addComponent<Sprite>(SpriteShape::Circle, Vec2{0.55f, 0.55f}, kBumperRing)->sortingOrder = kPictureOrder + 1;
  auto* push = root.addComponent<editor::bumper>();
  push->imageScale = kBumperImageScale;
  push->imageScaleVar = kBumperImageScale;
  push->image = &picture->transform();
  push->br = push;
  push->setEnabled(false);
}

void build(SceneObject& root, int id) {
  if (id < es::kFirstPointTile) {
    buildBlock(root, id);
    return;
  }
  switch (id) {
    case editor::kMovingTileA: buildPlatform(root, id, {kPlatformSpeed, 0.0f}); break;
    case editor::kMovingTileB: buildPlatform(root, id, {0.0f, kPlatformSpeed}); break;
    case editor::kHingedTile: buildHinged(root); break;
    // Of the numbers registered here only 11 gets this far, but any other number from
    // kFirstPointTile up would also become a bumper carrying id 11.
    default: buildBumper(root); break;
  }
}

}  // namespace

const std::vector<const platform::Template*>& tileTemplates() {
  // The list is filled in id order, so position and tile number are the same thing. `id` is
  // captured by value because a builder may run after the loop variable has moved on.
  static const std::vector<const platform::Template*> list = [] {
    std::vector<const platform::Template*> out;
    for (int id = 0; id < kTileCount; ++id)
      out.push_back(platform::TemplateRegistry::global().add(std::string(kTileTemplateNames[static_cast<std::size_t>(id)]),
                                                             [id](SceneObject& root) { build(root, id); }));
    return out;
  }();
  return list;
}

Color tileColour(int number) {
  // The lower bound keeps a negative number out of the array; it then ends at the bumper colour,
  // as does any other unknown number, for example -1 or 12.
  if (number >= 0 && number < es::kFirstPointTile) return kBlockLooks[number].color;
  switch (number) {
    case editor::kMovingTileA: return kPlatformColours[0];
    case editor::kMovingTileB: return kPlatformColours[1];
    case editor::kHingedTile: return kPlankColour;
    default: return kBumperColour;
  }
}

}  // namespace scenes::tiles
