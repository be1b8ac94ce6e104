#pragma once
// A bouncing shot that sounds when it meets a wall (the ground or solid ink). The bounce itself
// comes from the template's physics material.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {
class GameManager;
}

namespace weapons {

class rebondLaser : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;   // the shared sound source unless set
  platform::AudioClipRef ColisionSound;          // the wall sound (template)
  platform::Ref<core::GameManager> cje;          // looked up, not read
  platform::Ref<platform::SceneObject> Manager;  // the settings store's object
  platform::Ref<platform::SceneObject> Camera;   // not read

  void onStart() override;
  void onEnabled() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void takeShared();
};

}  // namespace weapons
