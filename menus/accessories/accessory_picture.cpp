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
  // The picture's pieces and the rims on its outline child, which share the picture's origin
  // (run every step by the turning components: walked without gathering a list).
  auto mirror = [&](platform::Sprite* s) {
    s->flipX = flipX;
    s->flipY = flipY;
  };
  const platform::SceneObject& o = picture.object();
  o.forEachComponent<platform::Sprite>(mirror);
  for (const platform::Transform* child : o.transform().children()) child->object().forEachComponent<platform::Sprite>(mirror);
}

core::PlayerDirection* findWearer(const platform::SceneObject& holder) {
  const platform::Transform* parent = holder.transform().parent();
  const platform::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? grandparent->object().getComponentInChildren<core::PlayerDirection>(true) : nullptr;
}

}  // namespace menus::accessories
