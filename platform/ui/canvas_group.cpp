#include "platform/ui/canvas_group.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace platform {

CanvasGroupState applyCanvasGroups(const SceneObject& object, CanvasGroupState state) {
  object.forEachComponent<CanvasGroup>([&state](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups) state = {};
    state.alpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  });
  return state;
}

// From the top of the hierarchy down; controls ask every frame, so no list is built.
CanvasGroupState canvasGroupStateOf(const SceneObject& object) {
  const Transform* parent = object.transform().parent();
  return applyCanvasGroups(object, parent ? canvasGroupStateOf(parent->object()) : CanvasGroupState{});
}

}  // namespace platform
