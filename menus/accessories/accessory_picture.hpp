#pragma once
// An accessory's picture: the sprites on one object and on its outline child, drawn from shapes
// around the object's origin (the head's centre). A picture of several sprites is mirrored whole,
// each of its sprites about that same origin, so it turns like one drawing.
namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {
class PlayerDirection;
}

namespace menus::accessories {

// The first sprite on `holder` or below it (switched-off objects included): the picture's own sprite.
platform::Sprite* findPicture(const platform::SceneObject& holder);
// Every sprite on `picture`'s object and on its children takes these mirror switches.
void mirrorPicture(const platform::Sprite& picture, bool flipX, bool flipY);
// The fighter that an accessory on its head belongs to: found among the descendants of the
// holder's grandparent (holder, head, fighter).
core::PlayerDirection* findWearer(const platform::SceneObject& holder);

}  // namespace menus::accessories
