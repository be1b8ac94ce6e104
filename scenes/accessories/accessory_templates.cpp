/*
 * Registers one template per accessory number from 2 up and keeps the list for the life of the
 * program. Each template's callback fills the root object it is given: it scales the root, draws
 * the picture, then adds components to the root according to the picture's tint and the way that
 * number turns.
 */
#include "scenes/accessories/accessory_templates.hpp"

#include <string>

#include "menus/accessories/dir_adapat_skin.hpp"
#include "menus/accessories/get_color.hpp"
#include "menus/accessories/skin_orientation.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_art.hpp"

namespace scenes::accessories {

namespace {

namespace acc = menus::accessories;

// Template names: the prefix and the accessory number.
constexpr std::string_view kTemplatePrefix = "Accessory";

// Cloth and ears swing round a moment after the fighter turns: SkinOrientation's reversed variant,
// weighted -1, keeps the picture as drawn (facing +x) until the fighter is steered left.
constexpr float kLaggingOrientation = -1.0f;

void buildAccessory(platform::SceneObject& root, int number) {
  root.transform().setLocalScale({kHeadScale, kHeadScale, 1.0f});
  platform::SceneObject* picture = drawAccessory(root.world(), root, number, kAccessorySortingOrder);
  // Without a picture the root keeps its scale and gets no components.
  if (!picture) return;
  const AccessoryTint tint = accessoryTint(*picture, number);
  if (tint.headColour) {
    auto* colour = root.addComponent<acc::getColor>();
    colour->sp = {tint.headColour, tint.tone};
    // tone can be null; iron records whether the second entry of sp is there.
    colour->iron = tint.tone != nullptr;
  }
  switch (accessoryTurn(number)) {
    case AccessoryTurn::None:
      break;
    case AccessoryTurn::AtOnce:
      root.addComponent<acc::dirAdapatSkin>();
      break;
    case AccessoryTurn::Lagging: {
      auto* turn = root.addComponent<acc::SkinOrientation>();
      turn->reverse = true;
      turn->orientation = kLaggingOrientation;
      break;
    }
  }
}

}  // namespace

const std::vector<const platform::Template*>& accessoryTemplates() {
  // The lambda runs on the first call only, so each name is registered once. Number 2 goes to
  // entry 1 as Accessory2. The callback captures number by value because it outlives the loop.
  static const std::vector<const platform::Template*> list = [] {
    std::vector<const platform::Template*> out(kAccessoryCount, nullptr);
    for (int number = 2; number <= kAccessoryCount; ++number)
      out[static_cast<std::size_t>(number - 1)] = platform::TemplateRegistry::global().add(
          std::string(kTemplatePrefix) + std::to_string(number),
          [number](platform::SceneObject& root) { buildAccessory(root, number); });
    return out;
  }();
  return list;
}

}  // namespace scenes::accessories
