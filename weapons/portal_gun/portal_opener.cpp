/*
 * Turns a flying shot into a portal: contact only sets a flag, and the step handler moves the
 * portal, restarts it and retires the shot.
 */
#include "weapons/portal_gun/portal_opener.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void PortalOpener::onEnabled() {
  // The same shot flies again on later firings, so each switch-on rearms it; 80 flight steps
  // without contact open on the 80th.
  left_ = flightSteps;
  landed_ = false;
}

void PortalOpener::onStep() {
  left_ -= 1;
  if (landed_ || left_ <= 0) open();
}

void PortalOpener::onContactBegin(const platform::Contact& /*contact*/) { landed_ = true; }

void PortalOpener::open() {
  if (platform::SceneObject* p = portal.get()) {
    const platform::Vec3 at = transform().position();
    p->setActive(false);  // a portal already open moves and opens afresh
    p->transform().setPosition({at.x, at.y, p->transform().position().z});
    p->setActive(true);
  }
  object().setActive(false);
}

}  // namespace weapons
