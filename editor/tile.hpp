#pragma once
// Tile: the component on every placed tile. It owns the tile's stored record and switches the tile
// between its edit state (lying still where it was placed) and its play state (the physics of its
// kind), both in the editor's test play and, once, in a fight on a user map.
//
// The tile's own object carries the Tile, its body, its collider (ground tag, tile layer) and its
// highlight (a sprite shown while the tile is selected); the picture is a child object. A kind uses
// only the references it needs; all of them point into the tile's own template tree.
#include <memory>

#include "editor/tile_data.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class BoxCollider;
class HingeJoint;
class RigidBody;
class Sprite;
}  // namespace platform

namespace core {
class MovibleObject;
}

namespace editor {

class blinkBlock;
class small;

// Tile kinds, by template number.
enum TileKind : int {
  kLooseTile = 1,
  kBouncyTile = 2,
  kFrozenTile = 3,
  kBlinkingTile = 4,
  kShrinkingTile = 5,
  kMovingTileA = 8,
  kMovingTileB = 9,
  kHingedTile = 10,
};

class Tile : public platform::Component {
 public:
  std::shared_ptr<TileData> tileData;        // the tile's record; its id is the tile kind
  platform::RigidBody* rb = nullptr;         // the tile's body
  platform::HingeJoint* hj = nullptr;        // hinged tiles: the hinge
  platform::Sprite* sp = nullptr;            // the picture, on a child object
  platform::BoxCollider* bc = nullptr;       // the collider blinking and shrinking tiles switch
  blinkBlock* bb = nullptr;                  // blinking tiles
  core::MovibleObject* mo = nullptr;         // moving platforms, on the picture's object
  small* sm = nullptr;                       // shrinking tiles

  // The template gives every tile its own record: copies made by instantiate never share one.
  void onCreated() override;

  void Test();        // into play physics, by kind
  void RemoveTest();  // back to the edit state, at the placement stored in tileData
  void OnSave();      // stores the present placement in tileData
  void addToList();   // appends tileData to the current map
  void removeToList();

  // The selection highlight: the sprite on the tile's own object.
  platform::Sprite* highlight() const;
  bool selected() const;
  void setSelected(bool on);

  // A loose block's mass for its own scale: |scale|^2 / 10 within 0.5 to 200 kilograms.
  static float looseMass(platform::Vec3 scale);

 private:
  platform::Vec3 pictureLocalPosition_{};  // where the template put the picture, for moving platforms
  float pictureLocalRotation_ = 0.0f;
  platform::Vec3 pictureLocalScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace editor
