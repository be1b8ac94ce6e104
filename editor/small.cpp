/*
 * A contact fixes the loss per step and sets touch; onStep then subtracts that loss until the
 * width limit is passed.
 */
#include "editor/small.hpp"

#include <cmath>

#include "editor/editor_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/transform.hpp"

namespace editor {

namespace s = editor_settings;

void small::onContactBegin(const platform::Contact&) {
  if (!sm || !sm->enabled() || touch) return;
  const platform::Vec3 scale = transform().localScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return;  // a block drawn flat has no ratio to shrink by
  touch = true;
  rap = std::fabs(scale.x / scale.y);
  // The signs follow the scale, so subtracting brings a mirrored tile towards zero too. Scale (4,
  // -2) gives rap 2, and with 0.04 per step xpos is 0.04 and ypos -0.02.
  xpos = (scale.x > 0.0f ? 1.0f : -1.0f) * s::kShrinkPerStep;
  ypos = (scale.y > 0.0f ? 1.0f : -1.0f) / rap * s::kShrinkPerStep;
}

void small::onStep() {
  if (!touch) return;
  const platform::Vec3 scale = transform().localScale();
  transform().setLocalScale({scale.x - xpos, scale.y - ypos, 0.0f});
  if (std::fabs(scale.x - xpos) >= s::kShrinkGoneWidth) return;
  // With sm off, onContactBegin ignores further contacts although touch is cleared below.
  if (sm) sm->setEnabled(false);
  if (bx) bx->setEnabled(false);
  if (sp) sp->setEnabled(false);
  touch = false;
}

}  // namespace editor
