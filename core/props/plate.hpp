#pragma once
// plate: drops away 0.2 s after it starts: it jumps 8 to 10 m down (and 30 m back in depth) and
// turns by 45 degrees, clearing the way it covered.
#include "platform/runtime/component.hpp"

namespace core {

class plate : public platform::Component {
 public:
  static constexpr float kDropDelay = 0.2f;  // seconds after start
  static constexpr int kDropMin = -10;       // metres down, drawn from -10 ...
  static constexpr int kDropMax = -8;        // ... to -8
  static constexpr float kDepth = 30.0f;     // metres back
  static constexpr float kTurn = 45.0f;      // degrees about the depth axis

  void onStart() override;
  void DropPlate();
};

}  // namespace core
