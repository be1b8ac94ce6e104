#include "core/fighter/congelation.hpp"

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"

namespace core {

namespace {
template <class T>
void switchFirstTwo(const std::vector<T*>& list, bool on) {
  for (size_t i = 0; i < 2 && i < list.size(); ++i)
    if (list[i]) list[i]->setEnabled(on);
}
}  // namespace

void congelation::ActivCongel(int steps) {
  setEnabled(true);
  TimeCongel = steps;
  if (!charData) return;
  const std::vector<platform::RigidBody*>& bodies = charData->allRb;
  if (!bodies.empty() && bodies[0]) {
    const float base = bodies[0]->rotation();
    for (size_t i = 0; i < relativeRot.size() && i < bodies.size(); ++i)
      if (bodies[i]) relativeRot[i] = bodies[i]->rotation() - base;
  }
  setControls(false);
}

void congelation::onStep() {
  if (charData) {
    const std::vector<platform::RigidBody*>& bodies = charData->allRb;
    if (!bodies.empty() && bodies[0]) {
      const float base = bodies[0]->rotation();
      for (size_t i = 0; i < relativeRot.size() && i < bodies.size(); ++i)
        if (bodies[i]) bodies[i]->moveRotation(base + relativeRot[i]);
    }
  }
  --TimeCongel;
  if (TimeCongel <= 0) {
    setEnabled(false);
    setControls(true);
  }
}

void congelation::setControls(bool on) {
  PlayerDirection* hub = charData ? charData->playerData : nullptr;
  if (!hub) return;
  switchFirstTwo(hub->corps, on);
  switchFirstTwo(hub->pieds, on);
  switchFirstTwo(hub->jambes, on);
  hub->setEnabled(on);
}

}  // namespace core
