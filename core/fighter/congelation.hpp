#pragma once
// The freeze: for a number of physics steps every body of the fighter is turned each step to the
// rotation it had, relative to the first body, when the freeze began. The pose stays rigid while
// the whole figure can still fall and slide; balance, feet, legs and the hub are off meanwhile,
// and its end switches back on only those it switched off, and none on a fighter that died.
// A new freeze while one runs restarts the count from the current pose. Authored switched off.
#include <vector>

#include "core/fighter/switched_off.hpp"
#include "platform/runtime/component.hpp"

namespace core {

class CharHP;

class congelation : public platform::Component {
 public:
  CharHP* charData = nullptr;      // the fighter
  int TimeCongel = 0;              // steps of freeze left
  std::vector<float> relativeRot;  // per body of charData->allRb: its rotation minus body 0's, degrees

  // Freezes the fighter for `steps` physics steps.
  void ActivCongel(int steps);

  void onStep() override;

  // The end of this freeze leaves `c` off (the fight's end stops the survivors' steering).
  void forget(const platform::Component* c) { held_.forget(c); }

 private:
  SwitchedOff held_;  // the balance, feet, legs and hub this freeze switched off
};

}  // namespace core
