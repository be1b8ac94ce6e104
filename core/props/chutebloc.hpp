#pragma once
// chutebloc: a block that crumbles once something touches it: from the first solid contact its
// scale shrinks from 5.48 by 0.02 a step, and below 0.05 (272 steps after the contact) the block is
// switched off. Later contacts leave the countdown alone. Build the block at scale 5.48, its
// shapes sized for it, so the crumble starts from the size it is drawn at.
#include "platform/runtime/component.hpp"

namespace core {

class chutebloc : public platform::Component {
 public:
  float time = 0.0f;   // the current scale while crumbling; 0 before the first contact
  bool color = false;  // not read

  static constexpr float kStartScale = 5.48f;
  static constexpr float kShrinkPerStep = 0.02f;
  static constexpr float kGoneBelow = 0.05f;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace core
