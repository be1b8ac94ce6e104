/*
 * Moves a tile's placement between the live transform and its TileData, and switches the parts its
 * kind needs for play. OnSave copies the transform into the record, Test changes components
 * according to the record's id, and RemoveTest undoes those changes and puts the tile back from
 * the record. A placement not stored by OnSave before RemoveTest is therefore lost. The record
 * itself is shared with SaveData::current once addToList has run.
 */
#include "editor/tile.hpp"

#include <algorithm>

#include "core/game_settings.hpp"
#include "core/props/movible_object.hpp"
#include "editor/blink_block.hpp"
#include "editor/editor_settings.hpp"
#include "editor/save_data.hpp"
#include "editor/small.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace editor {

namespace s = editor_settings;
using platform::Vec3;

namespace {
constexpr platform::Color kHighlightColor{1.0f, 1.0f, 0.0f, 0.5f};
constexpr platform::Color kOpaque{1.0f, 1.0f, 1.0f, 1.0f};

// Changes alpha alone, so a tint on the picture stays.
void makeOpaque(platform::Sprite* sprite) {
  if (sprite) sprite->color.a = kOpaque.a;
}
}  // namespace

void Tile::onCreated() {
  if (!tileData) tileData = std::make_shared<TileData>();
  // Taken before a test can detach and move the picture; RemoveTest restores moving platforms from
  // these values.
  if (sp) {
    const platform::Transform& picture = sp->object().transform();
    pictureLocalPosition_ = picture.localPosition();
    pictureLocalRotation_ = picture.localRotation();
    pictureLocalScale_ = picture.localScale();
  }
}

// Scale (3, 4, 0) gives 25 / 10 = 2.5, while (1, 1, 0) gives 0.2 and is raised to the minimum of
// 0.5.
float Tile::looseMass(Vec3 scale) {
  const float squared = scale.x * scale.x + scale.y * scale.y + scale.z * scale.z;
  return std::clamp(squared / 10.0f, s::kLooseMassMin, s::kLooseMassMax);
}

void Tile::Test() {
  if (!tileData) return;
  switch (tileData->id) {
    case kLooseTile:
      if (rb) {
        rb->setBodyType(platform::BodyType::Dynamic);
        rb->setMass(looseMass(transform().localScale()));
      }
      break;
    case kBouncyTile: object().tag = std::string(core::settings::kTagGround2); break;
    case kFrozenTile:
      if (rb) rb->setBodyType(platform::BodyType::Dynamic);
      break;
    case kBlinkingTile:
      makeOpaque(sp);
      if (bc) bc->setEnabled(true);
      if (bb) bb->setEnabled(true);
      break;
    case kShrinkingTile:
      if (sp) sp->setEnabled(true);
      if (bc) bc->setEnabled(true);
      if (sm) {
        // Cleared before the switch goes on, so the block waits for a new contact instead of
        // carrying on an earlier shrink.
        sm->touch = false;
        sm->setEnabled(true);
      }
      break;
    case kMovingTileA:
    case kMovingTileB:
      if (mo) mo->setEnabled(true);
      // From here until RemoveTest the picture has no parent and no longer follows the tile.
      if (sp) sp->object().transform().setParent(nullptr, true);
      break;
    case kHingedTile:
      if (rb) rb->setBodyType(platform::BodyType::Dynamic);
      if (hj) {
        // The hinge holds the tile where it stands now, not where it stood at an earlier test.
        hj->setAutoConnectedAnchor(false);
        hj->setConnectedAnchor(transform().transformPoint(hj->anchor()));
        hj->setEnabled(true);
      }
      break;
    default: break;
  }
}

void Tile::RemoveTest() {
  if (!tileData) return;
  // The id drives two switches, one before and one after the tile is put back, because the picture
  // of a moving platform can only be refitted once its tile is in place.
  const int id = tileData->id;
  switch (id) {
    case kLooseTile:
      if (rb) rb->setBodyType(platform::BodyType::Static);
      break;
    case kBouncyTile: object().tag = std::string(core::settings::kTagGround); break;
    case kFrozenTile:
      if (rb) {
        rb->setConstraints(platform::Constraints::FreezeAll);
        rb->setBodyType(platform::BodyType::Static);
      }
      break;
    case kBlinkingTile:
      makeOpaque(sp);
      if (bc) bc->setEnabled(true);
      if (bb) {
        // Starts the next test from a fresh count, not from where this one stopped.
        bb->count = 0;
        bb->setEnabled(false);
      }
      break;
    case kShrinkingTile:
      if (sp) sp->setEnabled(true);
      if (bc) bc->setEnabled(true);
      if (sm) {
        sm->setEnabled(false);
        sm->touch = false;
      }
      break;
    default: break;
  }

  // The record holds just x and y, so depth 1 and z scale 0 are fixed here. This also undoes the
  // shrinking, which works on the tile's own scale.
  transform().setPose({tileData->position[0], tileData->position[1], 1.0f}, tileData->rotation);
  transform().setLocalScale({tileData->scale[0], tileData->scale[1], 0.0f});

  switch (id) {
    case kMovingTileA:
    case kMovingTileB:
      if (mo) {
        mo->setEnabled(false);
        // Puts the platform's state and both counters at the same starting values for each test.
        mo->state = 1;
        mo->time1Actual = s::kPlatformRestartSteps;
        mo->time2Actual = 0;
      }
      if (sp) {
        platform::Transform& picture = sp->object().transform();
        // The parent has to be set first, since the local values below are relative to it.
        picture.setParent(&transform(), true);
        // Back on its tile: a platform left where the test stopped it would sit off its stored place.
        picture.setLocalPose(pictureLocalPosition_, pictureLocalRotation_);
        picture.setLocalScale(pictureLocalScale_);
      }
      break;
    case kHingedTile:
      if (rb) rb->setBodyType(platform::BodyType::Static);
      if (hj) hj->setEnabled(false);
      break;
    default: break;
  }
}

// Position is taken in world space but scale is the tile's own. The angle is wrapped, so -90 is
// stored as 270, and the z values are dropped.
void Tile::OnSave() {
  if (!tileData) tileData = std::make_shared<TileData>();
  const Vec3 position = transform().position();
  tileData->position = {position.x, position.y};
  tileData->rotation = wrapRotationDegrees(transform().rotation());
  const Vec3 scale = transform().localScale();
  tileData->scale = {scale.x, scale.y};
}

// The list gets the same record, not a copy, so a later OnSave shows in the map without adding
// again. Calling this twice would list the tile twice.
void Tile::addToList() {
  if (!SaveData::current) SaveData::current = std::make_shared<SaveData>();
  SaveData::current->tiles.Add(tileData);
}

// The record is found by pointer, so another tile with equal values stays.
void Tile::removeToList() {
  if (!SaveData::current) SaveData::current = std::make_shared<SaveData>();
  SaveData::current->tiles.Remove(tileData);
}

platform::Sprite* Tile::highlight() const { return object().getComponent<platform::Sprite>(); }

bool Tile::selected() const {
  const platform::Sprite* h = highlight();
  return h && h->enabled();
}

void Tile::setSelected(bool on) {
  platform::Sprite* h = highlight();
  if (!h) return;
  // The colour is set on switching on only; a hidden highlight keeps its last one.
  if (on) h->color = kHighlightColor;
  h->setEnabled(on);
}

}  // namespace editor
