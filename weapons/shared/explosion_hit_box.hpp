#pragma once
// A growing blast circle: from tailleFixe, its scale grows by Inc every physics step while it is
// on; it starts again from tailleFixe each time it is switched on or off.
#include "platform/runtime/component.hpp"

namespace weapons {

class explosionHitBox : public platform::Component {
 public:
  float tailleFixe = 1.0f;  // starting size, scale units (template)
  float taille = 1.0f;      // current size
  float Inc = 0.0f;         // growth per step (template)

  void onStart() override { reset(); }
  void onEnabled() override { reset(); }
  void onDisabled() override { reset(); }
  void onStep() override;

 private:
  void reset();
};

}  // namespace weapons
