#include "menus/accessories/accessory_picture.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace menus::accessories {

platform::Sprite* findPicture(const platform::SceneObject& holder) {
  return holder.getComponentInChildren<platform::Sprite>(true);
}

void mirrorPicture(const platform::Sprite& picture, bool flipX, bool flipY) {
  picture.object().forEachComponent<platform::Sprite>([&](platform::Sprite* s) {
    s->flipX = flipX;
    s->flipY = flipY;
  });
}

core::PlayerDirection* findWearer(const platform::SceneObject& holder) {
  const platform::Transform* parent = holder.transform().parent();
  const platform::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? grandparent->object().getComponentInChildren<core::PlayerDirection>(true) : nullptr;
}

}  // namespace menus::accessories
