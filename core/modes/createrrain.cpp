/*
 * Fills a pool of switched-off blocks at the start, then reuses them through a repeating call
 * instead of creating more.
 */
#include "core/modes/createrrain.hpp"

#include "core/modes/survival_settings.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Createrrain::onStart() {
  active = true;
  if (bloc) {
    for (int i = 0; i < pooledAmount; ++i) {
      platform::SceneObject* block = world().instantiate(*bloc);
      block->setActive(false);
      blocPool.push_back(block->ref());
    }
  }
  // Without a template the calls still repeat, but they find an empty pool.
  invokeRepeating(survival_settings::kInvokeCreaBlocs, TimeDepartBloc, fireTime, &Createrrain::CreaBlocs);
}

void Createrrain::CreaBlocs() {
  // The repeating call goes on while drops are stopped, so setting active again is enough to
  // resume them.
  if (!active) return;
  ypos = platform::random().range(hauteurObjectmin, hauteurObjectmax);
  xpos = platform::random().range(MinPosition, MaxPosition);
  blocPoolPosition = {xpos, ypos};
  for (const platform::Ref<platform::SceneObject>& block : blocPool) {
    if (!block || block->activeSelf()) continue;
    // The block is placed while still off, so it never appears at its old position.
    block->transform().setPose({xpos, ypos, 0.0f}, transform().rotation());
    block->setActive(true);
    return;
  }
}

}  // namespace core
