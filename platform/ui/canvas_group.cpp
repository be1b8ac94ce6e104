#include "platform/ui/canvas_group.hpp"

#include <vector>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace platform {

CanvasGroupState applyCanvasGroups(const SceneObject& object, CanvasGroupState state) {
  for (CanvasGroup* g : object.getComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups) state = {};
    state.alpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  return state;
}

CanvasGroupState canvasGroupStateOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->object());
  CanvasGroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = applyCanvasGroups(**it, state);
  return state;
}

}  // namespace platform
