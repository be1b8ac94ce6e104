#pragma once
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {
class GameManager;
}

namespace menus {

// SoundMusic: notes the stored music volume when it starts (nothing reads it).
class SoundMusic : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;
  platform::Ref<platform::SceneObject> Manager;
  float VolumexD = 0.0f;
  float VolumeIncrease = 0.0f;
  float t = 0.0f;
  bool Music = false;

  void onStart() override;

 private:
  platform::Ref<core::GameManager> gameManager;
};

}  // namespace menus
