#pragma once
// adaptSprite: keeps a tiled picture at one density on a stretched tile. The picture's object
// undoes the tile's stretch (its own scale is sizeMod / the tile's) and the tiled rectangle grows
// with the tile instead, so a block drawn 10 wide shows ten cells, not one cell stretched.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class Sprite;
class Transform;
}  // namespace platform

namespace editor {

class adaptSprite : public platform::Component {
 public:
  platform::Sprite* sprite = nullptr;     // the tiled picture (same template tree)
  platform::Vec2 spriteSize{};            // the tiled size when it started
  platform::Transform* parent = nullptr;  // the stretched tile (same template tree)
  float sizeMod = 1.0f;

  void onStart() override;
  void onFrame() override;
};

}  // namespace editor
