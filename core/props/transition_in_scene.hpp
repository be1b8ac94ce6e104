#pragma once
// transitionInScene: fades its sprite in and out, by SpeedTrans of alpha a physics step. Switched
// on, it fades in; without OneTime it turns back once the next rise would pass 0.9 and fades out
// to 0, so it shows a short flash; with OneTime it rises to 1 and stays. (Its first start sets
// the fade to OneTime, so a sprite without it only fades out the first time.)
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {

class transitionInScene : public platform::Component {
 public:
  float Transparent = 0.0f;  // the sprite's alpha
  float SpeedTrans = 0.0f;   // alpha change per physics step
  bool Transition = false;   // fading in
  bool OneTime = false;      // stay once faded in

  static constexpr float kTurnBackAbove = 0.9f;

  void onCreated() override;
  void onEnabled() override;
  void onStart() override;
  void onStep() override;

 private:
  platform::Ref<platform::Sprite> sprite_;
};

}  // namespace core
