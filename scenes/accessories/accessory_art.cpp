#include "scenes/accessories/accessory_art.hpp"

#include <string>

#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace scenes::accessories {

// A plain cap of a colour per number until each accessory has its own drawing.
platform::SceneObject* drawAccessory(platform::World& world, platform::SceneObject& parent, int number,
                                     int sortingOrder) {
  if (number < 2 || number > kAccessoryCount) return nullptr;
  platform::SceneObject* picture = world.createObject(std::string(accessoryName(number)), &parent);
  picture->transform().setLocalPosition({0.0f, 0.45f, 0.0f});
  const float hue = static_cast<float>(number) / static_cast<float>(kAccessoryCount);
  auto* cap = picture->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                      platform::Vec2{0.8f, 0.35f},
                                                      platform::Color{hue, 1.0f - hue, 0.5f, 1.0f});
  cap->sortingOrder = sortingOrder;
  return picture;
}

std::string_view accessoryName(int number) {
  if (number == 1) return "None";
  if (number < 2 || number > kAccessoryCount) return {};
  return "Cap";
}

}  // namespace scenes::accessories
