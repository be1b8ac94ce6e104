/*
 * Copies colours afresh each frame; while tete gives no sprite, the pictures keep the colours they
 * last had.
 */
#include "menus/accessories/adapt_skin.hpp"

#include "menus/accessories/derived_tone.hpp"
#include "platform/render/sprite.hpp"

namespace menus::accessories {

void adaptSkin::onFrame() {
  const platform::Sprite* head = tete.get();
  if (!head) return;
  if (!sp.empty() && sp[0]) sp[0]->color = head->color;
  if (iron && sp.size() > 1 && sp[1]) sp[1]->color = derivedTone(head->color);
}

}  // namespace menus::accessories
