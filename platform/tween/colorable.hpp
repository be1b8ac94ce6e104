#pragma once
// Anything with a colour that a tween may change: sprites, lines, UI images and texts, canvas
// groups (their `color` fields stay plain fields; these two calls are the tweens' way in). The class that implements it must also be a Component, so that the tween system can
// tell when it is destroyed and which object it sits on. A holder with only an alpha (a canvas
// group) returns white with its alpha and keeps only the alpha of what it is given.
#include "platform/runtime/math.hpp"

namespace platform {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color tweenColor() const = 0;      // current colour, channels 0..1
  virtual void setTweenColor(Color color) = 0;
};

}  // namespace platform
