#pragma once
// A canvas group fades and locks a whole branch of the interface at once (pop-ups, fades): its
// alpha multiplies every graphic below it, `interactable` false makes every control below ignore
// the pointer, and `blocksRaycasts` false lets pointers pass through the branch as if it were not
// there. Groups multiply down the hierarchy until one says `ignoreParentGroups`.
#include "platform/runtime/component.hpp"
#include "platform/tween/colorable.hpp"

namespace platform {

class SceneObject;

class CanvasGroup : public Component, public Colorable {
 public:
  // Fades tween the alpha; the colour reads white.
  Color tweenColor() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
  void setTweenColor(Color c) override { alpha = c.a; }
  float alpha = 1.0f;             // 0 transparent .. 1 as drawn
  bool interactable = true;       // controls below take pointers
  bool blocksRaycasts = true;     // graphics below can be hit at all
  bool ignoreParentGroups = false;
};

// The combined effect of the switched-on groups at and above an object.
struct CanvasGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
CanvasGroupState canvasGroupStateOf(const SceneObject& object);
// The state of a child object under `parentState`, given the child's own groups.
CanvasGroupState applyCanvasGroups(const SceneObject& object, CanvasGroupState parentState);

}  // namespace platform
