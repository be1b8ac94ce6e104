/*
 * Looks up the object's box collider at start; box stays empty without one.
 */
#include "core/props/test_component.hpp"

#include "platform/physics/box_collider.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

void testComponent::onStart() {
  if (auto* b = object().getComponent<platform::BoxCollider>()) box = b->ref<platform::BoxCollider>();
}

}  // namespace core
