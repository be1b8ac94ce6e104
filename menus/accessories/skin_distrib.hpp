#pragma once
// SkinDistrib: puts the chosen accessories on the heads of a fight scene's four fighters when it
// starts. Player k's accessory number a (the store's AccesorieB, R, G, P: 1 none) places a copy of
// SkinList[a - 1] on head k when 2 <= a <= the length of SkinList; any other number places nothing.
// The copy's rims take player k's outline option, as the fighter's own do.
// Absent fighters are removed by the fight set-up, their accessory with them.
#include <array>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
struct Template;
}  // namespace platform

namespace core {
class GameManager;
}

namespace menus::accessories {

class SkinDistrib : public platform::Component {
 public:
  platform::Ref<core::GameManager> con;  // the settings store, found at start by its object name
  // Entry k: the template of accessory number k + 1; entry 0 (number 1, none) is never used.
  std::vector<const platform::Template*> SkinList;
  // The heads of fighters 1 to 4.
  platform::Ref<platform::SceneObject> tete1, tete2, tete3, tete4;

  void onStart() override;

  // The copy placed on a head for accessory number `number`, or null (none, out of the list, no head).
  platform::SceneObject* placeOn(platform::SceneObject* head, int number);
};

}  // namespace menus::accessories
