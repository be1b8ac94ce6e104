/*
 * Enabling this component activates KnockBack; a null one is skipped, and nothing here deactivates
 * it.
 */
#include "weapons/shared/explsion_active_knock_back.hpp"

#include "platform/runtime/scene_object.hpp"

namespace weapons {

void explsionActiveKnockBack::onEnabled() {
  if (KnockBack) KnockBack->setActive(true);
}

}  // namespace weapons
