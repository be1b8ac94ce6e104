#pragma once
// Routes this frame's touches to the interface's pointer handlers (see pointer_handler.hpp for
// the rules). One state per finger, so several fingers press several controls at once.
#include <vector>

#include "platform/input/touch.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace platform {

class World;
class UiTree;

class EventRouter {
 public:
  // Handles the touches in order; hit tests see the interface as earlier events left it.
  void process(World& world, UiTree& tree, const std::vector<Touch>& touches);
  // Lets go of every pointer (no clicks), e.g. when the interface is taken down.
  void cancelAll();
  // The handler component of a kind at or above an object (switched-on components only).
  static Component* findHandler(SceneObject* from, uint32_t kinds);
  bool pointerHeld(int fingerId) const;

 private:
  struct PointerState {
    int fingerId = 0;
    Ref<Component> press;  // got onPointerDown; gets onPointerUp and maybe the click
    Ref<Component> drag;   // the drag handler under the press
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
  };
  void began(World& world, UiTree& tree, const Touch& t);
  void moved(const Touch& t);
  void ended(World& world, UiTree& tree, const Touch& t, bool cancelled);
  PointerState* find(int fingerId);
  PointerEventData data(const PointerState& s, Vec2 position, SceneObject* hit) const;

  std::vector<PointerState> pointers_;
};

}  // namespace platform
