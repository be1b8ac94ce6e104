#pragma once
// The stick figure used by the physics benchmark: twelve parts and eleven limited hinges, laid out
// standing with its feet on y = 0. Both sides of the benchmark (through the runtime, and straight
// on Box2D) build exactly these bodies, shapes and joints.
#include <array>

namespace bench {

struct PartLayout {
  const char* name;
  float x, y;           // centre, metres from the figure's foot point
  float width, height;  // a vertical capsule; height 0 means a circle of radius width
  int parent;           // index of the part it hangs on, -1 for the root part
  float anchorX, anchorY;    // the hinge point, metres from the foot point
  float lowerDeg, upperDeg;  // hinge limits
};

constexpr int kPartCount = 12;
const std::array<PartLayout, kPartCount>& ragdollLayout();

}  // namespace bench
