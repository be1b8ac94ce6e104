#include "scenes/survival/danger_alert.hpp"

#include "core/ai/ai_direction.hpp"
#include "core/ai/ai_manaj.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace scenes::survival {

void DangerAlert::onEnabled() {
  auto* physics = world().system<platform::PhysicsWorld>();
  if (!physics) return;
  const platform::Vec2 at = transform().position().xy();
  uint32_t bodies = 0;
  for (int layer : core::layers::kBody) bodies |= core::layers::bit(layer);
  found_.clear();
  physics->overlapBoxAll({at.x, at.y - depth * 0.5f}, {halfWidth * 2.0f, depth}, 0.0f, found_, bodies);
  for (platform::Collider* part : found_) {
    auto* warned = part->object().getComponentInParent<core::AiManaj>(true);
    // An enemy's first part found warns it; its other parts find it avoiding already.
    if (!warned || !warned->launch || !warned->playerJaune || warned->playerJaune->IsAvoiding) continue;
    const float dx = core::fighterPosition(warned->object()).x - at.x;  // the torso's side of the fall line
    warned->OnAvoidDanger({dx < 0.0f ? -1.0f : 1.0f, 0.0f});
  }
}

}  // namespace scenes::survival
