/*
 * Starts, drives and ends a timed spin of two bodies. ActivStun sets the drag, direction and
 * delayed end, then switches the component on, and onStep turns the bodies until RemoveStun undoes
 * the setup. Active and held_ carry the state between them.
 */
#include "core/fighter/tournate_state.hpp"

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogSpinStun = "TournateState: spin stun asked for, seconds ";
constexpr std::string_view kLogSpinStunEnd = "TournateState: spin stun over";
}  // namespace

void TournateState::ActivStun(float seconds) {
  platform::log::info(kLogSpinStun, seconds);
  // The request is logged before this test, so a refused one shows in the log too.
  if (Active) return;
  for (platform::RigidBody* body : {Corps1, Corps2})
    if (body) body->setLinearDrag(kSpinDrag);
  for (Equilibre* balance : {Equil1, Equil2}) held_.switchOff(balance);
  rotSide = platform::random().range(0, 2) == 0 ? -kSpinTorque : kSpinTorque;
  invoke(settings::kInvokeRemoveStun, seconds, &TournateState::RemoveStun);
  Active = true;
  setEnabled(true);
}

void TournateState::RemoveStun() {
  platform::log::info(kLogSpinStunEnd);
  Active = false;
  for (platform::RigidBody* body : {Corps1, Corps2})
    if (body) body->setLinearDrag(0.0f);
  // Only the balance this spin switched off, and none on a fighter that died spinning.
  const CharHP* health = object().getComponent<CharHP>();
  // A fighter without a health component counts as alive; for a dead one the record is emptied and
  // nothing is switched on.
  held_.release(!health || !health->death);
  setEnabled(false);
}

void TournateState::onStep() {
  // With 0.02 s steps, 500 gives an impulse of 10 per step.
  const float impulse = rotSide * world().deltaTime();
  for (platform::RigidBody* body : {Corps1, Corps2})
    if (body) body->addAngularImpulse(impulse);
}

}  // namespace core
