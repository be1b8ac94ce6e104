/*
 * Keeps a reference to its own sprite on creation and, on a key press, compares it with the
 * sprites found in the scene, writing one log line for each.
 */
#include "core/props/search_sprite.hpp"

#include "core/props/props_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {

// Colour is not compared, so two sprites that differ only in colour count as the same picture.
bool samePicture(const platform::Sprite& a, const platform::Sprite& b) {
  return a.shape == b.shape && a.size == b.size && a.texture == b.texture;
}

}  // namespace

void searchSprite::onCreated() {
  if (auto* s = object().getComponent<platform::Sprite>()) sprite = s->ref<platform::Sprite>();
}

void searchSprite::onFrame() {
  auto* input = world().system<platform::Input>();
  // Without an input system or a sprite of its own there is nothing to compare, so the frame ends
  // here.
  if (!input || !input->keyDown(props::settings::kSearchSpriteKey) || !sprite) return;
  platform::log::info(props::settings::kLogSearchSprite);
  for (platform::Sprite* other : world().findObjectsOfType<platform::Sprite>())
    platform::log::info(samePicture(*sprite, *other) ? std::string_view(other->object().name)
                                                     : props::settings::kLogSearchSpriteOther);
}

}  // namespace core
