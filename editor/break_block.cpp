/*
 * Clears every constraint on the body after a fast enough contact, and does nothing without a
 * body.
 */
#include "editor/break_block.hpp"

#include "editor/editor_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"

namespace editor {

void breakBlock::onContactBegin(const platform::Contact& contact) {
  const platform::Vec2 v = contact.relativeVelocity;
  // Both sides are squared, so no root is needed: (20, 22) gives 884, above 850.
  if (rb && v.x * v.x + v.y * v.y > editor_settings::kBreakSpeedSquared) rb->setConstraints(platform::Constraints::None);
}

}  // namespace editor
