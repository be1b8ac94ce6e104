/*
 * Moves the alpha up or down at each step and writes it to the sprite found at creation; without a
 * sprite the fade still runs, only unseen.
 */
#include "core/props/transition_in_scene.hpp"

#include <algorithm>

#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

void transitionInScene::onCreated() {
  if (auto* s = object().getComponent<platform::Sprite>()) sprite_ = s->ref<platform::Sprite>();
}

void transitionInScene::onEnabled() { Transition = true; }

void transitionInScene::onStart() { Transition = OneTime; }

void transitionInScene::onStep() {
  if (Transition) {
    float a = Transparent + SpeedTrans;
    if (a < 1.0f) {
      Transparent = a;
      // With SpeedTrans at 0.25 the alpha turns at 0.75, as the next rise to 1.0 would pass 0.9.
      if (!OneTime && a + SpeedTrans > kTurnBackAbove) Transition = false;
    } else {
      Transparent = 1.0f;
    }
  } else {
    Transparent = std::max(0.0f, Transparent - SpeedTrans);
  }
  if (sprite_) sprite_->color.a = Transparent;
}

}  // namespace core
