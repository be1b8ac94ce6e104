#pragma once
// The energy shield's growth: each time the shield appears it starts at its start size and grows
// by `growFactor` a step up to `sizeMax`. Once it has grown past 1 / 1.2 of the maximum, every
// weapon part that strikes it stops the growth for good and shrinks it by 1.
//
// The start size is the x scale recorded when the component starts. The shield is authored
// switched off, so its first switch-on (which applies the start size) comes before its start:
// the recorded size is then what that switch-on left, 0, and every shield grows from nothing.
#include "platform/runtime/component.hpp"

namespace core {

class BouclierAbility : public platform::Component {
 public:
  float sizeMax = 0.0f;         // the size it grows to (scale, all axes)
  float size = 0.0f;            // current size
  float growFactor = 0.0f;      // growth per step
  float startScale = 0.0f;      // x scale recorded when it starts
  bool attackedShield = false;  // a weapon has hit it since it appeared
  bool reachMaxSize = false;    // it has grown past sizeMax / 1.2

  static constexpr float kHittableFraction = 1.2f;  // hits count once size > sizeMax / this
  static constexpr float kShrinkPerHit = 1.0f;

  void onStart() override;
  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void applySize();
};

}  // namespace core
