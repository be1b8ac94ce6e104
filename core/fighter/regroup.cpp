/*
 * Switches the pulling component by visibility and the store's rules, starting with it off, and
 * applies the pull each step it runs.
 */
#include "core/fighter/regroup.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Regroup::onStart() {
  gManag = findGameManager(world());
  if (RegroupScript) RegroupScript->setEnabled(false);
}

void Regroup::onBecameInvisible() {
  if (!RegroupScript || !gManag) return;
  if (!gManag->Gravity || gManag->TwoPlayerSurvival) RegroupScript->setEnabled(true);
}

void Regroup::onBecameVisible() {
  if (RegroupScript) RegroupScript->setEnabled(false);
}

void Regroup::onStep() {
  if (!corps) return;
  // Points from the attraction point to this object, hence the minus sign: an offset of (3, 4)
  // gives an impulse of (-24, -32).
  const platform::Vec2 away = transform().position().xy() - dirAttir;
  corps->addImpulse(away.normalized() * -kPull);  // zero when closer than 0.00001
}

}  // namespace core
