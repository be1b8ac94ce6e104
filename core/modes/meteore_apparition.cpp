/*
 * Keeps a pool of reusable meteors: onStart fills blocPool with inactive copies, and the repeating
 * CreaMeteore call places and activates one of them, so no copy is made after the start.
 */
#include "core/modes/meteore_apparition.hpp"

#include "core/modes/survival_settings.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void MeteoreApparition::onStart() {
  if (bloc) {
    bloc->transform().setParent(nullptr, true);
    for (int i = 0; i < pooledAmount; ++i) {
      platform::SceneObject* copy = world().clone(*bloc);
      if (!copy) break;  // not made by a template (logged by the clone)
      copy->setActive(false);
      blocPool.push_back(copy->ref());
    }
  }
  invokeRepeating(survival_settings::kInvokeMeteor, fireTime, fireTime, &MeteoreApparition::CreaMeteore);
}

void MeteoreApparition::CreaMeteore() {
  if (!object().activeInHierarchy()) return;
  xpos = platform::random().range(MinPosition, MaxPosition);
  for (const platform::Ref<platform::SceneObject>& meteor : blocPool) {
    // The active flag is the only in-use mark, so a meteor becomes free again once something
    // switches it off; an empty reference is passed over.
    if (!meteor || meteor->activeSelf()) continue;
    meteor->transform().setPose({transform().position().x + xpos, survival_settings::kMeteorHeight, 0.0f}, 0.0f);
    meteor->setActive(true);
    return;
  }
}

}  // namespace core
