/*
 * Counts physics steps and, at the limit, flips the picture's alpha and the collider in the same
 * step, then restarts the count.
 */
#include "editor/blink_block.hpp"

#include "editor/editor_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"

namespace editor {

namespace s = editor_settings;

void blinkBlock::onStep() {
  if (++count < s::kBlinkSteps) return;
  if (sp) sp->color.a = sp->color.a < s::kBlinkSeeThroughBelow ? 1.0f : s::kBlinkSeeThroughAlpha;
  if (bc) bc->setEnabled(!bc->enabled());
  count = 0;
}

}  // namespace editor
