/*
 * Waits out a delay, then reads the parent's sprite once and colours the accessory from it.
 * Without a parent or a sprite on the parent itself, nothing is coloured and no retry follows.
 */
#include "menus/accessories/get_color.hpp"

#include "menus/accessories/accessory_settings.hpp"
#include "menus/accessories/derived_tone.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace menus::accessories {

void getColor::onStart() { invoke(settings::kInvokeSetColor, settings::kSetColorDelay, &getColor::SetColor); }

void getColor::SetColor() {
  const platform::Transform* parent = transform().parent();
  const platform::Sprite* source = parent ? parent->object().getComponent<platform::Sprite>() : nullptr;
  if (!source) return;
  const platform::Color c = source->color;
  // iron is tested first, so it wins when particle is set too; each sp entry is checked
  // separately.
  if (iron) {
    if (sp.size() > 0 && sp[0]) sp[0]->color = c;
    if (sp.size() > 1 && sp[1]) sp[1]->color = derivedTone(c);
  } else if (particle) {
    if (ps) ps->startColor = platform::MinMaxColor(c);
  } else if (!sp.empty() && sp[0]) {
    sp[0]->color = c;
  }
}

}  // namespace menus::accessories
