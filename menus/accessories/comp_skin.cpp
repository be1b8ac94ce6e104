/*
 * Makes the connection once, at start; without a joint, a parent or a rigid body on that parent,
 * the joint's connection is left untouched.
 */
#include "menus/accessories/comp_skin.hpp"

#include "platform/physics/joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace menus::accessories {

void compSkin::onStart() {
  const platform::Transform* parent = transform().parent();
  if (!hj || !parent) return;
  if (auto* body = parent->object().getComponent<platform::RigidBody>()) hj->setConnectedBody(body);
}

}  // namespace menus::accessories
