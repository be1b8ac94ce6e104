#pragma once
// The freeze effect, carried on an effect object with a trigger: the first fighter body part that
// enters it freezes that fighter for TimeCongel physics steps, and the object switches itself off,
// so one activation freezes at most one fighter. Colliders off the body layers are ignored. No team
// is tested here: the object's collision layer decides who can enter.
#include "platform/runtime/component.hpp"

namespace weapons {

class GlaciatEffect : public platform::Component {
 public:
  int TimeCongel = 0;  // the freeze length, physics steps (template)

  void onTriggerBegin(platform::Collider& other) override;
};

}  // namespace weapons
