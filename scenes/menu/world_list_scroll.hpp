#pragma once
// WorldListScroll: a list of world objects scrolled by a scroll view of the interface. The picker
// lists are world objects (their items carry 2D colliders for the menu's hit tests and pictures
// that are copied onto the previews), while dragging, coasting and the normalised position belong
// to the interface's scroll view. This sits on the list: the scroll view's element is on exactly
// while the list is active in the scene, and after every frame the list's item holder is placed
// at the scroll view's vertical position. Interface elements that would cover the list hide with
// it showing.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class ScrollView;
}  // namespace platform

namespace scenes::menu {

class WorldListScroll : public platform::Component {
 public:
  platform::Ref<platform::ScrollView> scroll;    // the interface's scroll view over the list
  platform::Ref<platform::SceneObject> holder;   // the item holder that moves
  float topY = 0.0f;    // the holder's local y at the top of the list (position 1), metres
  float range = 0.0f;   // how far it moves up at the bottom (position 0), metres
  // Interface elements over the list's place (drawn above the world): hidden while it shows.
  std::vector<platform::Ref<platform::SceneObject>> covered;

  void onEnabled() override;
  void onDisabled() override;
  void onLateFrame() override;
};

}  // namespace scenes::menu
