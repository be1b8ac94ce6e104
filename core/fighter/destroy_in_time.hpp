#pragma once
// A lifetime in physics steps: each time its object is switched on the count starts again, and
// once it reaches `timeToDesactive` the object switches itself off. Other components set
// `timeToDesactive` before switching the object on (the energy shield shortens it each use).
#include "platform/runtime/component.hpp"

namespace core {

class DestroyInTime : public platform::Component {
 public:
  int time = 0;             // steps since switched on
  int timeToDesactive = 0;  // lifetime, steps

  void onEnabled() override;
  void onStep() override;
};

}  // namespace core
