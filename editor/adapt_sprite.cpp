/*
 * Keeps the tiled size read at start and multiplies that stored value by the tile's scale, so
 * repeated updates do not compound.
 */
#include "editor/adapt_sprite.hpp"

#include "platform/render/sprite.hpp"
#include "platform/runtime/transform.hpp"

namespace editor {

void adaptSprite::onStart() {
  if (sprite) spriteSize = sprite->size;
}

void adaptSprite::onFrame() {
  if (!parent || !sprite || !parent->hasChanged) return;
  const platform::Vec3 p = parent->localScale();
  // A zero scale would divide by zero below.
  if (p.x == 0.0f || p.y == 0.0f) return;
  transform().setLocalScale({sizeMod / p.x, sizeMod / p.y, sizeMod});
  sprite->size = {spriteSize.x * p.x, spriteSize.y * p.y};
  transform().hasChanged = false;
}

}  // namespace editor
