/*
 * Switches a pop-up's parts on and off and scales its window through the world's tween system, or
 * in one step where there is no such system. Opening and closing share the scaling helper, while
 * closing also needs a component to run the delayed step that takes the backdrop away. A null part
 * is passed over, and the others still change.
 */
#include "menus/menu_popup.hpp"

#include "menus/menu_settings.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"

namespace menus::popup {

namespace s = settings;

namespace {

void scaleWindow(platform::World& world, const ObjectRef& window, float size, float seconds, platform::Ease ease) {
  if (!window) return;
  auto* tweens = world.system<platform::TweenSystem>();
  if (!tweens) {
    window->transform().setLocalScale({size, size, size});
    return;
  }
  platform::TweenOptions options;
  options.ease = ease;
  tweens->scaleTo(window->transform(), {size, size, size}, seconds, options);
}

}  // namespace

void show(const Parts& popup) {
  if (popup.backdrop) popup.backdrop->setActive(true);
  if (popup.window) scaleWindow(popup.window->world(), popup.window, popup.fullSize, s::kPopupShowSeconds,
                                platform::Ease::OutCubic);
  if (popup.security) popup.security->setActive(false);
}

void hide(platform::Component& owner, const Parts& popup) {
  owner.startRoutine(hideLater(popup.backdrop, s::kPopupHideSeconds));
  scaleWindow(owner.world(), popup.window, 0.0f, s::kPopupHideSeconds, platform::Ease::InCubic);
  if (popup.security) popup.security->setActive(true);
}

// `target` is taken by value, so the waiting coroutine keeps its own ref and the caller's Parts
// may be gone by then.
platform::Routine hideLater(ObjectRef target, float seconds) {
  co_await platform::waitSeconds(seconds);
  if (target) target->setActive(false);
}

}  // namespace menus::popup
