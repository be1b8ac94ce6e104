/*
 * Holds a fighter's pose by storing each body's angle relative to body 0 and turning the bodies
 * back to those angles on each step. ActivCongel records the pose and switches the steering parts
 * off through held_; onStep counts the steps down and lets held_ give them back.
 */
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
void holdFirstTwo(const std::vector<T*>& list, SwitchedOff& held) {
  for (size_t i = 0; i < 2 && i < list.size(); ++i) held.switchOff(list[i]);
}
}  // namespace

void congelation::ActivCongel(int steps) {
  setEnabled(true);
  TimeCongel = steps;
  if (!charData) return;
  const std::vector<platform::RigidBody*>& bodies = charData->allRb;
  if (!bodies.empty() && bodies[0]) {
    const float base = bodies[0]->rotation();
    // The size of relativeRot, which nothing here changes, caps the bodies held: with 5 entries
    // and 11 bodies, bodies 5 to 10 turn freely.
    for (size_t i = 0; i < relativeRot.size() && i < bodies.size(); ++i)
      if (bodies[i]) relativeRot[i] = bodies[i]->rotation() - base;
  }
  PlayerDirection* hub = charData->playerData;
  if (!hub) return;
  holdFirstTwo(hub->corps, held_);
  holdFirstTwo(hub->pieds, held_);
  holdFirstTwo(hub->jambes, held_);
  held_.switchOff(hub);
}

void congelation::onStep() {
  if (charData) {
    const std::vector<platform::RigidBody*>& bodies = charData->allRb;
    if (!bodies.empty() && bodies[0]) {
      const float base = bodies[0]->rotation();
      // The base is body 0's present angle, so the figure can topple as one piece: a body stored
      // at 30 is turned to 80 once body 0 has reached 50.
      for (size_t i = 0; i < relativeRot.size() && i < bodies.size(); ++i)
        if (bodies[i]) bodies[i]->moveRotation(base + relativeRot[i]);
    }
  }
  // Counted after the pose is applied, so a freeze of 0 steps still holds for one.
  --TimeCongel;
  if (TimeCongel <= 0) {
    setEnabled(false);
    // A fighter that died frozen stays a ragdoll.
    held_.release(!charData || !charData->death);
  }
}

}  // namespace core
