#pragma once
// A block that repels ground objects: any solid contact flashes it bright green, and a contact with
// a ground-tagged object that has a body throws that object back along the contact normal
// (impulse -500 n, then its velocity set to -10 n). The flash fades by 0.05 a step down to just
// under 0.1 (18 steps) and stays there.
#include "platform/runtime/component.hpp"

namespace platform {
class Sprite;
}

namespace weapons {

class blockrepul : public platform::Component {
 public:
  platform::Sprite* Bloc = nullptr;  // the block's look (the own sprite unless otherSprite)
  float colorIntensity = 0.0f;       // green level of the flash
  bool otherSprite = false;          // Bloc is set in the template

  static constexpr float kRepelImpulse = 500.0f;  // newton-seconds along the normal
  static constexpr float kRepelSpeed = 10.0f;     // metres per second
  static constexpr float kFade = 0.05f;           // per step
  static constexpr float kFadeFloor = 0.1f;

  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
