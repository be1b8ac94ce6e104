/*
 * Hands the fade to the tween system, whose completion callback switches the object off; without
 * an image or a tween system the object just stays on.
 */
#include "scenes/menu/menu_flash.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/image.hpp"

namespace scenes::menu {

void MenuFlash::onEnabled() {
  auto* image = object().getComponent<platform::Image>();
  auto* tweens = world().system<platform::TweenSystem>();
  if (!image || !tweens) return;
  // A finished fade leaves the alpha at 0, so each run raises it first.
  image->color.a = peakAlpha;
  platform::TweenOptions options;
  options.ease = platform::Ease::OutQuad;
  platform::SceneObject* self = &object();
  options.onComplete = [self] { self->setActive(false); };
  tweens->alphaTo(*image, 0.0f, seconds, options);
}

}  // namespace scenes::menu
