#pragma once
// The power level of the first-generation shuriken, the one thing of that weapon its stars still
// read: each thrown star (ColPerfect) takes its knock-back, damage and hits from it whenever it
// is switched on. The level is 0 until the component starts and kStartedLevel from then on. The
// shuriken's template carries one on the weapon, and the controller hands it to every star of its
// pool when it is equipped.
#include "platform/runtime/component.hpp"

namespace weapons {

class Shuriken : public platform::Component {
 public:
  static constexpr int kStartedLevel = 2;

  int powerLevel = 0;  // the stars' power level: 0 before the start, kStartedLevel after

  void onStart() override { powerLevel = kStartedLevel; }
};

}  // namespace weapons
