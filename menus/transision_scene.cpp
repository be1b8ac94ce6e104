#include "menus/transision_scene.hpp"

#include <algorithm>

#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace menus {

void TransisionScene::onStep() {
  Transparent = Transition ? std::min(Transparent + SpeedTrans, 1.0f) : std::max(Transparent - SpeedTrans, 0.0f);
  const platform::Color black{0.0f, 0.0f, 0.0f, Transparent};
  // The cover is a screen image over the interface, or a sprite in the world.
  if (auto* graphic = object().getComponent<platform::Graphic>()) graphic->color = black;
  if (auto* sprite = object().getComponent<platform::Sprite>()) sprite->color = black;
}

}  // namespace menus
