#pragma once
// How a tween runs, apart from what it changes: curve, delay, clock and completion call.
#include <functional>

#include "platform/tween/easing.hpp"

namespace platform {

struct TweenOptions {
  Ease ease = Ease::Linear;           // the default easing, also what "no easing" means
  float delay = 0.0f;                 // seconds before it starts; the start value is read then
  bool unscaledTime = false;          // true: runs on real time, also under time scale 0
  std::function<void()> onComplete = nullptr;  // called once, after the end value is written
};

// Identifies a tween for cancel; 0 is no tween.
using TweenId = unsigned long long;

}  // namespace platform
